/*
 * Steps a scheduler by hand, a quarter second at a time, and compares the journal of updates and
 * timers with the expected order. Many targets are owned by the scheduler alone, so unscheduling
 * them destroys them, possibly in the middle of a step. The tests use this to change the schedule
 * from callbacks and destructors. A timer spends its first step starting its count, which is why
 * many tests step twice before they look.
 */
#include <gmock/gmock.h>

#include "engine/core/scheduler/CCScheduler.h"
#include "tests/engine/core/Probe.h"

namespace tib {
namespace {

using testing::ElementsAre;

const Selector tick = SELECTOR(Probe, tick);

class SchedulerTest : public testing::Test {
protected:
  void step(int count = 1) {
    // The journal covers just the latest call, however many steps that takes.
    journal.clear();
    // A quarter is exact in binary, so the accumulated times can be compared for equality.
    for (int i = 0; i < count; ++i) scheduler->update(0.25);
  }

  /// The scheduler is its only owner.
  Probe* updating(
      const std::string& name, int64_t priority, std::function<void()> then = [] {}) {
    const Ref<Probe> probe = allocate<Probe>();
    probe->onUpdate = [=, this](double) {
      journal.push_back(name);
      then();
    };
    scheduler->scheduleUpdateForTarget(probe, priority, false);
    // The raw pointer stays valid while the update is scheduled. Once that is removed, the probe
    // dies at the end of the step.
    return probe;
  }

  void timer(
      Object* target, const std::string& key, std::function<void()> then = [] {}) {
    scheduler->scheduleBlockForKey(key, target, 0, CCTimerRepeatForever, 0, false, [=, this](double) {
      // Runs before the entry is written, so a timer that unschedules itself here still needs its
      // block and the captured key afterwards.
      then();
      journal.push_back(key);
    });
  }

