#pragma once

#include "engine/core/actions/CCActionInterval.h"
#include "engine/core/actions/CCPointArray.h"
#include "engine/core/nodes/CCNode.h"

// Moves through a list of control points, with equal time for each segment. With fewer than two points a
// factory answers null. Copies share the list.

namespace tib {

/// The points are positions. A tension of 1 gives straight segments.
class CCCardinalSplineTo : public ActionOn<CCNode> {
public:
  static CCCardinalSplineTo* actionWithDuration(double duration, CCPointArray* points, double tension);
  bool initWithDuration(double duration, CCPointArray* points, double tension);
  CCCardinalSplineTo* copy() const override { return through(_points); }
  CCCardinalSplineTo* reverse() const override { return through(_points->reverse()); }

  CCPointArray* points() const { return _points; }
  void setPoints(CCPointArray* points) { _points = points; }

protected:
  /// The same action through other points.
  virtual CCCardinalSplineTo* through(CCPointArray* points) const {
    return actionWithDuration(duration(), points, _tension);
  }
  virtual void updatePosition(CCNode& node, Point position);
  void begin(CCNode& node) override;
  double tension() const { return _tension; }

private:
  void apply(CCNode& node, double progress) override;
  Point pointAt(double progress) const;

  Ref<CCPointArray> _points;
  /// One segment's share of the progress.
  double _deltaT = 0;
  double _tension = 0;
  Point _previousPosition;
  /// How far other causes have moved the node since the start.
  Point _accumulatedDiff;
};

/// The points are measured from the start.
class CCCardinalSplineBy : public CCCardinalSplineTo {
public:
  static CCCardinalSplineBy* actionWithDuration(double duration, CCPointArray* points, double tension);
  CCCardinalSplineTo* reverse() const override;

private:
  CCCardinalSplineBy* through(CCPointArray* points) const override {
    return actionWithDuration(duration(), points, tension());
  }
  void updatePosition(CCNode& node, Point offset) override;
  void begin(CCNode& node) override;

  Point _startPosition;
};

/// The cardinal spline `Base` with a tension of one half.
template <class Self, class Base>
class CatmullRom : public Base {
public:
  static Self* actionWithDuration(double duration, CCPointArray* points) {
    return TIB_CREATE(Self, initWithDuration(duration, points));
  }

  bool initWithDuration(double duration, CCPointArray* points) {
    return Base::initWithDuration(duration, points, 0.5);
  }

private:
  Base* through(CCPointArray* points) const override { return actionWithDuration(this->duration(), points); }
};

class CCCatmullRomTo : public CatmullRom<CCCatmullRomTo, CCCardinalSplineTo> {};
class CCCatmullRomBy : public CatmullRom<CCCatmullRomBy, CCCardinalSplineBy> {};

}  // namespace tib
