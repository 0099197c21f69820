/*
 * Turns the time given to `step` into a progress from 0 to 1 for `update`.
 */
#include "engine/core/actions/CCActionInterval.h"

#include <algorithm>

#include "platform/base/Exception.h"

namespace tib {
namespace {

Exception noAmplitude() { return {"IntervalAction (Amplitude)", "Abstract class needs implementation"}; }

}  // namespace

bool CCActionInterval::initWithDuration(double duration) {
  // With a true 0 the action would be done after its first step, which applies progress 0 and not
  // 1.
  setDuration(duration == 0 ? shortestDuration : duration);
  return true;
}

void CCActionInterval::startWithTarget(Object* target) {
  CCFiniteTimeAction::startWithTarget(target);
  _elapsed = 0;
  _firstTick = true;
}

void CCActionInterval::step(double delta) {
  // At duration 2, two steps of 0.5 give progress 0 and then 0.25.
  _elapsed = std::exchange(_firstTick, false) ? 0 : _elapsed + delta;
  update(std::max(0.0, std::min(1.0, _elapsed / std::max(duration(), shortestDuration))));
}

void CCActionInterval::setAmplitudeRate(double) { throw noAmplitude(); }

double CCActionInterval::getAmplitudeRate() const { throw noAmplitude(); }

}  // namespace tib
