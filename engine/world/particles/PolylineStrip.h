#pragma once

#include <span>

#include "engine/core/support/Types.h"
#include "platform/base/Geometry.h"

// Widening a line of points into a triangle strip.

namespace tib {

/// Writes two vertices, `stroke` apart, for each of `count` points from `offset` on. The line ends with the
/// last of these. No pair crosses the one before it.
void polylineToStrip(std::span<const Point> points, std::span<ccVertex2F> vertices, size_t offset,
                     size_t count, float stroke);

/// Whether the endless lines through `a`, `b` and through `c`, `d` cross. They do so at a + s·(b − a).
bool stripLineIntersect(ccVertex2F a, ccVertex2F b, ccVertex2F c, ccVertex2F d, float& s);

}  // namespace tib
