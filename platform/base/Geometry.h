#pragma once

namespace tib {

struct Point {
  double x = 0;
  double y = 0;

  constexpr Point() = default;
  constexpr Point(double x, double y) : x(x), y(y) {}
  bool operator==(const Point&) const = default;

  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

struct Size {
  double width = 0;
  double height = 0;

  constexpr Size() = default;
  constexpr Size(double width, double height) : width(width), height(height) {}
  bool operator==(const Size&) const = default;

  constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
  constexpr Size operator/(double divisor) const { return {width / divisor, height / divisor}; }
  /// The middle of a box of this size that starts at the origin.
  constexpr Point centre() const { return {width / 2, height / 2}; }
};

/// A negative width or height reaches to the left of or below the origin.
struct Rect {
  Point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
  constexpr Rect(double x, double y, double width, double height) : origin(x, y), size(width, height) {}
  bool operator==(const Rect&) const = default;

  constexpr double minX() const { return size.width < 0 ? origin.x + size.width : origin.x; }
  constexpr double maxX() const { return size.width < 0 ? origin.x : origin.x + size.width; }
  constexpr double minY() const { return size.height < 0 ? origin.y + size.height : origin.y; }
  constexpr double maxY() const { return size.height < 0 ? origin.y : origin.y + size.height; }
  constexpr Point centre() const { return origin + size.centre(); }
  constexpr Rect operator*(double factor) const { return {origin * factor, size * factor}; }
  constexpr Rect operator/(double divisor) const { return {origin / divisor, size / divisor}; }

  /// The left and bottom edges belong to the rectangle, the right and top edges do not.
  constexpr bool contains(Point point) const {
    return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
  }

  /// Rectangles that only touch do not intersect.
  constexpr bool intersects(const Rect& other) const {
    return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() && other.minY() < maxY();
  }
};

/// x' = a·x + c·y + tx, y' = b·x + d·y + ty. The default is the identity.
struct AffineTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  bool operator==(const AffineTransform&) const = default;

  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The smallest upright rectangle around the mapped one.
  Rect apply(const Rect& rect) const;

  /// This transform followed by `next`.
  constexpr AffineTransform then(const AffineTransform& next) const {
    const Point origin = next.apply(Point(tx, ty));
    return {a * next.a + b * next.c,
            a * next.b + b * next.d,
            c * next.a + d * next.c,
            c * next.b + d * next.d,
            origin.x,
            origin.y};
  }

  /// Moved by `offset` in its own space.
  constexpr AffineTransform translated(Point offset) const {
    const Point origin = apply(offset);
    return {a, b, c, d, origin.x, origin.y};
  }

  /// A transform that cannot be inverted answers itself.
  AffineTransform inverted() const;
};

}  // namespace tib
