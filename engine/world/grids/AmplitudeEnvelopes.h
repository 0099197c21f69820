#pragma once

#include "engine/core/actions/CCActionInterval.h"

// Wrappers that shape an effect's strength over time. Around an action without an amplitude they raise an
// `Exception` at the first update.

namespace tib {

class AmplitudeEnvelope : public CCActionInterval {
public:
  bool initWithAction(CCActionInterval* action, double duration);

  void startWithTarget(Object* target) override;
  void update(double progress) override;
  void stop() override;
  void setValueForKey(float value, std::string_view key) override;

  /// The exponent of the strength.
  float rate() const { return _rate; }
  void setRate(float rate) { _rate = rate; }

protected:
  CCActionInterval& other() const { return *_other; }

private:
  virtual float strength(double progress) const = 0;

  float _rate = 1;
  Ref<CCActionInterval> _other;
};

/// Gives the envelope `Self` its factory, `copy` and `reverse`.
template <class Self>
class EnvelopeKind : public AmplitudeEnvelope {
public:
  static Self* actionWithAction(CCActionInterval* action, double duration) {
    return TIB_CREATE(Self, initWithAction(action, duration));
  }

  CCActionInterval* copy() const override {
    Self* twin = actionWithAction(other().copy(), duration());
    twin->setRate(rate());
    return twin;
  }

  CCActionInterval* reverse() const override { return actionWithAction(other().reverse(), duration()); }
};

/// Swells until half time, and dies away.
class CCAccelDeccelAmplitude : public EnvelopeKind<CCAccelDeccelAmplitude> {
  float strength(double progress) const override;
};

class CCAccelAmplitude : public EnvelopeKind<CCAccelAmplitude> {
  float strength(double progress) const override { return static_cast<float>(progress); }
};

class CCDeccelAmplitude : public EnvelopeKind<CCDeccelAmplitude> {
  float strength(double progress) const override { return static_cast<float>(1 - progress); }
};

}  // namespace tib
