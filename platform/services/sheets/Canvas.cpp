/*
 * Rasterises rounded boxes, pictures and text into an image held in memory. Callers give lengths
 * in units, and each drawing method multiplies them by the pixel scale before touching pixels.
 * Boxes, discs and pictures all end in one blending routine that clips to the image, whereas text
 * is handed to the text renderer after its size has been chosen. Colours are premultiplied by
 * alpha before they are blended. The resampler at the end works on whole pixels and needs no
 * canvas.
 */
#include "platform/services/sheets/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/host/Compositor.h"
#include "platform/media/Text.h"

namespace tib {
namespace {

constexpr double outlineWidth = 1.3;
constexpr double smallestTextSize = 6;

uint8_t scaled(uint8_t channel, double factor) { return static_cast<uint8_t>(channel * factor + 0.5); }

/// How much of the pixel around `point` the rounded box covers.
double coverage(Point point, Rect box, double radius) {
  // Both values are measured from an inner box that is `radius` smaller on every side. When both
  // are positive the point lies in a corner and the round distance counts, otherwise the larger
  // one does. A pixel centred right on a straight edge has distance equal to radius and is half
  // covered; half a pixel further in or out gives 1 or 0.
  const double dx = std::abs(point.x - box.centre().x) - box.size.width / 2 + radius;
  const double dy = std::abs(point.y - box.centre().y) - box.size.height / 2 + radius;
  const double distance = dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy);
  return std::clamp(radius - distance + 0.5, 0.0, 1.0);
}

}  // namespace

TextColor paint::shade(TextColor color) {
  return {scaled(color.r, 0.72), scaled(color.g, 0.72), scaled(color.b, 0.76), color.a};
}

Rect inset(Rect box, double distance) {
  return {box.origin + Point(distance, distance),
          {box.size.width - 2 * distance, box.size.height - 2 * distance}};
}

// Rounding up keeps a fractional last row or column from being cut off.
Canvas::Canvas(Size size, double pixelsPerUnit)
    : _image(Image::blank(static_cast<int>(std::ceil(size.width * pixelsPerUnit)),
                          static_cast<int>(std::ceil(size.height * pixelsPerUnit)))),
      _pixelsPerUnit(pixelsPerUnit) {}

void Canvas::blend(int x, int y, const uint8_t* premultiplied, double coverage) {
  // Callers may paint past the edges, as pixels outside the image are dropped here.
  if (coverage <= 0 || x < 0 || y < 0 || x >= _image.width || y >= _image.height) return;
  uint8_t* pixel = _image.pixel(x, y);
  if (coverage == 1 && premultiplied[3] == 255) {
    std::copy_n(premultiplied, Image::bytesPerPixel, pixel);
    return;
  }
  // Coverage scales colour and alpha alike. Opaque white half covering opaque black gives 127.5 +
  // 0 + 0.5 = 128, and its alpha of 127.5 + 127.5 + 0.5 is held at 255.
  const double kept = 1 - coverage * premultiplied[3] / 255;
  for (int i = 0; i < Image::bytesPerPixel; ++i) {
    pixel[i] = static_cast<uint8_t>(std::min(255.0, premultiplied[i] * coverage + pixel[i] * kept + 0.5));
  }
}

void Canvas::fill(Rect box, double cornerRadius, TextColor color) {
  const Rect area = box * _pixelsPerUnit;
  // Limited to half the shorter side, at which the ends become fully round.
  const double radius = std::min({cornerRadius * _pixelsPerUnit, area.size.width / 2, area.size.height / 2});
  const double alpha = color.a / 255.0;
  const uint8_t pixel[] = {scaled(color.r, alpha), scaled(color.g, alpha), scaled(color.b, alpha), color.a};
  for (int y = static_cast<int>(area.minY()); y < area.maxY(); ++y) {
    for (int x = static_cast<int>(area.minX()); x < area.maxX(); ++x) {
      blend(x, y, pixel, coverage({x + 0.5, y + 0.5}, area, radius));
    }
  }
}

