#pragma once

#include <string_view>

#include "platform/media/Image.h"
#include "platform/media/TextStyle.h"

namespace tib {

/// The colours of the game's interface.
namespace paint {
inline constexpr TextColor ink{0x3b, 0x24, 0x17};
inline constexpr TextColor faintInk{0x8a, 0x66, 0x45};
inline constexpr TextColor white{255, 255, 255};
inline constexpr TextColor wood{0xa8, 0x6a, 0x3a};
inline constexpr TextColor parchment{0xff, 0xf0, 0xcd};
inline constexpr TextColor darkParchment{0xf0, 0xd8, 0xa4};
inline constexpr TextColor green{0x6c, 0xcf, 0x3f};
inline constexpr TextColor orange{0xff, 0x9d, 0x2e};
inline constexpr TextColor red{0xe8, 0x50, 0x42};
inline constexpr TextColor gold{0xff, 0xd2, 0x3c};
inline constexpr TextColor sky{0x7c, 0xcc, 0xf5};

TextColor shade(TextColor color);
}  // namespace paint

Rect inset(Rect box, double distance);

/// Paints the stand-ins' pictures in memory. Lengths are units, from the top left.
class Canvas {
public:
  Canvas(Size size, double pixelsPerUnit);

  void fill(Rect box, double cornerRadius, TextColor color);
  /// With the dark outline, and a shade along the bottom.
  void solid(Rect box, double cornerRadius, TextColor color);
  void disc(Point centre, double radius, TextColor color);
  /// As large as fits, in the middle of `box`.
  void picture(const Image& source, Rect box);

  /// Wraps, shrinks until it fits, and stands half way down the box.
  void text(std::string_view words, Rect box, double size, TextColor color = paint::ink,
            TextAlignment alignment = TextAlignment::center);
  /// White and outlined.
  void heading(std::string_view words, Rect box, double size);

  Image take() { return std::move(_image); }

private:
  void write(std::string_view words, Rect box, std::string_view fontName, double size,
             const TextStyle& style);
  void blend(int x, int y, const uint8_t* premultiplied, double coverage);

  Image _image;
  double _pixelsPerUnit;
};

/// Each pixel is the mean of those that it covers.
Image resampled(const Image& source, int width, int height);

}  // namespace tib
