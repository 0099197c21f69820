/*
 * Runs another action and sets its amplitude rate ahead of each update. The rate is the subclass's
 * strength at that moment, raised to the power `_rate`.
 */
#include "engine/world/grids/AmplitudeEnvelopes.h"

#include <cmath>

namespace tib {

bool AmplitudeEnvelope::initWithAction(CCActionInterval* action, double duration) {
  _other = action;
  return action && initWithDuration(duration);
}

void AmplitudeEnvelope::startWithTarget(Object* target) {
  CCActionInterval::startWithTarget(target);
  _other->startWithTarget(target);
}

void AmplitudeEnvelope::update(double progress) {
  // Set first, so that the update below already uses it.
  _other->setAmplitudeRate(std::pow(strength(progress), _rate));
  _other->update(progress);
}

void AmplitudeEnvelope::stop() {
  _other->stop();
  CCActionInterval::stop();
}

void AmplitudeEnvelope::setValueForKey(float value, std::string_view key) {
  if (key == "rate") return setRate(value);
  CCActionInterval::setValueForKey(value, key);
}

float CCAccelDeccelAmplitude::strength(double progress) const {
  const auto doubled = static_cast<float>(2 * progress);
  // At progress 0.75, `doubled` is 1.5 and the strength 0.5.
  return doubled > 1 ? 1 - (doubled - 1) : doubled;
}

}  // namespace tib
