#pragma once

#include <string>
#include <vector>

#include "game/common/Edition.h"

namespace tib {

/// The pictures of a comic, and the page with which it opens.
struct Comic {
  struct Panel {
    std::string frame;
    float scale = 1;
  };

  std::string sheet;
  int firstPage = 0;  ///< One of `page::`.
  std::vector<Panel> panels;
};

/// A number outside 1 to 6 gets the pictures of the ending.
Comic comicNumbered(int number, const Edition& edition);

inline constexpr int secondPagePanels = 6;
/// The frame of the intro's second page for a panel, counted from 1.
std::string secondPageFrame(int panel, const Edition& edition);

}  // namespace tib
