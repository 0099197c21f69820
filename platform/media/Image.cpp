/*
 * Turns encoded pictures into `Image` and back through SDL_image. Decoding from memory or from a
 * file ends in `imageFromSurface`, which limits the size, converts to RGBA bytes and premultiplies
 * where there is alpha. Both encoders share `encode`, which works on its own copy of the image and
 * gathers the output in memory.
 */
#include "platform/media/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/media/Surface.h"

namespace tib {
namespace {

/// SDL loads its codecs on first use, which two threads must not do at once.
void loadCodecs() { [[maybe_unused]] static const int loaded = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

bool hasAlpha(SDL_Surface* surface) {
  if (surface->format->Amask != 0 || SDL_HasColorKey(surface)) return true;
  const SDL_Palette* palette = surface->format->palette;
  // One palette entry that is not opaque is enough, whether or not a pixel uses it.
  return palette && std::any_of(palette->colors, palette->colors + palette->ncolors,
                                [](SDL_Color color) { return color.a != 255; });
}

void premultiply(Bytes& pixels) {
  for (uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end;
       pixel += Image::bytesPerPixel) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) continue;
    // Adding 127 rounds to the nearest: 100 at alpha 129 gives (12900 + 127) / 255 = 51.
    for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((pixel[i] * alpha + 127) / 255);
  }
}

void unpremultiply(Bytes& pixels) {
  for (size_t at = 0; at < pixels.size(); at += Image::bytesPerPixel) {
    const unsigned alpha = pixels[at + 3];
    // Alpha 0 would divide by zero, and 255 changes nothing.
    if (alpha == 0 || alpha == 255) continue;
    for (size_t i = at; i < at + 3; ++i) {
      // A colour above its alpha would overflow the byte: 130 at alpha 128 gives 259, which is cut
      // to 255.
      pixels[i] = static_cast<uint8_t>(std::min(255u, (pixels[i] * 255 + alpha / 2) / alpha));
    }
  }
}

std::optional<Image> decode(SDL_RWops* source) {
  if (!source) return std::nullopt;
  loadCodecs();
  // `SDL_TRUE` makes the loader close the stream, also when it fails.
  return imageFromSurface(Surface(IMG_Load_RW(source, SDL_TRUE)));
}

/// `save` writes a surface to a stream, and answers 0 when it succeeds.
Bytes encode(Image image, bool keepAlpha, auto save) {
  if (image.pixels.empty()) return {};
  loadCodecs();
  if (keepAlpha) unpremultiply(image.pixels);
  // Same byte order as the pixels, but the fourth byte is ignored, so premultiplied colours stay
  // as if laid over black.
  constexpr auto opaqueFormat =
      SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_XBGR8888 : SDL_PIXELFORMAT_RGBX8888;
  // The surface borrows the pixels of `image`, which must outlive it.
  Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                                     image.width * Image::bytesPerPixel,
                                                     keepAlpha ? SDL_PIXELFORMAT_RGBA32 : opaqueFormat));
  if (surface && !keepAlpha) surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));

  Bytes encoded;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &encoded;
  // The savers are told not to close the stream, so it needs no close function.
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    Bytes& bytes = *static_cast<Bytes*>(self->hidden.unknown.data1);
    const auto* first = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
  };
  if (!surface || save(surface.get(), &stream) != 0) return {};
  return encoded;
}

}  // namespace

Image Image::blank(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  // The offset just past the last row is the size of the whole: 2 by 3 pixels give 3 * 2 * 4 = 24
  // bytes, all zero. The width must be set before this.
  image.pixels.resize(image.offsetOf(0, height));
  return image;
}

void Image::flipVertically() {
  // The middle row of an odd height stays where it is.
  for (int y = 0; y < height / 2; ++y)
    std::swap_ranges(pixel(0, y), pixel(width, y), pixel(0, height - 1 - y));
}

std::optional<Image> imageFromSurface(Surface surface) {
  if (!surface || surface->w > Image::maxSide || surface->h > Image::maxSide) return std::nullopt;
  // Asked before the conversion, because an RGBA32 surface has an alpha mask whatever it came
  // from.
  const bool alpha = hasAlpha(surface.get());
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;
  }

  Image image = Image::blank(surface->w, surface->h);
  image.hasAlpha = alpha;
  const auto* row = static_cast<const uint8_t*>(surface->pixels);
  // Goes row by row, since the surface's pitch may exceed the bytes of its pixels.
  for (int y = 0; y < image.height; ++y, row += surface->pitch) {
    std::copy_n(row, image.offsetOf(0, 1), image.pixel(0, y));
  }
  if (alpha) premultiply(image.pixels);
  return image;
}

std::optional<Image> decodeImage(std::span<const uint8_t> data) {
  // SDL takes the length as an `int`, which a larger size would overflow.
  if (data.size() > INT_MAX) return std::nullopt;
  return decode(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())));
}

std::optional<Image> loadImage(const std::filesystem::path& path) {
  return decode(SDL_RWFromFile(path.c_str(), "rb"));
}

Bytes encodePNG(const Image& image) {
  return encode(image, image.hasAlpha,
                [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

Bytes encodeJPEG(const Image& image, double quality) {
  return encode(image, false, [=](SDL_Surface* surface, SDL_RWops* stream) {
    return IMG_SaveJPG_RW(surface, stream, 0, static_cast<int>(std::lround(quality * 100)));
  });
}

}  // namespace tib