void Canvas::solid(Rect box, double cornerRadius, TextColor color) {
  fill(box, cornerRadius, paint::ink);
  Rect face = inset(box, outlineWidth);
  fill(face, cornerRadius - outlineWidth, paint::shade(color));
  // The face gives up its bottom strip so that the shade beneath shows: 3.5 units from a face 30
  // high, but 2 from one 12 high.
  face.size.height -= std::min(3.5, face.size.height / 6);
  fill(face, cornerRadius - outlineWidth, color);
}

void Canvas::disc(Point centre, double radius, TextColor color) {
  // A negative inset grows the empty box at the centre into a square of twice the radius, which
  // the corner radius rounds into a circle.
  fill(inset({centre, {}}, -radius), radius, color);
}

void Canvas::picture(const Image& source, Rect box) {
  if (source.pixels.empty()) return;
  const Rect area = box * _pixelsPerUnit;
  const Rect place = fitInside(Size(source.width, source.height), area.size);
  const Image fitted =
      resampled(source, static_cast<int>(place.size.width), static_cast<int>(place.size.height));
  // The fitted place is relative to the area, so both origins are added.
  const int left = static_cast<int>(area.origin.x + place.origin.x);
  const int top = static_cast<int>(area.origin.y + place.origin.y);
  for (int y = 0; y < fitted.height; ++y) {
    for (int x = 0; x < fitted.width; ++x) blend(left + x, top + y, fitted.pixel(x, y), 1);
  }
}

void Canvas::text(std::string_view words, Rect box, double size, TextColor color, TextAlignment alignment) {
  write(words, box, "Dosis-Bold", size, {.color = color, .alignment = alignment});
}

void Canvas::heading(std::string_view words, Rect box, double size) {
  TextStyle style{.color = paint::ink, .alignment = TextAlignment::center};
  style.stroke = {paint::ink, 2.4 * outlineWidth * _pixelsPerUnit};
  // The dark, stroked pass has to come first, or it would cover the white letters.
  write(words, box, "Dosis-ExtraBold", size, style);
  write(words, box, "Dosis-ExtraBold", size, {.color = paint::white, .alignment = TextAlignment::center});
}

void Canvas::write(std::string_view words, Rect box, std::string_view fontName, double size,
                   const TextStyle& style) {
  const Rect area = box * _pixelsPerUnit;
  for (;; --size) {
    const std::optional<Font> font = Font::named(fontName, size * _pixelsPerUnit);
    if (!font) return;
    const double height = measureText(words, *font, {area.size.width, unconstrained.height}).height;
    // Size drops by one unit per try and the text is measured again, wrapped to the box's width.
    // From 9 it can go to 8, 7 and 6; at 6 it is drawn even if still too tall.
    if (height > area.size.height && size > smallestTextSize) continue;
    // Text 25 pixels high in an area of 40 starts 7 down. Text that is too tall starts at the top
    // edge instead of above it.
    const double top = area.origin.y + std::max(0.0, std::floor((area.size.height - height) / 2));
    return drawText(_image, words, *font, {{area.origin.x, top}, {area.size.width, area.maxY() - top}},
                    style);
  }
}

Image resampled(const Image& source, int width, int height) {
  Image result = Image::blank(std::max(width, 0), std::max(height, 0));
  if (source.pixels.empty()) return result;
  const auto span = [](int index, int from, int to) {
    // Shrinking 10 pixels to 4 gives the ranges 0–2, 2–5, 5–7 and 7–10, without gap or overlap.
    // When enlarging, the minimum of one pixel repeats source pixels and keeps the count below
    // from being zero.
    const int first = index * from / to;
    return std::pair(first, std::max(first + 1, (index + 1) * from / to));
  };
  for (int y = 0; y < height; ++y) {
    const auto [top, bottom] = span(y, source.height, height);
    for (int x = 0; x < width; ++x) {
      const auto [left, right] = span(x, source.width, width);
      std::array<int, Image::bytesPerPixel> sums{};
      for (int row = top; row < bottom; ++row) {
        const uint8_t* bytes = source.pixel(left, row);
        for (int i = 0; i < (right - left) * Image::bytesPerPixel; ++i) sums[i % sums.size()] += bytes[i];
      }
      const int count = (right - left) * (bottom - top);
      std::ranges::transform(sums, result.pixel(x, y),
                             [&](int sum) { return static_cast<uint8_t>(sum / count); });
    }
  }
  return result;
}

}  // namespace tib
