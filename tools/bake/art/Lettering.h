// Sets text in Dosis as outlines, so that pictures do not depend on the fonts that a machine would choose.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tib::bake {

inline constexpr const char* boldestWeight = "ExtraBold";

const std::vector<std::string>& fontWeights();
std::filesystem::path fontFile(const std::string& weight);

// At size 1.
double textWidth(const std::string& text, const std::string& weight);

struct Label {
  std::string text;  // '|' starts a new line
  std::string weight = boldestWeight;
  double size = 14;
  double width = 0;   // the text shrinks to fit the width and the height, where they are not 0
  double height = 0;  // with both, lines also break between words
  double leading = 1.15;
  double anchor = 0.5;  // 0 starts each line at x = 0, and 1 ends it there
};

// SVG path data, with the capitals centred on y = 0.
std::string labelPath(const Label& label);

}  // namespace tib::bake
