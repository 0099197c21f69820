#pragma once

#include "engine/core/actions/CCActionInterval.h"
#include "engine/core/nodes/CCNode.h"

// Actions that rotate, skew and scale a node. Angles are degrees.

namespace tib {

/// Changes a property that a node has once for each axis.
class AxisPairAction : public ActionOn<CCNode> {
public:
  bool initWithDuration(double duration, float both) { return initWithDuration(duration, both, both); }
  bool initWithDuration(double duration, float x, float y);

protected:
  struct Axis {
    /// What the action was made with: the end value, or the amount.
    float parameter = 0;
    float start = 0;
    float delta = 0;

    float at(double progress) const { return static_cast<float>(start + delta * progress); }
    /// Turns from `angle`, reduced to less than `period`, to the parameter, the short way round.
    void beginTurn(float angle, float period);
    void beginChange(float from, float change);
  };

  Axis _x;
  Axis _y;
};

/// The factories and the `copy` of `Self`, an `AxisPairAction` derived from `Base`.
template <class Self, class Base = AxisPairAction>
class MadeFromAxes : public Base {
public:
  static Self* actionWithDuration(double duration, float both) {
    return actionWithDuration(duration, both, both);
  }

  static Self* actionWithDuration(double duration, float x, float y) {
    return TIB_CREATE(Self, initWithDuration(duration, x, y));
  }

  CCActionInterval* copy() const override {
    return actionWithDuration(this->duration(), this->_x.parameter, this->_y.parameter);
  }
};

/// Turns the short way round.
class CCRotateTo : public MadeFromAxes<CCRotateTo> {
protected:
  void begin(CCNode& node) override;
  void apply(CCNode& node, double progress) override;
};

class CCRotateBy : public MadeFromAxes<CCRotateBy> {
public:
  CCRotateBy* reverse() const override {
    return actionWithDuration(duration(), -_x.parameter, -_y.parameter);
  }

protected:
  void begin(CCNode& node) override;
  void apply(CCNode& node, double progress) override;
};

class CCSkewTo : public MadeFromAxes<CCSkewTo> {
protected:
  void begin(CCNode& node) override;
  void apply(CCNode& node, double progress) override;
};

class CCSkewBy : public MadeFromAxes<CCSkewBy, CCSkewTo> {
public:
  CCSkewBy* reverse() const override { return actionWithDuration(duration(), -_x.parameter, -_y.parameter); }

protected:
  void begin(CCNode& node) override;
};

class CCScaleTo : public MadeFromAxes<CCScaleTo> {
protected:
  void begin(CCNode& node) override;
  void apply(CCNode& node, double progress) override;
};

/// Multiplies the scale.
class CCScaleBy : public MadeFromAxes<CCScaleBy, CCScaleTo> {
public:
  CCScaleBy* reverse() const override {
    return actionWithDuration(duration(), 1 / _x.parameter, 1 / _y.parameter);
  }

protected:
  void begin(CCNode& node) override;
};

}  // namespace tib
