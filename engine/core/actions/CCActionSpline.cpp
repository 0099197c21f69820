/*
 * Moves a node along a cardinal spline, either through positions or through offsets from its
 * start. `begin` records where the node is, then each `apply` works out a point on the curve and
 * hands it to the virtual `updatePosition`, which the relative version overrides to add the start.
 * Movement from other causes is measured between steps and carried along.
 */
#include "engine/core/actions/CCActionSpline.h"

#include "platform/base/Numbers.h"

namespace tib {

CCCardinalSplineTo* CCCardinalSplineTo::actionWithDuration(double duration, CCPointArray* points,
                                                           double tension) {
  return TIB_CREATE(CCCardinalSplineTo, initWithDuration(duration, points, tension));
}

bool CCCardinalSplineTo::initWithDuration(double duration, CCPointArray* points, double tension) {
  _points = points;
  _tension = tension;
  // `begin` divides by the count less one, so a single point would mean a division by zero.
  return points && points->count() >= 2 && CCActionInterval::initWithDuration(duration);
}

void CCCardinalSplineTo::begin(CCNode& node) {
  _deltaT = 1 / (static_cast<double>(_points->count()) - 1);
  _previousPosition = node.position();
  _accumulatedDiff = {};
}

void CCCardinalSplineTo::apply(CCNode& node, double progress) {
  // Any gap between the node and the place last set here is someone else's movement, so it is kept
  // rather than overwritten.
  _accumulatedDiff += node.position() - _previousPosition;
  updatePosition(node, pointAt(progress) + _accumulatedDiff);
}

Point CCCardinalSplineTo::pointAt(double progress) const {
  // With five points `_deltaT` is 0.25, so a progress of 0.6 falls in segment 2 with t = 0.4. At
  // the end both neighbours ahead clamp to the last point, and t = 1 leaves that point alone with
  // a weight of 1.
  const int64_t segment =
      progress == 1 ? static_cast<int64_t>(_points->count()) - 1 : truncated(progress / _deltaT);
  const double t = progress == 1 ? 1 : (progress - _deltaT * static_cast<double>(segment)) / _deltaT;
  const double t2 = t * t;
  const double t3 = t2 * t;
  const double slack = (1 - _tension) / 2;
  const auto point = [&](int offset) { return _points->getControlPointAtIndex(segment + offset); };
  return point(-1) * (slack * (-t3 + 2 * t2 - t)) +                     //
         point(0) * (slack * (-t3 + t2) + (2 * t3 - 3 * t2 + 1)) +      //
         point(1) * (slack * (t3 - 2 * t2 + t) + (-2 * t3 + 3 * t2)) +  //
         point(2) * (slack * (t3 - t2));
}

void CCCardinalSplineTo::updatePosition(CCNode& node, Point position) {
  _previousPosition = position;
  node.setPosition(position);
}

CCCardinalSplineBy* CCCardinalSplineBy::actionWithDuration(double duration, CCPointArray* points,
                                                           double tension) {
  return TIB_CREATE(CCCardinalSplineBy, initWithDuration(duration, points, tension));
}

// The same steps from point to point, taken backwards.
CCCardinalSplineTo* CCCardinalSplineBy::reverse() const {
  // Offsets of 0, 10 and 30 become 0, -20 and -30.
  const CCPointArray& forward = *points();
  CCPointArray* backward = CCPointArray::arrayWithCapacity(forward.count());
  Point running = -forward.getControlPointAtIndex(0);
  backward->addControlPoint(running);
  for (auto i = static_cast<int64_t>(forward.count()) - 1; i > 0; --i) {
    running -= forward.getControlPointAtIndex(i) - forward.getControlPointAtIndex(i - 1);
    backward->addControlPoint(running);
  }
  return through(backward);
}

void CCCardinalSplineBy::begin(CCNode& node) {
  CCCardinalSplineTo::begin(node);
  _startPosition = node.position();
}

void CCCardinalSplineBy::updatePosition(CCNode& node, Point offset) {
  // The base stores the absolute position, which `apply` later compares with the node's own.
  CCCardinalSplineTo::updatePosition(node, offset + _startPosition);
}

}  // namespace tib
