/*
 * Moves run loops by hand, so time passes as far as the tests say, and checks the order of tasks
 * and timers, waiting across threads, the calendar and notifications.
 */
#include <gmock/gmock.h>

#include "platform/base/Clock.h"
#include "platform/base/NotificationCenter.h"
#include "platform/base/RunLoop.h"

namespace tib {
namespace {

TEST(RunLoop, RunsTasksAndDueTimersInOrderEachAsOneTurn) {
  RunLoop loop;
  std::string log;
  const Subscription turns = loop.turnEnded.subscribe([&] { log += '.'; });
  const RunLoop::TimerId doomed = loop.after(0.9, [&] { log += "never"; });
  loop.every(0.75, [&] { log += 'R'; });
  loop.after(0.5, [&] {
    log += 'A';
    loop.cancel(doomed);
  });
  loop.post([&] {
    log += 'P';
    loop.post([&] { log += 'Q'; });
  });
  // P runs first, then A at 0.5, which cancels the timer at 0.9, then R at 0.75. Q was posted
  // during this advance and waits for the next.
  loop.advance(1);
  EXPECT_EQ(log, "P.A.R.");
  loop.advance(10);
  // Many periods of 0.75 fit into ten seconds, yet the overdue timer fires once instead of
  // catching up.
  EXPECT_EQ(log, "P.A.R.Q.R.");
}

TEST(RunLoop, AnotherThreadWaitsForItsTask) {
  RunLoop loop;
  bool ranOnLoop = false;
  std::atomic<bool> returned = false;
  std::thread worker([&] {
    // Reading returned inside the task proves that the worker is still blocked while the task
    // runs.
    loop.postAndWait([&] { ranOnLoop = loop.isCurrentThread() && !returned; });
    returned = true;
  });
  while (!returned) loop.advance(0);
  worker.join();
  EXPECT_TRUE(ranOnLoop);
}

TEST(Clock, ASetCalendarMovesWithTheRunLoop) {
  EXPECT_FALSE(Date::parse("tomorrow"));
  setCalendarClock(Date::parse("2026-01-31T23:59:30"));
  RunLoop::main().advance(45);
  const CalendarFields now = calendarFields(Date::now());
  // 45 seconds after 23:59:30 it is 00:00:15 on the first of February, a Sunday, which counts as
  // weekday 1.
  EXPECT_EQ(std::tie(now.month, now.day, now.second, now.weekday), std::tuple(2, 1, 15, 1));
  setCalendarClock(std::nullopt);
}

TEST(NotificationCenter, AnObserverDroppedDuringAPostIsNotCalled) {
  NotificationCenter center;
  int heard = 0;
  Subscription second;
  const Subscription first = center.observe("bell", [&](const Notification& notification) {
    heard += notification.info.asInt();
    // The second observer is dropped before its turn, so the sum is 3 and not 103.
    second = nullptr;
  });
  second = center.observe("bell", [&](const Notification&) { heard += 100; });
  center.post("bell", nullptr, 3);
  center.post("gong", nullptr, 5);
  EXPECT_EQ(heard, 3);
}

}  // namespace
}  // namespace tib
