#pragma once

#include <type_traits>

#include "engine/core/actions/CCActionInterval.h"

// Wrappers that pass an action's progress through a curve. An In starts gently, an Out ends gently. The back
// and elastic curves leave the range from 0 to 1.

namespace tib {

/// The base of all eases. Its own curve is the straight line.
class CCActionEase : public CCActionInterval {
public:
  static CCActionEase* actionWithAction(CCActionInterval* action);
  bool initWithAction(CCActionInterval* action);
  /// With the same curve as `model`. Each family that has a parameter declares its own form.
  bool initLike(const CCActionEase& /*model*/, CCActionInterval* action) { return initWithAction(action); }
  CCActionEase* copy() const override { return actionWithAction(_inner->copy()); }
  CCActionEase* reverse() const override { return actionWithAction(_inner->reverse()); }

  void startWithTarget(Object* target) override;
  void update(double progress) override { _inner->update(curve(progress)); }
  void stop() override;
  CCActionInterval* inner() const { return _inner; }

  /// Adapts the parameter of a new ease that is to be the reverse of its model.
  virtual void mirror() {}

private:
  virtual double curve(double t) { return t; }

  Ref<CCActionInterval> _inner;
};

/// Gives the ease `Self` of the family `Base` its factory, `copy` and `reverse`. A `Reverse` of void means
/// none.
template <class Self, class Base = CCActionEase, class Reverse = Self>
class Ease : public Base {
public:
  /// Takes the rate or the period too, where the family has one.
  static Self* actionWithAction(CCActionInterval* action, auto... parameter) {
    return TIB_CREATE(Self, initWithAction(action, parameter...));
  }

  CCActionEase* copy() const override { return wrap<Self>(this->inner()->copy()); }

  CCActionEase* reverse() const override {
    CCActionEase* reversed = nullptr;
    if constexpr (!std::is_void_v<Reverse>) reversed = wrap<Reverse>(this->inner()->reverse());
    if (reversed) reversed->mirror();
    return reversed;
  }

private:
  template <class Kind>
  Kind* wrap(CCActionInterval* action) const {
    return TIB_CREATE(Kind, initLike(static_cast<const Self&>(*this), action));
  }
};

/// Powers of the progress, with the rate as the exponent.
class CCEaseRateAction : public Ease<CCEaseRateAction> {
public:
  bool initWithAction(CCActionInterval* action, float rate);
  bool initLike(const CCEaseRateAction& model, CCActionInterval* action) {
    return initWithAction(action, model._rate);
  }
  void mirror() override { _rate = 1 / _rate; }
  void setValueForKey(float value, std::string_view key) override;

  float rate() const { return _rate; }
  void setRate(float rate) { _rate = rate; }

private:
  float _rate = 0;
};

class CCEaseIn : public Ease<CCEaseIn, CCEaseRateAction> {
  double curve(double t) override;
};

class CCEaseOut : public Ease<CCEaseOut, CCEaseRateAction> {
  double curve(double t) override;
};

class CCEaseInOut : public Ease<CCEaseInOut, CCEaseRateAction> {
  double curve(double t) override;
  void mirror() override {}
};

class CCEaseExponentialOut;

class CCEaseExponentialIn : public Ease<CCEaseExponentialIn, CCActionEase, CCEaseExponentialOut> {
  double curve(double t) override;
};

class CCEaseExponentialOut : public Ease<CCEaseExponentialOut, CCActionEase, CCEaseExponentialIn> {
  double curve(double t) override;
};

class CCEaseExponentialInOut : public Ease<CCEaseExponentialInOut> {
  double curve(double t) override;
};

class CCEaseSineOut;

class CCEaseSineIn : public Ease<CCEaseSineIn, CCActionEase, CCEaseSineOut> {
  double curve(double t) override;
};

class CCEaseSineOut : public Ease<CCEaseSineOut, CCActionEase, CCEaseSineIn> {
  double curve(double t) override;
};

class CCEaseSineInOut : public Ease<CCEaseSineInOut> {
  double curve(double t) override;
};

class CCEaseBackOut;

class CCEaseBackIn : public Ease<CCEaseBackIn, CCActionEase, CCEaseBackOut> {
  double curve(double t) override;
};

class CCEaseBackOut : public Ease<CCEaseBackOut, CCActionEase, CCEaseBackIn> {
  double curve(double t) override;
};

class CCEaseBackInOut : public Ease<CCEaseBackInOut> {
  double curve(double t) override;
};

/// Whole powers of the progress, the sixth by default.
class CCEasePolynomial : public Ease<CCEasePolynomial> {
public:
  bool initWithAction(CCActionInterval* action);
  bool initLike(const CCEasePolynomial& model, CCActionInterval* action);

  uint64_t polynomialOrder() const { return _polynomialOrder; }
  void setPolynomialOrder(uint64_t order);

protected:
  float rising(double t) const;
  /// The same curve turned about, so that it levels out at 1; `t` runs up to 0.
  float settling(double t) const;
  /// The stretch with which the two meet at half time.
  double intersetValue() const { return _intersetValue; }

private:
  uint64_t _polynomialOrder = 0;
  double _intersetValue = 0;
  bool _hasInflection = false;
};

class CCEasePolynomialOut;

class CCEasePolynomialIn : public Ease<CCEasePolynomialIn, CCEasePolynomial, CCEasePolynomialOut> {
  double curve(double t) override;
};

class CCEasePolynomialOut : public Ease<CCEasePolynomialOut, CCEasePolynomial, CCEasePolynomialIn> {
  double curve(double t) override;
};

class CCEasePolynomialInOut : public Ease<CCEasePolynomialInOut, CCEasePolynomial> {
  double curve(double t) override;
};

/// A spring, whose period is a share of the duration.
class CCEaseElastic : public Ease<CCEaseElastic, CCActionEase, void> {
public:
  static constexpr float defaultPeriod = 0.3f;

  bool initWithAction(CCActionInterval* action, float period = defaultPeriod);
  bool initLike(const CCEaseElastic& model, CCActionInterval* action) {
    return initWithAction(action, model._period);
  }
  void setValueForKey(float value, std::string_view key) override;

  float period() const { return _period; }
  void setPeriod(float period) { _period = period; }

protected:
  /// The undamped wave, which is at −1 when `t` is 0.
  float swing(double t) const;

private:
  float _period = 0;
};

class CCEaseElasticOut;

class CCEaseElasticIn : public Ease<CCEaseElasticIn, CCEaseElastic, CCEaseElasticOut> {
  double curve(double t) override;
};

class CCEaseElasticOut : public Ease<CCEaseElasticOut, CCEaseElastic, CCEaseElasticIn> {
  double curve(double t) override;
};

class CCEaseElasticInOut : public Ease<CCEaseElasticInOut, CCEaseElastic> {
  double curve(double t) override;
};

/// A dropped ball.
class CCEaseBounce : public Ease<CCEaseBounce> {
public:
  static double bounceTime(double t);
};

class CCEaseBounceOut;

class CCEaseBounceIn : public Ease<CCEaseBounceIn, CCEaseBounce, CCEaseBounceOut> {
  double curve(double t) override;
};

class CCEaseBounceOut : public Ease<CCEaseBounceOut, CCEaseBounce, CCEaseBounceIn> {
  double curve(double t) override;
};

class CCEaseBounceInOut : public Ease<CCEaseBounceInOut, CCEaseBounce> {
  double curve(double t) override;
};

}  // namespace tib
