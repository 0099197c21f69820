/*
 * Drives per-frame updates and interval timers for its targets. Each `update` scales the elapsed
 * time, calls the update targets in three lists, for negative, zero and positive priority, then
 * steps the timers target by target. Callbacks can change the tables while they are being walked,
 * so update entries are only marked for removal during a frame and erased at its end, and the
 * target whose timers are running keeps its table entry until they are done. A hash beside the
 * lists finds a target's update entry. Pausing applies to a target, not to a single timer.
 */
#include "engine/core/scheduler/CCScheduler.h"

#include <fmt/core.h>

#include <algorithm>

namespace tib {
namespace {

constexpr size_t timersPerTarget = 10;

CCTimer* timerAt(const ccArray& timers, size_t position) {
  return static_cast<CCTimer*>(timers.slots[position]);
}

// Selector and block timers share one array; the cast picks out one kind, while the position
// returned counts both.
template <class Timer>
size_t findTimer(const ccArray& timers, auto&& matches) {
  for (size_t i = 0; i < timers.count; ++i) {
    const auto* timer = dynamic_cast<const Timer*>(timers.slots[i]);
    if (timer && matches(*timer)) return i;
  }
  return ccArrayNotFound;
}

size_t positionOf(const ccArray& timers, Selector selector) {
  return findTimer<CCTimerTargetSelector>(timers,
                                          [&](const auto& timer) { return timer.selector() == selector; });
}

size_t positionOf(const ccArray& timers, std::string_view key) {
  return findTimer<CCTimerBlock>(timers, [&](const auto& timer) { return timer.key() == key; });
}

/// Gives the timer with that selector or key a new interval. False when there is none.
bool reschedule(const ccArray& timers, auto identity, double interval) {
  const size_t position = positionOf(timers, identity);
  if (position == ccArrayNotFound) return false;
  timerAt(timers, position)->setInterval(interval);
  return true;
}

}  // namespace

// The lowest possible minimum lets no update priority escape.
CCScheduler::~CCScheduler() { unscheduleAllWithMinPriority(INT64_MIN); }

std::string CCScheduler::description() const {
  return fmt::format("<{} | timeScale = {:0.2f} >", classAndAddress(), _timeScale);
}

void CCScheduler::setValueForKey(float value, std::string_view key) {
  if (key == "timeScale") return setTimeScale(value);
  Updatable::setValueForKey(value, key);
}

void CCScheduler::update(double delta) {
  // While this is set, `unscheduleUpdateForTarget` only marks entries, which keeps `next` valid
  // below.
  _updateHashLocked = true;
  delta *= _timeScale;

  for (UpdateList* list : {&_updatesNeg, &_updates0, &_updatesPos}) {
    // The next entry is taken first, so one appended by the last callback waits for the next frame.
    for (auto next = list->begin(); next != list->end();) {
      const ListEntry& entry = *next++;
      // The flags are read just before the call, so pausing or unscheduling a later target takes
      // effect in this same frame.
      if (!entry.paused && !entry.removalPending) entry.target->update(delta);
    }
  }
  _hashForTimers.forEach([&](Object*, HashSelectorEntry& entry) { stepTimers(entry, delta); });

  removePendingUpdates();
  _updateHashLocked = false;
}

void CCScheduler::stepTimers(HashSelectorEntry& entry, double delta) {
  if (entry.paused) return;
  // Keeps `removeHashElement` from erasing the entry under the loop; the call after the loop does
  // it if no timers are left.
  _currentTarget = &entry;
  for (entry.stepPosition = 0; entry.stepPosition < entry.timerArray->count; ++entry.stepPosition) {
    // Held here because the timer may unschedule itself while it runs.
    const Ref<CCTimer> timer = timerAt(*entry.timerArray, entry.stepPosition);
    timer->update(delta);
  }
  _currentTarget = nullptr;
  removeHashElement(entry);
}

void CCScheduler::scheduleSelector(Selector selector, Object* target, double interval, bool paused) {
  scheduleSelector(selector, target, interval, CCTimerRepeatForever, 0, paused);
}

void CCScheduler::scheduleSelector(Selector selector, Object* target, double interval, uint32_t repeat,
                                   double delay, bool paused) {
  if (!selector || !target) return;
  HashSelectorEntry& entry = timerEntry(target, paused);
  if (reschedule(*entry.timerArray, selector, interval)) return;
  const auto timer = allocate<CCTimerTargetSelector>();
  timer->initWithTarget(target, selector, interval, repeat, delay);
  addTimer(entry, timer);
}

void CCScheduler::scheduleBlockForKey(std::string_view key, Object* target, double interval, uint32_t repeat,
                                      double delay, bool paused, CCTimerBlock::Block block) {
  if (!target) return;
  HashSelectorEntry& entry = timerEntry(target, paused);
  if (reschedule(*entry.timerArray, key, interval)) return;
  const auto timer = allocate<CCTimerBlock>();
  timer->initWithTarget(target, interval, repeat, delay, key, std::move(block));
  addTimer(entry, timer);
}

void CCScheduler::unscheduleSelector(Selector selector, Object* target) {
  if (auto* entry = _hashForTimers.find(target))
    removeTimer(*entry, positionOf(*entry->timerArray, selector));
}

void CCScheduler::unscheduleBlockForKey(std::string_view key, Object* target) {
  if (auto* entry = _hashForTimers.find(target)) removeTimer(*entry, positionOf(*entry->timerArray, key));
}

CCScheduler::HashSelectorEntry& CCScheduler::timerEntry(Object* target, bool paused) {
  HashSelectorEntry& entry = _hashForTimers[target];
  // A null target marks an entry just made by the lookup. `paused` counts only then; an existing
  // entry keeps its own state.
  if (!entry.target) entry = {target, ccArrayCreate(timersPerTarget), 0, paused};
  return entry;
}

void CCScheduler::addTimer(HashSelectorEntry& entry, CCTimer* timer) {
  timer->setScheduler(this);
  ccArrayPushGrowing(*entry.timerArray, timer);
}

void CCScheduler::removeTimer(HashSelectorEntry& entry, size_t position) {
  if (position == ccArrayNotFound) return;
  // Whatever its block holds is let go only when the tables are in order again.
  const Ref<CCTimer> timer = timerAt(*entry.timerArray, position);
  // With timers A, B and C, B removing itself at step 1 moves the step to 0, and the loop's
  // increment brings it to C at 1. A removing itself at 0 wraps the step, and the increment
  // returns it to 0.
  ccArrayRemoveAt(*entry.timerArray, position);
  // Compared as signed, because the step position may already have wrapped.
  if (static_cast<int32_t>(entry.stepPosition) >= static_cast<int32_t>(position)) --entry.stepPosition;
  // May erase `entry`, so nothing can use it after this.
  removeHashElement(entry);
}

void CCScheduler::removeHashElement(HashSelectorEntry& entry) {
  if (entry.timerArray->count == 0 && &entry != _currentTarget) _hashForTimers.erase(entry.target);
}

void CCScheduler::scheduleUpdateForTarget(Updatable* target, int64_t priority, bool paused) {
  if (!target) return;
  HashUpdateEntry& entry = _hashForUpdates[target];
  if (entry.target) {
    // Scheduling again in the same frame withdraws a pending removal; priority and pause state
    // stay as they were.
    entry.listEntry->removalPending = false;
    return;
  }
  UpdateList& list = priority < 0 ? _updatesNeg : priority == 0 ? _updates0 : _updatesPos;
  // Keeps each list ordered, with equals in order of arrival. Adding 3 to 1, 3, 5 finds the
  // existing 3, and `base()` points past it, giving 1, 3, 3, 5.
  const auto lastNotAfter = std::find_if(list.rbegin(), list.rend(),
                                         [&](const ListEntry& other) { return other.priority <= priority; });
  entry = {target, &list, list.insert(lastNotAfter.base(), {target, priority, paused})};
}

void CCScheduler::unscheduleUpdateForTarget(Object* target) {
  const HashUpdateEntry* entry = _hashForUpdates.find(target);
  if (!entry) return;
  if (!_updateHashLocked) return removeUpdateFromHash(*entry->listEntry);
  entry->listEntry->removalPending = _hasPendingRemovals = true;
}

void CCScheduler::removeUpdateFromHash(const ListEntry& entry) {
  // Copied first, since erasing the list entry destroys `entry`.
  Object* target = entry.target;
  const HashUpdateEntry& hashed = *_hashForUpdates.find(target);
  hashed.owningList->erase(hashed.listEntry);
  _hashForUpdates.erase(target);
}

// Runs under the lock: a target that dies here can only mark other entries, which the next round takes.
void CCScheduler::removePendingUpdates() {
  // The flag is cleared before the pass, so a mark made during it brings another round.
  while (std::exchange(_hasPendingRemovals, false)) {
    for (UpdateList* list : {&_updatesNeg, &_updates0, &_updatesPos}) {
      for (auto next = list->begin(); next != list->end();) {
        if (const ListEntry& entry = *next++; entry.removalPending) removeUpdateFromHash(entry);
      }
    }
  }
}

void CCScheduler::unscheduleAllForTarget(Object* target) {
  // The target may be kept alive only by what is released here, and it is still needed for the
  // update entry.
  const Ref<Object> held = target;
  if (HashSelectorEntry* entry = _hashForTimers.find(target)) {
    // An empty array takes the old one's place, which ends a `stepTimers` loop that is running on
    // this entry. The old timers are released after the entry has been dealt with.
    const OwnedArray timers = std::exchange(entry->timerArray, ccArrayCreate(timersPerTarget));
    removeHashElement(*entry);
  }
  unscheduleUpdateForTarget(target);
}

void CCScheduler::unscheduleAllWithMinPriority(int64_t minimum) {
  // Timers have no priority, so all of them go whatever the minimum; with 1, updates at 0 stay.
  _hashForTimers.forEach([&](Object* target, HashSelectorEntry&) { unscheduleAllForTarget(target); });
  // Works from a separate list of targets, because unscheduling can erase from the lists it was
  // gathered from.
  for (Object* target : updateTargetsFrom(minimum)) unscheduleUpdateForTarget(target);
}

CCScheduler::Targets CCScheduler::updateTargetsFrom(int64_t minimum) const {
  Targets targets;
  for (const UpdateList* list : {&_updatesNeg, &_updates0, &_updatesPos}) {
    for (const ListEntry& entry : *list) {
      if (entry.priority >= minimum) targets.emplace_back(entry.target);
    }
  }
  return targets;
}

void CCScheduler::setTargetPaused(Object* target, bool paused) {
  if (HashSelectorEntry* timers = _hashForTimers.find(target)) timers->paused = paused;
  if (HashUpdateEntry* update = _hashForUpdates.find(target)) update->listEntry->paused = paused;
}

bool CCScheduler::isTargetPaused(Object* target) const {
  // Timers answer first; the update entry counts only for a target without them, and an unknown
  // target is not paused.
  if (const HashSelectorEntry* timers = _hashForTimers.find(target)) return timers->paused;
  const HashUpdateEntry* update = _hashForUpdates.find(target);
  return update && update->listEntry->paused;
}

CCScheduler::Targets CCScheduler::pauseAllTargetsWithMinPriority(int64_t minimum) {
  Targets paused;
  _hashForTimers.forEach([&](Object* target, HashSelectorEntry& entry) {
    entry.paused = true;
    paused.emplace_back(target);
  });
  for (Object* target : updateTargetsFrom(minimum)) {
    _hashForUpdates.find(target)->listEntry->paused = true;
    // Targets with timers were listed above, so each appears once.
    if (!_hashForTimers.find(target)) paused.emplace_back(target);
  }
  return paused;
}

void CCScheduler::resumeTargets(const Targets& targets) {
  for (Object* target : targets) resumeTarget(target);
}

}  // namespace tib
