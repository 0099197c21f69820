/*
 * Paints laid-out lines onto an image of premultiplied pixels. breakLines supplies the lines, the
 * font turns each into a coverage mask, and paintThrough colours that mask for composite to blend.
 * Without a shadow the lines go straight onto the target; with one they are first drawn on a blank
 * layer, whose blurred alpha is painted beneath the layer itself.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/media/Text.h"

namespace tib {
namespace {

constexpr double maxEffectSize = 256;

int nearestPixel(double value) {
  return std::clamp(truncated(std::round(value)), -Image::maxSide, Image::maxSide);
}

// Multiplies two values in 0 to 255 as if 255 were one, rounding to nearest: 128 by 128 is (16384
// + 127) / 255 = 64, and a factor of 255 changes nothing.
uint8_t scaled(unsigned value, unsigned factor) { return static_cast<uint8_t>((value * factor + 127) / 255); }

/// Lays `source` over `target` at (left, top); `shade` answers what is painted for each of its pixels.
void composite(Image& target, const Image& source, int left, int top, auto shade) {
  for (int y = std::max(0, -top); y < std::min(source.height, target.height - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(source.width, target.width - left); ++x) {
      if (source.pixel(x, y)[3] == 0) continue;
      const std::array<uint8_t, 4> over = shade(source.pixel(x, y));
      uint8_t* under = target.pixel(left + x, top + y);
      // The sum stays within a byte as long as no colour in `over` exceeds its alpha, so `shade`
      // must answer premultiplied pixels.
      for (int i = 0; i < 4; ++i) under[i] = static_cast<uint8_t>(over[i] + scaled(under[i], 255 - over[3]));
    }
  }
}

void paintThrough(Image& target, const Image& mask, int left, int top, TextColor color) {
  composite(target, mask, left, top, [=](const uint8_t* coverage) {
    const uint8_t alpha = scaled(color.a, coverage[3]);
    return std::array{scaled(color.r, alpha), scaled(color.g, alpha), scaled(color.b, alpha), alpha};
  });
}

/// One direction of a Gaussian blur.
Image blurAlpha(const Image& source, const std::vector<double>& weights, int stepX, int stepY) {
  Image result = Image::blank(source.width, source.height);
  const int radius = static_cast<int>(weights.size() / 2);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      double sum = 0;
      for (int i = -radius; i <= radius; ++i) {
        const int fromX = x + i * stepX, fromY = y + i * stepY;
        // Samples past the edge count as transparent, so the blur fades out there.
        if (fromX < 0 || fromX >= source.width || fromY < 0 || fromY >= source.height) continue;
        sum += weights[i + radius] * source.pixel(fromX, fromY)[3];
      }
      result.pixel(x, y)[3] = lowByte(sum + 0.5);
    }
  }
  return result;
}

Image blurAlpha(const Image& source, double blur) {
  if (!(blur > 0.1)) return source;
  // Blur 4 gives sigma 2 and radius 6, so 13 weights; two passes read 26 samples a pixel where a
  // square kernel would read 169.
  const double sigma = std::min(blur, maxEffectSize) / 2;
  const int radius = truncated(std::ceil(sigma * 3));
  std::vector<double> weights;
  double total = 0;
  for (int i = -radius; i <= radius; ++i)
    total += weights.emplace_back(std::exp(-i * i / (2 * sigma * sigma)));
  for (double& weight : weights) weight /= total;
  return blurAlpha(blurAlpha(source, weights, 1, 0), weights, 0, 1);
}

// Spare width is negative for a line wider than the box: centred text then spills over both sides,
// right-aligned text over the left.
double alignedOffset(double spareWidth, TextAlignment alignment) {
  if (alignment == TextAlignment::left) return 0;
  return alignment == TextAlignment::right ? spareWidth : spareWidth / 2;
}

void drawLines(Image& image, std::string_view text, const Font& font, Rect box, const TextStyle& style) {
  const bool stroked = style.stroke && style.stroke->width > 0;
  // Any positive stroke reaches at least one pixel outside the letters: width 3 gives 2, width 0.4
  // gives 1.
  const int outline =
      stroked ? std::max(1, nearestPixel(std::min(style.stroke->width, maxEffectSize) / 2)) : 0;
  int top = nearestPixel(box.origin.y);
  for (const std::string& line : breakLines(text, font, box.size, style.lineBreakMode)) {
    if (top - outline >= image.height) break;
    const int left =
        nearestPixel(box.origin.x + alignedOffset(box.size.width - font.widthOf(line), style.alignment));
    paintThrough(image, font.render(line), left, top, style.color);
    if (stroked)
      paintThrough(image, font.render(line, outline), left - outline, top - outline, style.stroke->color);
    top += font.lineHeight();
  }
}

}  // namespace

void drawText(Image& image, std::string_view text, const Font& font, Rect box, const TextStyle& style) {
  if (!style.shadow) return drawLines(image, text, font, box, style);

  // Fill and stroke of all lines share one layer, so the shadow falls behind the whole text and
  // never over a neighbouring letter.
  Image letters = Image::blank(image.width, image.height);
  drawLines(letters, text, font, box, style);
  const TextShadow& shadow = *style.shadow;
  // Image rows run downwards while a positive shadow height means up, hence the minus sign.
  paintThrough(image, blurAlpha(letters, shadow.blur), nearestPixel(shadow.offset.width),
               -nearestPixel(shadow.offset.height), shadow.color);
  composite(image, letters, 0, 0, [](const uint8_t* pixel) {
    return std::array{pixel[0], pixel[1], pixel[2], pixel[3]};
  });
}

}  // namespace tib
