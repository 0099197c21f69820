#include "engine/world/particles/PolylineStrip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math/Directions.h"

namespace tib {
namespace {

// Between the two legs of a corner, in radians: 70 and 170 degrees.
constexpr float sharpAngle = 1.2217305f;
constexpr float flatAngle = 2.9670596f;

/// The direction in which the strip is wide at a point.
Point across(std::span<const Point> line, size_t i) {
  if (i == 0) return perpendicular(directionOf(line[0] - line[1]));
  if (i == line.size() - 1) return perpendicular(directionOf(line[i - 1] - line[i]));

  const Point ahead = directionOf(line[i + 1] - line[i]);
  const Point behind = directionOf(line[i - 1] - line[i]);
  const float angle = std::acos(clampFloat(static_cast<float>(dot(ahead, behind)), -1, 1));
  if (angle >= flatAngle) return perpendicular(directionOf(line[i + 1] - line[i - 1]));
  const Point bisector = directionOf((ahead + behind) / 2);
  return angle < sharpAngle ? perpendicular(bisector) : bisector;
}

}  // namespace

void polylineToStrip(std::span<const Point> points, std::span<ccVertex2F> vertices, size_t offset,
                     size_t count, float stroke) {
  const std::span<const Point> line = points.first(offset + count);
  if (line.size() < 2) return;
  for (size_t i = offset; i < line.size(); ++i) {
    const Point half = across(line, i) * (stroke / 2);
    vertices[2 * i] = asVertex(line[i] + half);
    vertices[2 * i + 1] = asVertex(line[i] - half);
  }

  // The diagonals of a piece that is not twisted cross inside it.
  for (size_t i = offset > 0 ? offset - 1 : 0; i + 1 < line.size(); ++i) {
    const std::span<ccVertex2F> piece = vertices.subspan(2 * i, 4);
    float s = 0;
    if (!stripLineIntersect(piece[0], piece[3], piece[1], piece[2], s) || s < 0 || s > 1)
      std::swap(piece[2], piece[3]);
  }
}

bool stripLineIntersect(ccVertex2F a, ccVertex2F b, ccVertex2F c, ccVertex2F d, float& s) {
  if (a == b || c == d) return false;
  const float length = std::hypot(b.x - a.x, b.y - a.y);
  const float cosine = (b.x - a.x) / length, sine = (b.y - a.y) / length;
  // With x along the line from a to b, and y across it.
  const auto aligned = [&](ccVertex2F point) {
    const float x = point.x - a.x, y = point.y - a.y;
    return ccVertex2F{x * cosine + y * sine, y * cosine - x * sine};
  };
  c = aligned(c);
  d = aligned(d);
  if (c.y == d.y) return false;
  s = (d.x + (c.x - d.x) * d.y / (d.y - c.y)) / length;
  return true;
}

}  // namespace tib
