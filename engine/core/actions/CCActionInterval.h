#pragma once

#include "engine/core/actions/CCAction.h"

namespace tib {

/// An action that turns the time since its start into a progress. The first step after a start ignores its
/// time and applies progress 0.
class CCActionInterval : public CCFiniteTimeAction {
public:
  /// Stands in for a duration of 0.
  static constexpr double shortestDuration = 0x1p-23;

  bool init() = delete;
  bool initWithDuration(double duration);

  CCActionInterval* copy() const override = 0;
  CCActionInterval* reverse() const override { return nullptr; }

  void startWithTarget(Object* target) override;
  void step(double delta) override;
  bool isDone() const override { return _elapsed >= duration(); }
  double elapsed() const { return _elapsed; }

  /// Only effects with an amplitude answer these; the others raise an `Exception`.
  virtual void setAmplitudeRate(double rate);
  virtual double getAmplitudeRate() const;

private:
  double _elapsed = 0;
  bool _firstTick = true;
};

/// The base of an interval action that changes a `Subject`. The three hooks run only while it has one.
template <class Subject>
class ActionOn : public CCActionInterval {
public:
  void startWithTarget(Object* target) override {
    CCActionInterval::startWithTarget(target);
    _subject = targetAs<Subject>();
    if (_subject) begin(*_subject);
  }

  void update(double progress) override {
    if (_subject) apply(*_subject, progress);
  }

  void stop() override {
    if (_subject) finish(*std::exchange(_subject, nullptr));
    CCActionInterval::stop();
  }

protected:
  virtual void begin(Subject&) {}
  virtual void apply(Subject&, double progress) = 0;
  virtual void finish(Subject&) {}

private:
  Subject* _subject = nullptr;
};

/// Gives `Self`, whose only parameter is its duration, a factory and a `copy`.
template <class Self, class Base = CCActionInterval>
class MadeFromDuration : public Base {
public:
  static Self* actionWithDuration(double duration) { return TIB_CREATE(Self, initWithDuration(duration)); }
  CCActionInterval* copy() const override { return actionWithDuration(this->duration()); }
};

/// Lets time pass.
class CCDelayTime : public MadeFromDuration<CCDelayTime> {
public:
  CCActionInterval* reverse() const override { return copy(); }
};

}  // namespace tib
