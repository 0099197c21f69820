/*
 * Works out the box around a mapped rectangle and the inverse of an affine transform.
 */
#include "platform/base/Geometry.h"

#include <algorithm>

namespace tib {

Rect AffineTransform::apply(const Rect& rect) const {
  // All four corners are mapped, since a turn or shear can make any of them the outermost. After a
  // quarter turn a box 2 wide and 1 high is 1 wide and 2 high.
  const Point p = apply(Point(rect.minX(), rect.minY()));
  const Point q = apply(Point(rect.maxX(), rect.minY()));
  const Point r = apply(Point(rect.minX(), rect.maxY()));
  const Point s = apply(Point(rect.maxX(), rect.maxY()));
  const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
  const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
  return {left, bottom, right - left, top - bottom};
}

AffineTransform AffineTransform::inverted() const {
  const double det = a * d - b * c;
  if (det == 0) return *this;
  // Doubling with tx = 6 maps x = 2 to 10. Here det is 4, so a becomes 0.5 and tx becomes -12 / 4
  // = -3, which takes 10 back to 2.
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace tib
