/*
 * Renders SVG into a pixel buffer through librsvg and cairo, combines such buffers, and encodes
 * them as PNG with zlib. Pixels stay premultiplied, as cairo delivers them, through pasting and
 * blending; only the PNG encoder divides the alpha out again, since that format stores plain
 * colours.
 */
#include "tools/bake/art/Image.h"

#include <librsvg/rsvg.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace tib::bake {
namespace {

// On zlib's scale from 1, the fastest, to 9, the smallest.
constexpr int compressionLevel = 3;

std::string bigEndian(uint32_t number) {
  return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

// The length counts the data alone, while the checksum covers the type as well.
std::string chunk(const std::string& type, const std::string& data) {
  const std::string body = type + data;
  return bigEndian(data.size()) + body +
         bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

std::string deflated(const std::vector<Bytef>& bytes) {
  // Goes in as the room available and comes back as the bytes used, hence the resize below.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, bytes.data(), bytes.size(),
                compressionLevel)) {
    throw std::runtime_error("cannot compress an image");
  }
  packed.resize(size);
  return packed;
}

}  // namespace

Image Image::fromSvg(const std::string& svg, int width, int height) {
  Image image(width, height);
  GError* error = nullptr;
  if (RsvgHandle* handle =
          rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
    // Cairo draws straight into the image's own pixels without a copy, so the surface has to be
    // gone before the image is handed on.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image._pixels.data()),
                                            CAIRO_FORMAT_ARGB32, width, height, 4 * width);
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    rsvg_handle_render_document(handle, context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
  }
  // Checked after the clean-up, so that a failed rendering releases its objects too. A failure to
  // parse also ends here.
  if (error) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
  }
  return image;
}

// The target needs `extrusion` pixels of room on each side: a source 10 wide at x = 5 with
// extrusion 2 fills columns 3 to 16.
void Image::paste(const Image& source, int x, int y, int extrusion) {
  for (int row = -extrusion; row < source._height + extrusion; ++row) {
    for (int column = -extrusion; column < source._width + extrusion; ++column) {
      _pixels.at(size_t(y + row) * _width + x + column) =
          source.at(std::clamp(column, 0, source._width - 1), std::clamp(row, 0, source._height - 1));
    }
  }
}

void Image::blend(const Image& source, int x, int y) {
  for (int row = 0; row < source._height; ++row) {
    for (int column = 0; column < source._width; ++column) {
      uint32_t& below = _pixels.at(size_t(y + row) * _width + x + column);
      uint32_t sum = source.at(column, row);
      const uint32_t showing = 255 - (sum >> 24);
      // Adds what shows through, channel by channel. Premultiplied channels never exceed their
      // alpha, so no sum passes 255 and carries into the next: alpha 128 over 255 gives 128 + 255
      // * 127 / 255 = 255.
      for (int shift = 0; shift < 32; shift += 8) sum += ((below >> shift & 255) * showing / 255) << shift;
      below = sum;
    }
  }
}

std::string Image::png() const {
  // Each row starts with its filter type, 0.
  std::vector<Bytef> rows((size_t(_width) * 4 + 1) * _height);
  Bytef* out = rows.data();
  for (int y = 0; y < _height; ++y) {
    ++out;
    for (int x = 0; x < _width; ++x, out += 4) {
      const uint32_t pixel = at(x, y), alpha = pixel >> 24;
      // Avoids a division by zero; the bytes are zero already.
      if (alpha == 0) continue;
      // Adding half of alpha rounds to nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
      for (int i = 0; i < 3; ++i) out[i] = ((pixel >> (16 - 8 * i) & 255) * 255 + alpha / 2) / alpha;
      out[3] = alpha;
    }
  }
  // A list of characters, as a string literal would be cut at its first zero byte.
  const std::string eightBitRgba{8, 6, 0, 0, 0};
  return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(_width) + bigEndian(_height) + eightBitRgba) +
         chunk("IDAT", deflated(rows)) + chunk("IEND", "");
}

}  // namespace tib::bake
