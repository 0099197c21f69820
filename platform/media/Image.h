#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include "platform/base/Value.h"

namespace tib {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), premultiplied, top row first.
struct Image {
  static constexpr int bytesPerPixel = 4;
  /// The longest side that is ever decoded or drawn.
  static constexpr int maxSide = 16384;

  /// A transparent picture.
  static Image blank(int width, int height);

  uint8_t* pixel(int x, int y) { return pixels.data() + offsetOf(x, y); }
  const uint8_t* pixel(int x, int y) const { return pixels.data() + offsetOf(x, y); }
  size_t offsetOf(int x, int y) const { return (static_cast<size_t>(y) * width + x) * bytesPerPixel; }
  void flipVertically();

  int width = 0;
  int height = 0;
  Bytes pixels;
  bool hasAlpha = true;
  /// Only the alpha means anything.
  bool isMask = false;
  /// Pixels to the point.
  float scale = 1;
};

/// PNG, JPEG and the other common formats. Any thread may call these.
std::optional<Image> decodeImage(std::span<const uint8_t> data);
std::optional<Image> loadImage(const std::filesystem::path& path);

/// Both answer no bytes when the image cannot be encoded.
Bytes encodePNG(const Image& image);
/// `quality` is 0 to 1. Transparent parts come out black.
Bytes encodeJPEG(const Image& image, double quality);

}  // namespace tib
