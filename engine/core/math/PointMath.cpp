/*
 * Turns points into lengths, angles and new points, and finds where two lines cross by comparing
 * cross products.
 */
#include "engine/core/math/PointMath.h"

#include <cmath>

#include "engine/core/support/Types.h"

namespace tib {
namespace {

ccVertex2F narrowed(Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

float cross(ccVertex2F a, ccVertex2F b) { return a.x * b.y - a.y * b.x; }

}  // namespace

float pointLength(Point point) {
  return std::sqrt(static_cast<float>(point.x * point.x + point.y * point.y));
}

float pointDistance(Point a, Point b) { return pointLength(a - b); }

Point pointNormalize(Point point) { return point * (1.0 / pointLength(point)); }

float pointToAngle(Point point) {
  return std::atan2(static_cast<float>(point.y), static_cast<float>(point.x));
}

Point pointLerp(Point a, Point b, float t) { return a * (1 - t) + b * t; }

Point clampPoint(Point point, Point low, Point high) {
  const ccVertex2F value = narrowed(point), from = narrowed(low), to = narrowed(high);
  return {clampFloat(value.x, from.x, to.x), clampFloat(value.y, from.y, to.y)};
}

Point pointRotateByAngle(Point point, Point pivot, float angle) {
  // Only the arm from the pivot is turned, so the pivot itself stays put: (1, 0) turned by π/2
  // about the origin comes to about (0, 1).
  const Point arm = point - pivot;
  const float cosine = std::cos(angle);
  const float sine = std::sin(angle);
  return pivot + Point(arm.x * cosine - arm.y * sine, arm.y * cosine + arm.x * sine);
}

bool lineIntersect(Point a, Point b, Point c, Point d, float& s, float& t) {
  // Two equal points give no direction; `s` and `t` are left unwritten here.
  if (a == b || c == d) return false;
  const ccVertex2F first = narrowed(b - a), second = narrowed(d - c), between = narrowed(a - c);
  // For (0, 0)–(2, 0) and (1, -1)–(1, 1) the denominator is 4 and both numerators are 2, so `s`
  // and `t` are 0.5 and the lines cross at (1, 0).
  const float denominator = cross(first, second);
  s = cross(second, between);
  t = cross(first, between);
  // Parallel lines meet only if they coincide, that is, if `between` runs along them too.
  if (denominator == 0) return s == 0 || t == 0;
  s /= denominator;
  t /= denominator;
  return true;
}

}  // namespace tib
