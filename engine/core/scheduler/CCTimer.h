#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Ref.h"
#include "platform/base/Selector.h"

namespace tib {

class CCScheduler;

/// The repeat count of a timer without end.
inline constexpr uint32_t CCTimerRepeatForever = UINT32_MAX - 1;

/// Fires once and then `repeat` times more, in seconds. Its first step counts no time, and a firing drops
/// the overshoot unless it ends the delay: the game's cadence rests on both.
class CCTimer : public Object {
public:
  void setupTimerWithInterval(double interval, uint32_t repeat, double delay);
  void update(double delta);
  virtual void trigger() {}
  /// Takes the timer off the scheduler that steps it.
  virtual void cancel() {}

  double interval() const { return _interval; }
  void setInterval(double interval) { _interval = interval; }
  void setScheduler(CCScheduler* scheduler) { _scheduler = scheduler; }

protected:
  double elapsed() const { return _elapsed; }
  CCScheduler* scheduler() const { return _scheduler; }

private:
  static constexpr double notStarted = -1;

  double _interval = 0;
  double _elapsed = notStarted;
  bool _runForever = false;
  bool _useDelay = false;
  uint32_t _nTimesExecuted = 0;
  uint32_t _repeat = 0;
  double _delay = 0;
  CCScheduler* _scheduler = nullptr;
};

/// A timer that calls a method of its target, which it does not own, with the time since the last call.
class CCTimerTargetSelector : public CCTimer {
public:
  static CCTimerTargetSelector* timerWithTarget(Object* target, Selector selector, double interval = 0);
  bool initWithTarget(Object* target, Selector selector, double interval = 0,
                      uint32_t repeat = CCTimerRepeatForever, double delay = 0);

  std::string description() const override;
  void trigger() override { _selector.performWithElapsed(_target, elapsed()); }
  void cancel() override;
  Selector selector() const { return _selector; }

private:
  Object* _target = nullptr;
  Selector _selector;
};

/// A timer that calls a block, and is known by its target and a key.
class CCTimerBlock : public CCTimer {
public:
  using Block = std::function<void(double elapsed)>;

  static CCTimerBlock* timerWithTarget(Object* target, double interval, std::string_view key, Block block);
  bool initWithTarget(Object* target, double interval, uint32_t repeat, double delay, std::string_view key,
                      Block block);

  std::string description() const override;
  void trigger() override;
  void cancel() override;
  const std::string& key() const { return _key; }
  Object* target() const { return _target; }

private:
  Block _block;
  std::string _key;
  Object* _target = nullptr;
};

}  // namespace tib
