/*
 * Actions that drive a progress timer's percentage from one value to another. The base class does
 * the arithmetic, and the derived classes differ in whether the starting value is read from the
 * timer or fixed when the action is made.
 */
#pragma once

#include "engine/core/actions/CCActionInterval.h"
#include "engine/render/drawing/CCProgressTimer.h"

namespace tib {

/// Changes the percentage of a progress timer.
class ProgressAction : public ActionOn<CCProgressTimer> {
public:
  bool initWithDuration(double duration, float from, float to);

protected:
  void apply(CCProgressTimer& timer, double progress) override;

  float _from = 0;
  float _to = 0;
};

/// Starts from where the timer is. A full timer starts again from empty.
class CCProgressTo : public ProgressAction {
public:
  static CCProgressTo* actionWithDuration(double duration, float percent);
  // The 0 only fills the place of the start, which `begin` overwrites on each run; for the same
  // reason `copy` passes on just the end.
  bool initWithDuration(double duration, float percent) {
    return ProgressAction::initWithDuration(duration, 0, percent);
  }
  CCProgressTo* copy() const override { return actionWithDuration(duration(), _to); }

private:
  void begin(CCProgressTimer& timer) override { _from = timer.percentage() == 100 ? 0 : timer.percentage(); }
};

class CCProgressFromTo : public ProgressAction {
public:
  static CCProgressFromTo* actionWithDuration(double duration, float from, float to);
  CCProgressFromTo* copy() const override { return actionWithDuration(duration(), _from, _to); }
  CCProgressFromTo* reverse() const override { return actionWithDuration(duration(), _to, _from); }
};

}  // namespace tib
