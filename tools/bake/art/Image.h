// Pixels: drawn from SVG, pasted together, and saved as PNG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tib::bake {

class Image {
public:
  Image(int width, int height) : _width(width), _height(height), _pixels(size_t(width) * height) {}

  // The document's view box is stretched over the whole image.
  static Image fromSvg(const std::string& svg, int width, int height);

  // Copies the source to (x, y), and repeats its edge pixels `extrusion` times outwards.
  void paste(const Image& source, int x, int y, int extrusion = 0);
  // Lays the source over what is there.
  void blend(const Image& source, int x, int y);

  // Always with an alpha channel.
  std::string png() const;

  // Premultiplied ARGB.
  uint32_t at(int x, int y) const { return _pixels[size_t(y) * _width + x]; }

private:
  int _width;
  int _height;
  std::vector<uint32_t> _pixels;
};

}  // namespace tib::bake
