/*
 * Interpolates a number and writes it to the target through its key.
 */
#include "engine/core/actions/CCActionTween.h"

namespace tib {

CCActionTween* CCActionTween::actionWithDuration(double duration, std::string_view key, float from,
                                                 float to) {
  return TIB_CREATE(CCActionTween, initWithDuration(duration, key, from, to));
}

bool CCActionTween::initWithDuration(double duration, std::string_view key, float from, float to) {
  _key = key;
  _from = from;
  _to = to;
  return CCActionInterval::initWithDuration(duration);
}

void CCActionTween::apply(Object& object, double progress) {
  // Counting back from the end makes a progress of 1 give exactly `_to`. From 2 to 10, a progress
  // of 0.25 gives 4.
  object.setValueForKey(static_cast<float>(_to - (_to - _from) * (1 - progress)), _key);
}

}  // namespace tib
