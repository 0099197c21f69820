#pragma once

#include "engine/core/math/Scalar.h"
#include "platform/base/Geometry.h"

// Arithmetic on points. Lengths and angles pass through single precision; angles are radians, anticlockwise.

namespace tib {

/// The space in which most of the interface is laid out, whatever the window's size.
inline constexpr Size designSize{480, 320};

/// Stretches a point of the design space over the director's window.
Point designPointToScreen(Point point);

float pointLength(Point point);
float pointDistance(Point a, Point b);
/// The zero point has no direction: the result is not finite.
Point pointNormalize(Point point);
float pointToAngle(Point point);
Point pointLerp(Point a, Point b, float t);
Point clampPoint(Point point, Point low, Point high);
Point pointRotateByAngle(Point point, Point pivot, float angle);

/// Whether the endless lines through `a`, `b` and through `c`, `d` meet. They cross at a + s·(b − a), which
/// is c + t·(d − c); for lines that coincide `s` and `t` mean nothing.
bool lineIntersect(Point a, Point b, Point c, Point d, float& s, float& t);

}  // namespace tib
