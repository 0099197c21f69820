#pragma once

#include "engine/core/actions/CCActionInterval.h"
#include "engine/world/sound/CDPropertyModifier.h"

namespace tib {

/// Fades a property of a sound object. It gives way as soon as somebody else changes that property.
class CDXPropertyModifierAction : public CCActionInterval {
public:
  static CDXPropertyModifierAction* actionWithDuration(double duration, CDPropertyModifier* modifier);
  bool initWithDuration(double duration, CDPropertyModifier* modifier);

  // Each starts a fade from the present volume, on the director's action manager.
  static void fadeSoundEffects(double duration, float finalVolume, CDInterpolationType curve,
                               bool shouldStop);
  static void fadeSoundEffect(double duration, float finalVolume, CDInterpolationType curve, bool shouldStop,
                              CDSoundSource* effect);
  /// To stop the music is to pause it.
  static void fadeBackgroundMusic(double duration, float finalVolume, CDInterpolationType curve,
                                  bool shouldStop);

  /// The copy shares the modifier.
  CCActionInterval* copy() const override { return actionWithDuration(duration(), _modifier); }
  void startWithTarget(Object* target) override;
  void update(double progress) override;

private:
  Ref<CDPropertyModifier> _modifier;
  float _lastSetValue = 0;
};

}  // namespace tib
