/*
 * Bends a picture's mesh anew for each moment of an effect. An update turns progress into a
 * displacement and hands `deform` a function that changes one vertex, in points, given its place
 * in the grid, in cells. The inherited `swing` and `shake` supply waves and random offsets. The
 * lens instead keeps a flag between updates, and deforms only after a start or a move.
 */
#include "engine/world/grids/SheetEffects.h"

#include <algorithm>

#include "engine/core/math/PointMath.h"
#include "platform/base/Exception.h"

namespace tib {
namespace {

using std::numbers::pi;

/// In radians.
constexpr float ripplePhasePerPoint = 0.1f;
constexpr float twirlPerCell = 0.1f;

/// The cone around which a page is rolled. As the page turns, it closes and sinks.
class PageCone {
public:
  // Needs a progress from 0 to 1, as the root of a negative one is NaN. At 0 the cone is open to a
  // plane, on which `wrap` leaves x and y as they are; at 0.25 it is open by 45 degrees, and at 1
  // it is shut.
  explicit PageCone(double progress) {
    const float rightAngle = static_cast<float>(pi / 2);
    const float opening = rightAngle - rightAngle * std::sqrt(static_cast<float>(progress));
    _sine = std::sin(opening);
    _cosine = std::cos(opening);
    _tipY = firstTipY - sinking * ccMathSquare(static_cast<float>(std::max(progress - sinkingStart, 0.0)));
  }

  ccVertex3F wrap(ccVertex3F flat) const {
    const float fromTip = std::sqrt(ccMathSquare(flat.x) + ccMathSquare(flat.y - _tipY));
    // The page rolls without stretching: an angle `a` about the tip on the flat sheet becomes `a /
    // _sine` around the narrower circle, which keeps the arc's length. The clamp stops rounding
    // from taking `asin` out of its domain.
    const float radius = fromTip * _sine;
    // The closed cone is a line, on which every angle gives the same place.
    const float around = radius > 0 ? std::asin(clampFloat(flat.x / fromTip, -1, 1)) / _sine : 0;
    const float rise = radius * (1 - std::cos(around));
    // Past half a turn the sine turns negative and would carry the page beyond its left edge, so x
    // stays at 0.
    return {around > pi ? 0 : radius * std::sin(around), fromTip + _tipY - _sine * rise,
            std::max(_cosine * rise / flattening, lowestDepth)};
  }

private:
  static constexpr float firstTipY = -100;
  static constexpr float sinking = 500;
  static constexpr double sinkingStart = 0.25;
  static constexpr float flattening = 7;
  /// Keeps the page above the one under it.
  static constexpr float lowestDepth = 0.5f;

