#pragma once

#include "engine/core/actions/CCActionInterval.h"
#include "engine/core/nodes/CCNode.h"

// Actions that have no duration of their own, and so cannot be part of a sequence.

namespace tib {

/// Steps an interval action in a way of its own. Without one it cannot be made.
class IntervalDriver : public CCAction {
public:
  bool initWithAction(CCActionInterval* action);
  void startWithTarget(Object* target) override;

  CCActionInterval* innerAction() const { return _innerAction; }
  void setInnerAction(CCActionInterval* action) { _innerAction = action; }

private:
  Ref<CCActionInterval> _innerAction;
};

/// Restarts an action whenever it is done, and carries the overshoot into the next run.
class CCRepeatForever : public IntervalDriver {
public:
  static CCRepeatForever* actionWithAction(CCActionInterval* action);
  CCRepeatForever* copy() const override { return actionWithAction(innerAction()->copy()); }
  CCRepeatForever* reverse() const { return actionWithAction(innerAction()->reverse()); }

  void step(double delta) override;
  bool isDone() const override { return false; }
};

/// Runs an action at a speed that can be changed on the way.
class CCSpeed : public IntervalDriver {
public:
  static CCSpeed* actionWithAction(CCActionInterval* action, double speed);
  bool initWithAction(CCActionInterval* action, double speed);
  CCSpeed* copy() const override { return actionWithAction(innerAction()->copy(), _speed); }
  CCSpeed* reverse() const { return actionWithAction(innerAction()->reverse(), _speed); }
  void setValueForKey(float value, std::string_view key) override;

  void step(double delta) override { innerAction()->step(delta * _speed); }
  bool isDone() const override { return innerAction()->isDone(); }
  void stop() override;

  double speed() const { return _speed; }
  void setSpeed(double speed) { _speed = speed; }

private:
  double _speed = 0;
};

/// Moves the layer that runs it so that another node stays in the middle of the window, until that node
/// leaves the running scene. With a boundary the window never shows what lies outside it.
class CCFollow : public CCAction {
public:
  static CCFollow* actionWithTarget(CCNode* followed);
  static CCFollow* actionWithTarget(CCNode* followed, Rect worldBoundary);
  bool initWithTarget(CCNode* followed);
  bool initWithTarget(CCNode* followed, Rect worldBoundary);
  CCFollow* copy() const override;

  void step(double delta) override;
  bool isDone() const override { return !_followedNode->isRunning(); }

  bool boundarySet() const { return _boundarySet; }
  void setBoundarySet(bool set) { _boundarySet = set; }

private:
  /// The range of the layer's position.
  struct Boundary {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Ref<CCNode> _followedNode;
  bool _boundarySet = false;
  bool _boundaryFullyCovered = false;
  Size _fullScreenSize;
  Boundary _boundary;
};

}  // namespace tib
