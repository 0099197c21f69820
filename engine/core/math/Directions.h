#pragma once

#include "engine/core/math/PointMath.h"
#include "engine/core/support/Types.h"

// Points as directions, for giving lines a width.

namespace tib {

constexpr double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }

/// Turned a quarter anticlockwise.
constexpr Point perpendicular(Point direction) { return {-direction.y, direction.x}; }

/// Of length 1. The zero point counts as pointing to the right.
inline Point directionOf(Point point) { return pointLength(point) > 0 ? pointNormalize(point) : Point(1, 0); }

constexpr ccVertex2F asVertex(Point point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

}  // namespace tib
