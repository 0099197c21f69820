/*
 * Gives actions their log text, plain copy and named values; an action takes the keys it knows and
 * passes others to its base.
 */
#include "engine/core/actions/CCAction.h"

#include "engine/core/support/EngineLog.h"

namespace tib {

std::string CCAction::description() const { return fmt::format("<{} | Tag = {}>", classAndAddress(), _tag); }

CCAction* CCAction::copy() const {
  CCAction* twin = action();
  twin->setTag(_tag);
  return twin;
}

// `targetAs` calls this only while a target is set.
void CCAction::logUnfitTarget() const {
  logEngine("{} cannot run on a {}", className(), _target->className());
}

void CCFiniteTimeAction::setValueForKey(float value, std::string_view key) {
  if (key == "duration") return setDuration(value);
  CCAction::setValueForKey(value, key);
}

}  // namespace tib
