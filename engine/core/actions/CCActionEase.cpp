/*
 * Bends the timing of an inner action. The ease takes over the inner action's duration and passes
 * start and stop on to it, while `curve` maps a share of time from 0 to 1 to a progress. Several
 * in-out curves run the in-curve at double speed for the first half and its mirror image for the
 * second. Back and elastic curves leave the range of 0 to 1 on the way.
 */
#include "engine/core/actions/CCActionEase.h"

#include <cmath>
#include <numbers>

namespace tib {
namespace {

// Powers and trigonometry are taken in single precision.

constexpr float pi = std::numbers::pi_v<float>;
constexpr float backOvershoot = 1.70158f;
constexpr float backInOutOvershoot = backOvershoot * 1.525f;
constexpr uint64_t defaultPolynomialOrder = 6;

float power(double base, float exponent) { return std::pow(static_cast<float>(base), exponent); }
float sine(double angle) { return std::sin(static_cast<float>(angle)); }
float cosine(double angle) { return std::cos(static_cast<float>(angle)); }
/// 1 at 0, and a thousandth of that at −1.
float growth(double t) { return std::exp2(static_cast<float>(10 * t)); }

// An exact comparison, as only the very ends need it: there the exponential would miss its mark by
// `growth(-1)`, which is 1/1024.
bool isEnd(double t) { return t == 0 || t == 1; }

// Dips below 0 before it rises to 1: with an overshoot of 1.70158, a `t` of 0.5 gives about
// -0.088.
double backIn(double t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

}  // namespace

CCActionEase* CCActionEase::actionWithAction(CCActionInterval* action) {
  return TIB_CREATE(CCActionEase, initWithAction(action));
}

bool CCActionEase::initWithAction(CCActionInterval* action) {
  _inner = action;
  return action && initWithDuration(action->duration());
}

void CCActionEase::startWithTarget(Object* target) {
  CCActionInterval::startWithTarget(target);
  _inner->startWithTarget(target);
}

void CCActionEase::stop() {
  _inner->stop();
  CCActionInterval::stop();
}

bool CCEaseRateAction::initWithAction(CCActionInterval* action, float rate) {
  _rate = rate;
  return CCActionEase::initWithAction(action);
}

void CCEaseRateAction::setValueForKey(float value, std::string_view key) {
  if (key == "rate") return setRate(value);
  CCActionEase::setValueForKey(value, key);
}

double CCEaseIn::curve(double t) { return power(t, rate()); }

double CCEaseOut::curve(double t) { return power(t, 1 / rate()); }

double CCEaseInOut::curve(double t) {
  // At rate 2, 0.25 gives 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
  return t < 0.5 ? 0.5f * power(2 * t, rate()) : 1 - 0.5f * power(2 - 2 * t, rate());
}

double CCEaseExponentialIn::curve(double t) { return t == 0 ? 0 : growth(t - 1); }

double CCEaseExponentialOut::curve(double t) { return t == 1 ? 1 : 1 - growth(-t); }

double CCEaseExponentialInOut::curve(double t) {
  if (isEnd(t)) return t;
  return t < 0.5 ? 0.5f * growth(2 * t - 1) : 0.5f * (2 - growth(1 - 2 * t));
}

double CCEaseSineIn::curve(double t) { return 1 - cosine(t * (pi / 2)); }

double CCEaseSineOut::curve(double t) { return sine(t * (pi / 2)); }

double CCEaseSineInOut::curve(double t) { return -0.5f * (cosine(pi * t) - 1); }

double CCEaseBackIn::curve(double t) { return backIn(t, backOvershoot); }

double CCEaseBackOut::curve(double t) { return 1 - backIn(1 - t, backOvershoot); }

double CCEaseBackInOut::curve(double t) {
  return t < 0.5 ? backIn(2 * t, backInOutOvershoot) * 0.5 : 1 - backIn(2 - 2 * t, backInOutOvershoot) * 0.5;
}

bool CCEasePolynomial::initWithAction(CCActionInterval* action) {
  setPolynomialOrder(defaultPolynomialOrder);
  return CCActionEase::initWithAction(action);
}

bool CCEasePolynomial::initLike(const CCEasePolynomial& model, CCActionInterval* action) {
  setPolynomialOrder(model._polynomialOrder);
  // Calls the base directly, because this class's own `initWithAction` would put the order back to
  // the default.
  return CCActionEase::initWithAction(action);
}

void CCEasePolynomial::setPolynomialOrder(uint64_t order) {
  _polynomialOrder = order;
  _hasInflection = order % 2 == 1;
  // Scales time so that the two halves of the in-out curve meet at 0.5. For order 2 it is about
  // 1.414, and (1.414 * 0.5) squared is 0.5.
  _intersetValue = 2 * power(0.5, 1 / static_cast<float>(order));
}

float CCEasePolynomial::rising(double t) const { return power(t, static_cast<float>(_polynomialOrder)); }

// `t` is at most 0 here. An odd power keeps the minus sign and is added to 1, an even one loses it
// and is subtracted: -0.5 gives 0.875 for order 3 and 0.75 for order 2.
float CCEasePolynomial::settling(double t) const { return _hasInflection ? rising(t) + 1 : 1 - rising(t); }

double CCEasePolynomialIn::curve(double t) { return rising(t); }

double CCEasePolynomialOut::curve(double t) { return settling(t - 1); }

double CCEasePolynomialInOut::curve(double t) {
  return t < 0.5 ? rising(intersetValue() * t) : settling((t - 1) * intersetValue());
}

bool CCEaseElastic::initWithAction(CCActionInterval* action, float period) {
  _period = period;
  return CCActionEase::initWithAction(action);
}

void CCEaseElastic::setValueForKey(float value, std::string_view key) {
  if (key == "period") return setPeriod(value);
  CCActionEase::setValueForKey(value, key);
}

// The shift by a quarter period makes this -1 at 0, so that the out-curve sets off from -1 + 1 =
// 0. The period is a divisor and must not be 0.
float CCEaseElastic::swing(double t) const { return sine((t - _period / 4) * (2 * pi) / _period); }

double CCEaseElasticIn::curve(double t) { return isEnd(t) ? t : -growth(t - 1) * swing(t - 1); }

double CCEaseElasticOut::curve(double t) { return isEnd(t) ? t : growth(-t) * swing(t) + 1; }

double CCEaseElasticInOut::curve(double t) {
  if (isEnd(t)) return t;
  // Replaces a zero period before `swing` divides by it; the new value stays in the action.
  if (period() == 0) setPeriod(defaultPeriod * 1.5f);
  const double u = 2 * t - 1;
  return u < 0 ? -0.5f * growth(u) * swing(u) : growth(-u) * swing(u) * 0.5f + 1;
}

double CCEaseBounce::bounceTime(double t) {
  // One parabola for the fall and one for each rebound, on a time axis of 2.75.
  const auto arc = [t](float apex, double height) {
    // `apex` is on the 2.75 axis, and `height` is the lowest progress of the arc. As 7.5625 is
    // 2.75 squared, neighbouring arcs meet at 1: at 2 / 2.75 the second gives 0.25 + 0.75 and the
    // third 0.0625 + 0.9375.
    const double u = t - apex / 2.75f;
    return 7.5625 * u * u + height;
  };
  if (t < 1 / 2.75) return arc(0, 0);
  if (t < 2 / 2.75) return arc(1.5f, 0.75);
  if (t < 2.5 / 2.75) return arc(2.25f, 0.9375);
  return arc(2.625f, 0.984375);
}

double CCEaseBounceIn::curve(double t) { return isEnd(t) ? t : 1 - bounceTime(1 - t); }

double CCEaseBounceOut::curve(double t) { return isEnd(t) ? t : bounceTime(t); }

double CCEaseBounceInOut::curve(double t) {
  if (isEnd(t)) return t;
  // The halves mirror each other: 0.25 gives about 0.117 and 0.75 about 0.883.
  return t < 0.5 ? (1 - bounceTime(1 - 2 * t)) * 0.5 : bounceTime(2 * t - 1) * 0.5 + 0.5;
}

}  // namespace tib
