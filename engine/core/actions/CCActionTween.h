/*
 * Animates a property chosen by name at run time, between two fixed values, so the target needs no
 * action class of its own.
 */
#pragma once

#include <string>

#include "engine/core/actions/CCActionInterval.h"

namespace tib {

/// Changes any numeric property that its target knows by name (`setValueForKey`).
class CCActionTween : public ActionOn<Object> {
public:
  static CCActionTween* actionWithDuration(double duration, std::string_view key, float from, float to);
  bool initWithDuration(double duration, std::string_view key, float from, float to);
  CCActionTween* copy() const override { return actionWithDuration(duration(), _key, _from, _to); }
  CCActionTween* reverse() const override { return actionWithDuration(duration(), _key, _to, _from); }

private:
  void apply(Object& object, double progress) override;

  // An owned string, because the view given to the factory may not outlive the call.
  std::string _key;
  float _from = 0;
  float _to = 0;
};

}  // namespace tib