  Journal journal;
  Ref<CCScheduler> scheduler = allocate<CCScheduler>();
  Ref<Probe> probe = allocate<Probe>();
};

TEST_F(SchedulerTest, UpdatesRunByPriorityAndAgeBeforeTimers) {
  timer(probe, "timer");
  updating("5 older", 5);
  updating("0", 0);
  updating("9", 9);
  updating("5 newer", 5);
  updating("-1", -1);
  updating("system", CCSchedulerPrioritySystem);
  step();
  step();
  EXPECT_THAT(journal, ElementsAre("system", "-1", "0", "5 older", "5 newer", "9", "timer"));
}

TEST_F(SchedulerTest, TimersFireOnTheirSteps) {
  using Firings = std::vector<std::pair<int, double>>;
  const struct {
    double interval;
    uint32_t repeat;
    double delay;
    // Pairs of step number and elapsed time. An interval of 1 starts counting on step 1 and is
    // full on step 5. With 0.6 the timer fires at 0.75 and starts again from 0. A repeat of 3
    // means four firings. After a delay the surplus is carried over: 0.5 - 0.375 = 0.125 on step
    // 3, which grows to 0.625 by step 5.
    Firings firings;
  } cases[] = {
      {1, CCTimerRepeatForever, 0, {{5, 1}, {9, 1}}},
      {0.6, CCTimerRepeatForever, 0, {{4, 0.75}, {7, 0.75}, {10, 0.75}}},
      {0, 3, 0, {{2, 0.25}, {3, 0.25}, {4, 0.25}, {5, 0.25}}},
      {0, 0, 2, {{9, 2}}},
      {0.5, 1, 0.375, {{3, 0.5}, {5, 0.625}}},
  };
  for (const auto& [interval, repeat, delay, expected] : cases) {
    scheduler->scheduleSelector(tick, probe, interval, repeat, delay, false);
    Firings firings;
    for (int number = 1; number <= 10; ++number) {
      step();
      for (const double elapsed : std::exchange(probe->ticks, {})) firings.emplace_back(number, elapsed);
    }
    EXPECT_EQ(firings, expected);
    // An endless timer still holds its target, while one that has run out has let go by itself.
    EXPECT_EQ(probe->retainCount(), repeat == CCTimerRepeatForever ? 2 : 1);
    scheduler->unscheduleSelector(tick, probe);
  }
}

TEST_F(SchedulerTest, SchedulingAgainChangesOnlyTheInterval) {
  scheduler->scheduleSelector(tick, probe, 10, 1, 1, false);
  step(3);
  scheduler->scheduleSelector(tick, probe, 0.5, CCTimerRepeatForever, 0, true);
  step(20);
  // The delay of 1 and the single repeat from the first call still hold, and the paused flag of
  // the second has no effect. Just the interval went from 10 to 0.5.
  EXPECT_THAT(probe->ticks, ElementsAre(1, 0.5));
}

TEST_F(SchedulerTest, RemovingTimersDuringTheirStepSkipsAndRepeatsNone) {
  timer(probe, "a", [&] {
    scheduler->unscheduleBlockForKey("a", probe);
    scheduler->unscheduleBlockForKey("b", probe);
  });
  timer(probe, "b");
  timer(probe, "c");
  timer(probe, "d", [&] { scheduler->unscheduleBlockForKey("c", probe); });
  timer(probe, "e");
  step(2);
  // "a" finishes its entry although it removed itself, and "b" is skipped. Removing "c", which has
  // already run, must not make the step pass over "e".
  EXPECT_THAT(journal, ElementsAre("a", "c", "d", "e"));
  step();
  EXPECT_THAT(journal, ElementsAre("d", "e"));
}

TEST_F(SchedulerTest, ADyingTargetMayUnscheduleTheNextOne) {
  Ref<Probe> first = allocate<Probe>(), second = allocate<Probe>();
  // Captures a plain pointer, as a Ref held by the block would keep the target alive and its death
  // would not come.
  timer(first, "first", [this, self = first.get()] { scheduler->unscheduleAllForTarget(self); });
  timer(second, "second");
  timer(probe, "third");
  first->onDeath = [this, next = second.get()] { scheduler->unscheduleAllForTarget(next); };
  second->onDeath = [this] { journal.push_back("second died"); };
  // Leaves the scheduler as the owner of both probes, so unscheduling them ends their lives.
  first = second = nullptr;
  step(2);
  // The death of the first removes the second, the very target the step would visit next. The step
  // must still find the third.
  EXPECT_THAT(journal, ElementsAre("first", "second died", "third"));
}

TEST_F(SchedulerTest, AnUpdateRemovedDuringTheStepGoesAtItsEnd) {
  Probe* doomed = updating("doomed", 1);
  Probe* spared = updating("spared", 2);
  Probe* earlier = updating("earlier", -1);
  updating("last", 3);
  doomed->onDeath = [&] { scheduler->unscheduleUpdateForTarget(earlier); };
  earlier->onDeath = [&] { journal.push_back("both died"); };
  updating("remover", 0, [&] {
    scheduler->unscheduleUpdateForTarget(doomed);
    scheduler->unscheduleUpdateForTarget(spared);
    // Scheduling again within the same step revives the existing entry: "spared" still runs before
    // "last", despite the priority 9 and the paused flag given here.
    scheduler->scheduleUpdateForTarget(spared, 9, true);
    updating("appended", 0);
  });
  step();
  // "doomed" no longer runs but dies after the last update, and its death unschedules "earlier" in
  // turn. "appended" was added during the step and is not called in it.
  EXPECT_THAT(journal, ElementsAre("earlier", "remover", "spared", "last", "both died"));
}

TEST_F(SchedulerTest, BulkOperationsRespectTheMinimumPriority) {
  updating("-2", -2);
  updating("-1", -1);
  Probe* both = updating("3", 3);
  timer(both, "timer");
  step();
  CCScheduler::Targets paused = scheduler->pauseAllTargetsWithMinPriority(-1);
  // "-1" and "3" are counted as targets, so the timer on the latter adds none.
  EXPECT_EQ(paused.size(), 2u);
  EXPECT_TRUE(scheduler->isTargetPaused(both));
  step();
  EXPECT_THAT(journal, ElementsAre("-2"));

  scheduler->resumeTargets(paused);
  step();
  EXPECT_THAT(journal, ElementsAre("-2", "-1", "3", "timer"));
  scheduler->unscheduleAllWithMinPriority(0);
  step();
  // Removing a target by its priority takes its timer along.
  EXPECT_THAT(journal, ElementsAre("-2", "-1"));
}

TEST_F(SchedulerTest, TheTimeScaleReachesUpdatesAndTimers) {
  scheduler->setTimeScale(0.5);
  probe->onUpdate = [&](double delta) { probe->tick(delta); };
  scheduler->scheduleUpdateForTarget(probe, 0, false);
  scheduler->scheduleSelector(tick, probe, 0, false);
  step(2);
  // Two updates of 0.25 * 0.5 and one timer firing, as the timer's first step just starts its
  // count.
  EXPECT_THAT(probe->ticks, ElementsAre(0.125, 0.125, 0.125));
}

}  // namespace
}  // namespace tib
