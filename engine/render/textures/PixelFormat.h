#pragma once

#include <cstdint>
#include <string_view>

#include "platform/media/Image.h"

// The layouts that a texture's pixels can have, and how an image is packed into them.

namespace tib {

enum CCTexture2DPixelFormat : int32_t {
  kCCTexture2DPixelFormat_RGBA8888,
  kCCTexture2DPixelFormat_RGB888,
  kCCTexture2DPixelFormat_RGB565,
  kCCTexture2DPixelFormat_A8,
  kCCTexture2DPixelFormat_I8,
  kCCTexture2DPixelFormat_AI88,
  kCCTexture2DPixelFormat_RGBA4444,
  kCCTexture2DPixelFormat_RGB5A1,
  kCCTexture2DPixelFormat_PVRTC4,
  kCCTexture2DPixelFormat_PVRTC2,
};

struct PixelFormatInfo {
  std::string_view name;
  /// In the GPU's memory, where RGB888 takes 32.
  uint64_t bitsPerPixel = 0;
  /// In the data that is uploaded. This and the two GL values are 0 where raw data is not accepted.
  int bytesPerPixel = 0;
  uint32_t glFormat = 0;
  uint32_t glType = 0;
  /// Packs a row of an image; null where images are not accepted.
  void (*packRow)(const uint8_t* rgba, int count, uint8_t* packed) = nullptr;
};

/// A value that is no format has an empty name and all bits set for its bits per pixel.
const PixelFormatInfo& pixelFormatInfo(CCTexture2DPixelFormat format);

/// The image at the top left of `width` by `height` otherwise transparent pixels.
Bytes packImage(const Image& image, const PixelFormatInfo& format, size_t width, size_t height);

}  // namespace tib