  float _sine = 0, _cosine = 0, _tipY = 0;
};

}  // namespace

void CCWaves3D::update(double progress) {
  deform([&](ccVertex3F& v, Point) { v.z += swing(progress, (v.y + v.x) * phasePerPoint); });
}

void CCLiquid::update(double progress) {
  const auto slosh = [&](ccVertex3F& v, Point) {
    v.x += swing(progress, v.x * phasePerPoint);
    v.y += swing(progress, v.y * phasePerPoint);
  };
  deform(slosh, /*margin=*/1);
}

void CCShaky3D::update(double) {
  // Progress plays no part: each update draws new offsets, so the shaking is as fast as the
  // updates come.
  deform([&](ccVertex3F& v, Point) { shake({&v}); });
}

bool CCWaves::initWithDuration(double duration, Size gridSize, uint64_t waves, float amplitude,
                               bool horizontal, bool vertical) {
  _horizontal = horizontal;
  _vertical = vertical;
  return Swinging::initWithDuration(duration, gridSize, waves, amplitude);
}

void CCWaves::update(double progress) {
  deform([&](ccVertex3F& v, Point) {
    if (_vertical) v.x += swing(progress, v.y * phasePerPoint);
    // Reads the x that the line above may have moved, so the order counts. With both waves,
    // amplitude 10 and progress 0, (0, 100) gets x = 8.4 and then y = 100.8.
    if (_horizontal) v.y += swing(progress, v.x * phasePerPoint);
  });
}

bool CCRipple3D::initWithDuration(double duration, Size gridSize, Point position, float radius,
                                  uint64_t waves, float amplitude) {
  _position = position;
  _radius = radius;
  return Swinging::initWithDuration(duration, gridSize, waves, amplitude);
}

void CCRipple3D::update(double progress) {
  deform([&](ccVertex3F& v, Point) {
    // The phase grows towards the centre, so rings travel outwards as progress rises. At half the
    // radius, the square below leaves a quarter of the swing.
    const double inside = static_cast<double>(_radius) - pointDistance(_position, {v.x, v.y});
    if (inside <= 0) return;
    v.z += swing(progress, inside * ripplePhasePerPoint) * ccMathSquare(static_cast<float>(inside / _radius));
  });
}

bool CCTwirl::initWithDuration(double duration, Size gridSize, Point position, uint64_t twirls,
                               float amplitude) {
  _position = position;
  return Swinging::initWithDuration(duration, gridSize, twirls, amplitude);
}

void CCTwirl::update(double progress) {
  const float strength = twirlPerCell * amplitude() * amplitudeRate();
  // Equals minus the sine of the phase, so the picture starts untwisted and, after whole twirls,
  // ends so.
  const float sway = std::cos(static_cast<float>(pi / 2 + phase(progress)));
  deform([&](ccVertex3F& v, Point place) {
    // Strength goes by the cells from the grid's middle, but the turn is about `_position`: moving
    // that changes the pivot alone.
    const float clockwise = pointDistance(place, gridSize().centre()) * sway * strength;
    const Point turned = pointRotateByAngle({v.x, v.y}, _position, -clockwise);
    v.x = static_cast<float>(turned.x);
    v.y = static_cast<float>(turned.y);
  });
}

bool CCLens3D::initWithDuration(double duration, Size gridSize, Point position, float radius) {
  _position = position;
  _radius = radius;
  return CCGridAction::initWithDuration(duration, gridSize);
}

// Every start brings a flat grid.
void CCLens3D::startWithTarget(Object* target) {
  CCGrid3DAction::startWithTarget(target);
  _dirty = true;
}

void CCLens3D::setPosition(Point position) {
  if (std::exchange(_position, position) != position) _dirty = true;
}

void CCLens3D::setValueForKey(float value, std::string_view key) {
  if (key == "lensEffect") return setLensEffect(value);
  CCGrid3DAction::setValueForKey(value, key);
}

void CCLens3D::update(double) {
  if (!std::exchange(_dirty, false)) return;
  deform([&](ccVertex3F& v, Point) {
    const float distance = pointDistance(_position, {v.x, v.y});
    if (distance <= 0 || distance >= _radius) return;
    // This is a power: radius 100, distance 50 and effect 0.7 give 0.5 ^ 0.7 * 100 * 0.7, about 43
    // points. The logarithm needs a distance below the radius.
    v.z += std::exp(std::log((_radius - distance) / _radius) * _lensEffect) * _radius * _lensEffect;
  });
}

bool CCFlipX3D::initWithSize(Size gridSize, double duration) {
  // `flip` takes the corners (0,0) and (1,1) for the picture's two edges, which holds only for a
  // single cell.
  if (gridSize != Size(1, 1)) throw Exception("FlipX3D", "Grid size must be (1,1)");
  return initWithDuration(duration);
}

void CCFlipX3D::flip(double progress, float ccVertex3F::*axis, double Point::*side) {
  const float first = originalVertex({0, 0}).*axis, last = originalVertex({1, 1}).*axis;
  // A grid that is reused after a flip has its edges the other way round.
  const double lowEdge = last > first ? 0 : 1;
  const float extent = std::max(first, last);
  const double angle = pi * progress;
  // The edges change places. With an extent of 300 they start at 0 and 300, meet at 150 when
  // progress is 2/3, and end at 300 and 0.
  const float inwards = extent - extent * std::cos(static_cast<float>(angle / 2));
  const float depth = std::abs(std::floor(extent * std::sin(static_cast<float>(angle)) / 4));

  deform([&](ccVertex3F& v, Point place) {
    const bool isLow = place.*side == lowEdge;
    v.*axis = isLow ? inwards : v.*axis - inwards;
    v.z += isLow ? depth : -depth;
  });
}

void CCFlipX3D::update(double progress) { flip(progress, &ccVertex3F::x, &Point::x); }

void CCFlipY3D::update(double progress) { flip(progress, &ccVertex3F::y, &Point::y); }

void CCPageTurn3D::update(double progress) {
  const PageCone cone(std::clamp(progress, 0.0, 1.0));
  deform([&](ccVertex3F& v, Point) { v = cone.wrap(v); });
}

}  // namespace tib
