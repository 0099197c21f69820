#pragma once

#include "engine/world/sound/CDLongAudioSource.h"
#include "engine/world/sound/CDSoundSource.h"

namespace tib {

enum CDInterpolationType : int {
  kCDInterpolationLinear,
  kCDInterpolationSCurve,
  kCDInterpolationExponential
};

/// A curve from one value to another.
struct CDFloatInterpolator {
  CDInterpolationType interpolationType = kCDInterpolationLinear;
  float start = 0;
  float end = 0;

  /// Exactly `end` from t = 1 on.
  float interpolate(float t) const;
};

/// Drives one property of a sound object along a curve. The base class drives nothing.
class CDPropertyModifier : public Object {
public:
  bool init(Object* target, CDInterpolationType type, float startValue, float endValue);

  /// Sets the property to its value at `t`, from 0 to 1.
  void modify(float t);

  float startValue() const { return _interpolator.start; }
  void setStartValue(float value) { _interpolator.start = value; }
  float endValue() const { return _interpolator.end; }
  void setEndValue(float value) { _interpolator.end = value; }
  CDInterpolationType interpolationType() const { return _interpolator.interpolationType; }
  void setInterpolationType(CDInterpolationType type) { _interpolator.interpolationType = type; }
  bool stopTargetWhenComplete() const { return _stopTargetWhenComplete; }
  void setStopTargetWhenComplete(bool stop) { _stopTargetWhenComplete = stop; }

  virtual void setTargetProperty(float /*value*/) {}
  virtual float getTargetProperty() { return 0; }
  virtual void stopTarget() {}

protected:
  Object* target() const { return _target; }

private:
  Ref<Object> _target;
  CDFloatInterpolator _interpolator;
  bool _stopTargetWhenComplete = false;
};

/// A modifier made of a class's setter, getter and way to stop. It leaves a target of another class alone.
template <class AllowableType, auto Set, auto Get, auto Stop>
class CDTypedModifier : public CDPropertyModifier {
public:
  void setTargetProperty(float value) override {
    if (typedTarget()) (typedTarget()->*Set)(value);
  }
  float getTargetProperty() override { return typedTarget() ? (typedTarget()->*Get)() : 0; }
  void stopTarget() override {
    if (typedTarget()) (typedTarget()->*Stop)();
  }

private:
  AllowableType* typedTarget() const { return dynamic_cast<AllowableType*>(target()); }
};

using CDSoundSourceFader =
    CDTypedModifier<CDSoundSource, &CDSoundSource::setGain, &CDSoundSource::gain, &CDSoundSource::stop>;
using CDSoundSourcePanner =
    CDTypedModifier<CDSoundSource, &CDSoundSource::setPan, &CDSoundSource::pan, &CDSoundSource::stop>;
using CDSoundSourcePitchBender =
    CDTypedModifier<CDSoundSource, &CDSoundSource::setPitch, &CDSoundSource::pitch, &CDSoundSource::stop>;
using CDSoundEngineFader = CDTypedModifier<CDSoundEngine, &CDSoundEngine::setMasterGain,
                                           &CDSoundEngine::masterGain, &CDSoundEngine::stopAllSounds>;
using CDLongAudioSourceFader = CDTypedModifier<CDLongAudioSource, &CDLongAudioSource::setVolume,
                                               &CDLongAudioSource::volume, &CDLongAudioSource::pause>;

}  // namespace tib
