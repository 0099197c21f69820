#pragma once

#include <vector>

namespace tib {

/// Framebuffer pixels from (x0, y0) up to, not including, (x1, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long long area() const { return empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
  PixelBox unitedWith(const PixelBox& other) const;
  PixelBox intersectedWith(const PixelBox& other) const;
  /// Wider by `pixels` on every side.
  PixelBox grownBy(int pixels) const { return {x0 - pixels, y0 - pixels, x1 + pixels, y1 + pixels}; }
  bool operator==(const PixelBox&) const = default;
};

/// What of a picture changed since it was last shown: all of it, or what lies inside some boxes.
struct PictureChanges {
  bool all = false;
  std::vector<PixelBox> boxes;

  static PictureChanges everything() { return {.all = true, .boxes = {}}; }
  bool none() const { return !all && boxes.empty(); }
  void add(const PictureChanges& more);
};

}  // namespace tib
