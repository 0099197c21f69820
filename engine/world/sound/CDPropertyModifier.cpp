/*
 * Turns progress into a value on the chosen curve and hands it to the subclass's setter, then
 * stops the target at the end if asked.
 */
#include "engine/world/sound/CDPropertyModifier.h"

#include <cmath>

namespace tib {

float CDFloatInterpolator::interpolate(float t) const {
  // Written as a negation so that NaN also lands on `end`.
  if (!(t < 1)) return end;
  const float range = end - start;
  switch (interpolationType) {
    case kCDInterpolationLinear: return start + range * t;
    case kCDInterpolationSCurve: return start + range * static_cast<float>((3.0 - 2.0 * t) * t * t);
    case kCDInterpolationExponential:
      // A falling curve drops fast first: at t = 0.1 half the range is done.
      if (end <= start) return start + range * (1 - std::exp2(-10 * t));
      // A rising one starts slowly: at t = 0.5 about 3% is done.
      return t == 0 ? start : start + range * (std::exp2(10 * (t - 1)) - 0.001f);
  }
  return 0;
}

bool CDPropertyModifier::init(Object* target, CDInterpolationType type, float startValue, float endValue) {
  _target = target;
  _interpolator = {type, startValue, endValue};
  return true;
}

void CDPropertyModifier::modify(float t) {
  setTargetProperty(_interpolator.interpolate(t));
  if (!(t < 1) && _stopTargetWhenComplete) stopTarget();
}

}  // namespace tib
