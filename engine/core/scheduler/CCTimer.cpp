/*
 * Counts the time passed to a timer's update(), fires it when the delay or interval is reached,
 * and cancels it once its repeats are used up. update() drives this through trigger() and
 * cancel(), which the selector and block timers override. Each of them cancels by giving its
 * scheduler the pair it was set up with: selector and target, or key and target.
 */
#include "engine/core/scheduler/CCTimer.h"

#include <fmt/core.h>

#include "engine/core/scheduler/CCScheduler.h"

namespace tib {

void CCTimer::setupTimerWithInterval(double interval, uint32_t repeat, double delay) {
  // Also makes the next update() zero the firing count, so a timer that is set up again starts
  // over.
  _elapsed = notStarted;
  _interval = interval;
  _repeat = repeat;
  _runForever = repeat == CCTimerRepeatForever;
  _delay = delay;
  _useDelay = delay > 0;
}

void CCTimer::update(double delta) {
  if (_elapsed == notStarted) {
    _elapsed = 0;
    _nTimesExecuted = 0;
    return;
  }
  _elapsed += delta;
  // An interval of 0 fires on every step after the first. A long step still fires just once.
  if (_elapsed < (_useDelay ? _delay : _interval)) return;

  trigger();
  // Must follow trigger(), which reads elapsed(). With a delay of 0.5 and steps of 0.3, the timer
  // fires at 0.6 and carries 0.1 into the interval.
  _elapsed = _useDelay ? _elapsed - _delay : 0;
  _useDelay = false;
  ++_nTimesExecuted;
  // With a repeat of 2, the third firing brings the count to 3 and cancels.
  if (!_runForever && _nTimesExecuted > _repeat) cancel();
}

CCTimerTargetSelector* CCTimerTargetSelector::timerWithTarget(Object* target, Selector selector,
                                                              double interval) {
  return TIB_CREATE(CCTimerTargetSelector, initWithTarget(target, selector, interval));
}

bool CCTimerTargetSelector::initWithTarget(Object* target, Selector selector, double interval,
                                           uint32_t repeat, double delay) {
  _target = target;
  _selector = selector;
  setupTimerWithInterval(interval, repeat, delay);
  return true;
}

std::string CCTimerTargetSelector::description() const {
  return fmt::format("<{} | target:{} selector:({})>", classAndAddress(),
                     _target ? _target->className() : "(null)", _selector.name());
}

void CCTimerTargetSelector::cancel() {
  if (scheduler()) scheduler()->unscheduleSelector(_selector, _target);
}

CCTimerBlock* CCTimerBlock::timerWithTarget(Object* target, double interval, std::string_view key,
                                            Block block) {
  return TIB_CREATE(CCTimerBlock,
                    initWithTarget(target, interval, CCTimerRepeatForever, 0, key, std::move(block)));
}

bool CCTimerBlock::initWithTarget(Object* target, double interval, uint32_t repeat, double delay,
                                  std::string_view key, Block block) {
  _target = target;
  _key = key;
  _block = std::move(block);
  setupTimerWithInterval(interval, repeat, delay);
  return true;
}

std::string CCTimerBlock::description() const { return fmt::format("<{} | block>", classAndAddress()); }

void CCTimerBlock::trigger() {
  // Calling an empty std::function would throw.
  if (_block) _block(elapsed());
}

void CCTimerBlock::cancel() {
  if (scheduler()) scheduler()->unscheduleBlockForKey(_key, _target);
}

}  // namespace tib
