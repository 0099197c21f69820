#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/Geometry.h"

// How a text is laid out and painted.

namespace tib {

enum class TextAlignment { left, center, right };
enum class VerticalTextAlignment { top, center, bottom };

/// All modes but `characterWrap` wrap at words. They differ in the last line that fits the box: the
/// wrapping modes drop what is left, `clip` cuts it at the edge, and the truncations put an ellipsis.
enum class LineBreakMode { wordWrap, characterWrap, clip, headTruncation, tailTruncation, middleTruncation };

/// Not premultiplied.
struct TextColor {
  uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct TextStroke {
  TextColor color;
  /// In pixels, half of it inside the letters and half outside.
  double width = 0;
};

struct TextShadow {
  /// In pixels; a positive height is upwards.
  Size offset;
  double blur = 0;
  TextColor color{0, 0, 0, 85};
};

struct TextStyle {
  TextColor color{255, 255, 255};
  TextAlignment alignment = TextAlignment::left;
  LineBreakMode lineBreakMode = LineBreakMode::wordWrap;
  std::optional<TextStroke> stroke{};
  std::optional<TextShadow> shadow{};
};

}  // namespace tib
