/*
 * Converts 8-bit RGBA pixels into the layouts in which textures are uploaded. The table ties a
 * format's sizes and GL values to its packing function, where it has one, and packImage runs that
 * function row by row into one buffer. Channels are narrowed by dropping low bits, without
 * rounding.
 */
#include "engine/render/textures/PixelFormat.h"

#include <cstring>

#include "platform/host/GL.h"

namespace tib {
namespace {

using Pixel = const uint8_t*;

// (255, 128, 0) gives 31 << 11 | 32 << 5 | 0, which is 0xFC00.
uint16_t rgb565(Pixel p) { return static_cast<uint16_t>((p[0] >> 3) << 11 | (p[1] >> 2) << 5 | p[2] >> 3); }

uint16_t rgba4444(Pixel p) {
  return static_cast<uint16_t>((p[0] >> 4) << 12 | (p[1] >> 4) << 8 | (p[2] >> 4) << 4 | p[3] >> 4);
}

uint16_t rgb5a1(Pixel p) {
  // With one bit of alpha, a pixel below 128 loses its colour too and becomes 0.
  if (p[3] < 128) return 0;
  return static_cast<uint16_t>((p[0] >> 3) << 11 | (p[1] >> 3) << 6 | (p[2] >> 3) << 1 | 1);
}

template <uint16_t (*pack)(Pixel)>
void packWords(Pixel rgba, int count, uint8_t* packed) {
  for (int i = 0; i < count; ++i, rgba += Image::bytesPerPixel, packed += sizeof(uint16_t)) {
    const uint16_t word = pack(rgba);
    // Copying bytes asks no alignment of `packed` and keeps the machine's byte order, in which GL
    // reads its short types.
    std::memcpy(packed, &word, sizeof word);
  }
}

template <int first, int channels>
void keepChannels(Pixel rgba, int count, uint8_t* packed) {
  for (int i = 0; i < count; ++i, rgba += Image::bytesPerPixel, packed += channels) {
    std::memcpy(packed, rgba + first, channels);
  }
}

// Indexed by the enum's value, so the rows must keep the enum's order.
constexpr PixelFormatInfo formats[] = {
    {"RGBA8888", 32, 4, GL_RGBA, GL_UNSIGNED_BYTE, keepChannels<0, 4>},
    {"RGB888", 32, 3, GL_RGB, GL_UNSIGNED_BYTE, keepChannels<0, 3>},
    {"RGB565", 16, 2, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, packWords<rgb565>},
    {"A8", 8, 1, GL_ALPHA, GL_UNSIGNED_BYTE, keepChannels<3, 1>},
    {"I8", 8},
    {"AI88", 16, 2, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE},
    {"RGBA4444", 16, 2, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4, packWords<rgba4444>},
    {"RGB5A1", 16, 2, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1, packWords<rgb5a1>},
    {"PVRTC4", 4},
    {"PVRTC2", 2},
};

constexpr PixelFormatInfo noFormat{"", UINT64_MAX};

}  // namespace

const PixelFormatInfo& pixelFormatInfo(CCTexture2DPixelFormat format) {
  // The cast makes a negative value huge, so one comparison rejects both ends.
  return static_cast<size_t>(format) < std::size(formats) ? formats[format] : noFormat;
}

// The format must have a `packRow`, and the image must fit into `width` by `height`.
Bytes packImage(const Image& image, const PixelFormatInfo& format, size_t width, size_t height) {
  const size_t rowLength = width * format.bytesPerPixel;
  Bytes packed(rowLength * height);
  for (int y = 0; y < image.height; ++y)
    format.packRow(image.pixel(0, y), image.width, &packed[y * rowLength]);
  return packed;
}

}  // namespace tib
