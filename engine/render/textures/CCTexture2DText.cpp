// The initialisers of CCTexture2D that draw a text.

#include <algorithm>
#include <cmath>

#include "engine/core/support/PowerOfTwo.h"
#include "engine/render/textures/CCFontDefinition.h"
#include "engine/render/textures/CCTexture2D.h"
#include "engine/render/textures/TextureSupport.h"
#include "platform/base/Numbers.h"
#include "platform/media/Text.h"

namespace tib {
namespace {

/// Never empty, so that even no text has a texture.
Size naturalSize(std::string_view text, const Font& font) {
  // An empty side would make `makeCanvas` refuse the text.
  const Size size = measureText(text, font);
  return {std::max(size.width, 1.0), std::max(size.height, 1.0)};
}

// Fractions are dropped before rounding up: a length of 100.7 counts as 100 and gives 128.
Size powerOfTwoSize(Size size) {
  const auto side = [](double length) {
    return static_cast<double>(nextPowerOfTwo(truncated<uint32_t>(length)));
  };
  return {side(size.width), side(size.height)};
}

std::optional<Image> makeCanvas(Size size) {
  const int width = truncated(size.width), height = truncated(size.height);
  // Tested after truncation, so a side of 0.5 is refused as 0. The initialisers pass the refusal
  // on by returning false.
  if (width < 1 || height < 1 || !isPossibleTextureSize(width, height)) return std::nullopt;
  return Image::blank(width, height);
}

void drawAligned(Image& canvas, std::string_view text, const Font& font, Rect box, const TextStyle& style,
                 VerticalTextAlignment alignment) {
  if (alignment != VerticalTextAlignment::top) {
    // In a box 100 high, a text of 40 leaves 60 spare: it moves down by 60 for the bottom and by
    // 30 for the centre. A text higher than the box makes the spare room negative and starts above
    // the box.
    const double height = measureText(text, font, box.size, style.lineBreakMode).height;
    const double spare = box.size.height - height;
    box.origin.y += alignment == VerticalTextAlignment::bottom ? spare : spare / 2;
    box.size.height = height;
  }
  drawText(canvas, text, font, box, style);
}

TextColor opaque(ccColor3B color) { return {color.r, color.g, color.b}; }

TextStyle styleOf(const CCFontDefinition& definition) {
  TextStyle style{.alignment = definition.alignment(), .lineBreakMode = definition.lineBreakMode()};
  if (definition.strokeEnabled()) style.stroke = {opaque(definition.strokeColor()), definition.strokeSize()};
  if (definition.shadowEnabled()) style.shadow = {definition.shadowOffset(), definition.shadowBlur()};
  // Plain text keeps the style's own colour, since `initWithGreyText` reads nothing but its alpha.
  if (style.stroke || style.shadow) style.color = opaque(definition.fontFillColor());
  return style;
}

/// The room that stroke and shadow need.
Size marginOf(const TextStyle& style) {
  // The larger need counts, not the sum. A stroke of 1.5 rounds up to 2, and with a shadow offset
  // of (3, -1) the margin is 3 by 2.
  const double stroke = style.stroke ? std::ceil(style.stroke->width) : 0;
  if (!style.shadow) return {stroke, stroke};
  return {std::max(stroke, std::abs(style.shadow->offset.width)),
          std::max(stroke, std::abs(style.shadow->offset.height))};
}

}  // namespace

bool CCTexture2D::initWithString(std::string_view text, const CCFontDefinition* definition) {
  const std::optional<Font> font = Font::named(definition->fontName(), definition->fontSize());
  if (!font) return false;

  // One side of zero is enough to drop the box and measure the text instead.
  const bool hasBox = definition->dimensions().width != 0 && definition->dimensions().height != 0;
  const Size box = hasBox ? definition->dimensions() : naturalSize(text, *font);
  const Size start = hasBox ? powerOfTwoSize(box) : box;
  const TextStyle style = styleOf(*definition);
  const Size margin = marginOf(style);
  // The margin is added after the rounding: a box of 100 by 30 with a margin of 3 gets a canvas of
  // 131 by 35.
  std::optional<Image> canvas = makeCanvas({start.width + margin.width, start.height + margin.height});
  if (!canvas) return false;

  // The margin goes to the side on which the shadow falls.
  const Size offset = definition->shadowOffset();
  // The canvas counts y downwards but the shadow's height upwards, so a height that is not
  // negative moves the text down to leave room above it.
  const Point origin(offset.width < 0 ? margin.width : 0, offset.height < 0 ? 0 : margin.height);
  drawAligned(*canvas, text, *font, {origin, box}, style, definition->vertAlignment());

  // Without stroke or shadow the alpha says everything, and two bytes a pixel will do. The content
  // size is then the box alone, while the coloured texture below reports its whole canvas, margin
  // included.
  if (!style.stroke && !style.shadow) return initWithGreyText(*canvas, box);
  return initWithData(canvas->pixels.data(), kCCTexture2DPixelFormat_RGBA8888, canvas->width, canvas->height,
                      Size(canvas->width, canvas->height));
}

bool CCTexture2D::initWithString(std::string_view text, std::string_view fontName, double fontSize) {
  const std::optional<Font> font = Font::named(fontName, fontSize);
  // The box is already as high as the text, so aligning to the top loses nothing and saves
  // `drawAligned` a second measurement.
  return font && initWithString(text, naturalSize(text, *font), TextAlignment::center,
                                VerticalTextAlignment::top, LineBreakMode::wordWrap, *font);
}

bool CCTexture2D::initWithString(std::string_view text, std::string_view fontName, double fontSize,
                                 Size dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment,
                                 LineBreakMode lineBreakMode) {
  const std::optional<Font> font = Font::named(fontName, fontSize);
  return font && initWithString(text, dimensions, hAlignment, vAlignment, lineBreakMode, *font);
}

bool CCTexture2D::initWithString(std::string_view text, Size dimensions, TextAlignment hAlignment,
                                 VerticalTextAlignment vAlignment, LineBreakMode lineBreakMode,
                                 const Font& font) {
  std::optional<Image> canvas = makeCanvas(powerOfTwoSize(dimensions));
  if (!canvas) return false;
  // The text is laid out in the requested box at the canvas's top left, not in the rounded canvas.
  // The content size passed on below matches that box.
  drawAligned(*canvas, text, font, {{}, dimensions},
              {.alignment = hAlignment, .lineBreakMode = lineBreakMode}, vAlignment);
  return initWithGreyText(*canvas, dimensions);
}

bool CCTexture2D::initWithGreyText(const Image& text, Size contentSize) {
  const size_t count = text.pixels.size() / Image::bytesPerPixel;
  Bytes pairs(count * 2, 255);
  // Each pair is brightness and alpha, and the brightness stays 255. Pixel 2 has its alpha in byte
  // 11 of the canvas, which goes to byte 5 here.
  for (size_t i = 0; i < count; ++i) pairs[i * 2 + 1] = text.pixels[i * Image::bytesPerPixel + 3];
  // The white is not scaled by the alpha, which agrees with `_hasPremultipliedAlpha` staying
  // false.
  return initWithData(pairs.data(), kCCTexture2DPixelFormat_AI88, text.width, text.height, contentSize);
}

}  // namespace tib
