#include "engine/core/director/StatsGlyphs.h"

#include <algorithm>

#include "platform/media/Image.h"

namespace tib {
namespace {

// Each glyph is three dots wide and followed by a gap, which fills its cell.
constexpr std::string_view dotRows[] = {
    "      # ###  #  ### ### # # ### ### ### ### ### ", "      # # # ##    #   # # # #   #     # # # # # ",
    "     #  # #  #  ### ### ### ### ###   # ### ### ", "    #   # #  #  #     #   #   # # #   # # #   # ",
    " #  #   ### ### ### ###   # ### ###   # ### ### ",
};
constexpr int dotSize = statsGlyphWidth / 4;
constexpr int imageWidth = 256;
/// The three lines are 17 points apart, so only the lower half of a cell is free.
constexpr int glyphTop = statsGlyphHeight / 2;

Bytes drawGlyphs(int scale) {
  Image image = Image::blank(imageWidth * scale, statsGlyphHeight * scale);
  const size_t dot = dotSize * scale;
  for (size_t y = 0; y < std::size(dotRows) * dot; ++y) {
    const std::string_view row = dotRows[y / dot];
    for (size_t x = 0; x < row.size() * dot; ++x) {
      if (row[x / dot] == '#') std::fill_n(image.pixel(x, glyphTop * scale + y), Image::bytesPerPixel, 255);
    }
  }
  return encodePNG(image);
}

}  // namespace

const Bytes& fpsImageSd() {
  static const Bytes png = drawGlyphs(1);
  return png;
}

const Bytes& fpsImageHd() {
  static const Bytes png = drawGlyphs(2);
  return png;
}

}  // namespace tib
