/*
 * Interpolates a progress timer's percentage in a straight line between two stored ends, with
 * factories for the actions that supply those ends.
 */
#include "engine/core/actions/CCActionProgress.h"

namespace tib {

bool ProgressAction::initWithDuration(double duration, float from, float to) {
  _from = from;
  _to = to;
  return CCActionInterval::initWithDuration(duration);
}

// With ends of 20 and 80, a progress of 0.25 sets 35.
void ProgressAction::apply(CCProgressTimer& timer, double progress) {
  timer.setPercentage(static_cast<float>(_from + (_to - _from) * progress));
}

CCProgressTo* CCProgressTo::actionWithDuration(double duration, float percent) {
  return TIB_CREATE(CCProgressTo, initWithDuration(duration, percent));
}

CCProgressFromTo* CCProgressFromTo::actionWithDuration(double duration, float from, float to) {
  return TIB_CREATE(CCProgressFromTo, initWithDuration(duration, from, to));
}

}  // namespace tib
