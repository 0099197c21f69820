#pragma once

#include <list>
#include <vector>

#include "engine/core/containers/ArrayRecord.h"
#include "engine/core/containers/OrderedHashTable.h"
#include "engine/core/scheduler/CCTimer.h"

namespace tib {

/// The priority of the action manager, and the lowest there is.
inline constexpr int64_t CCSchedulerPrioritySystem = INT32_MIN;

/// Calls code over time: in each frame first the per-frame updates, by ascending priority, then the timers,
/// each in the order of scheduling. It holds a target for as long as anything is scheduled for it, and
/// callbacks may schedule and unschedule whatever they like. Null targets are ignored.
class CCScheduler : public Updatable {
public:
  /// No target is listed twice.
  using Targets = std::vector<Ref<Object>>;

  bool init() { return true; }
  ~CCScheduler() override;
  std::string description() const override;
  void setValueForKey(float value, std::string_view key) override;

  void update(double delta) override;
  double timeScale() const { return _timeScale; }
  void setTimeScale(double scale) { _timeScale = scale; }
  /// Only targets are ever paused, never the scheduler.
  bool isPaused() const { return false; }

  // Timers. Scheduling one again changes only its interval, and `paused` counts only for a target's first.

  void scheduleSelector(Selector selector, Object* target, double interval, bool paused);
  void scheduleSelector(Selector selector, Object* target, double interval, uint32_t repeat, double delay,
                        bool paused);
  void scheduleBlockForKey(std::string_view key, Object* target, double interval, uint32_t repeat,
                           double delay, bool paused, CCTimerBlock::Block block);
  void unscheduleSelector(Selector selector, Object* target);
  void unscheduleBlockForKey(std::string_view key, Object* target);

  /// A target that already has an update keeps its priority and its paused flag.
  void scheduleUpdateForTarget(Updatable* target, int64_t priority, bool paused);
  void unscheduleUpdateForTarget(Object* target);

  // Timers have no priority: the forms with a minimum affect all of them.

  void unscheduleAllForTarget(Object* target);
  void unscheduleAll() { unscheduleAllWithMinPriority(CCSchedulerPrioritySystem); }
  void unscheduleAllWithMinPriority(int64_t minimum);

  void pauseTarget(Object* target) { setTargetPaused(target, true); }
  void resumeTarget(Object* target) { setTargetPaused(target, false); }
  bool isTargetPaused(Object* target) const;
  Targets pauseAllTargets() { return pauseAllTargetsWithMinPriority(CCSchedulerPrioritySystem); }
  Targets pauseAllTargetsWithMinPriority(int64_t minimum);
  void resumeTargets(const Targets& targets);

  // Old names.

  [[deprecated]] static CCScheduler* sharedScheduler();
  [[deprecated]] void scheduleSelectorPaused(Selector selector, Object* target, double interval, bool paused,
                                             uint32_t repeat, double delay) {
    scheduleSelector(selector, target, interval, repeat, delay, paused);
  }
  [[deprecated]] void unscheduleAllSelectorsForTarget(Object* target) { unscheduleAllForTarget(target); }
  [[deprecated]] void unscheduleAllSelectorsWithMinPriority(int64_t minimum) {
    unscheduleAllWithMinPriority(minimum);
  }
  [[deprecated]] void unscheduleAllSelectors() { unscheduleAll(); }

private:
  struct ListEntry {
    Updatable* target = nullptr;
    int64_t priority = 0;
    bool paused = false;
    bool removalPending = false;
  };
  using UpdateList = std::list<ListEntry>;

  struct HashUpdateEntry {
    Ref<Object> target;
    UpdateList* owningList = nullptr;
    UpdateList::iterator listEntry;
  };

  struct HashSelectorEntry {
    Ref<Object> target;
    OwnedArray timerArray;
    /// Wraps below 0 when the first timer removes itself; the loop's increment brings it back.
    uint32_t stepPosition = 0;
    bool paused = false;
  };

  HashSelectorEntry& timerEntry(Object* target, bool paused);
  void addTimer(HashSelectorEntry& entry, CCTimer* timer);
  void removeTimer(HashSelectorEntry& entry, size_t position);
  void removeHashElement(HashSelectorEntry& entry);
  void stepTimers(HashSelectorEntry& entry, double delta);

  void removeUpdateFromHash(const ListEntry& entry);
  void removePendingUpdates();
  Targets updateTargetsFrom(int64_t minimum) const;
  void setTargetPaused(Object* target, bool paused);

  double _timeScale = 1;
  UpdateList _updatesNeg;
  UpdateList _updates0;
  UpdateList _updatesPos;
  OrderedHashTable<Object*, HashUpdateEntry> _hashForUpdates;
  OrderedHashTable<Object*, HashSelectorEntry> _hashForTimers;
  HashSelectorEntry* _currentTarget = nullptr;
  bool _updateHashLocked = false;
  bool _hasPendingRemovals = false;
};

}  // namespace tib
