/*
 * Checks the table that the shared profiler prints for its timers.
 */
#include <gtest/gtest.h>

#include "engine/core/support/CCProfiler.h"

namespace tib {
namespace {

TEST(Profiler, ListsTheNewestTimerOfEachName) {
  CCProfiler* profiler = CCProfiler::sharedProfiler();
  profiler->createAndAddTimerWithName("draw")->numberOfCalls = 7;
  // Takes the place of the first "draw" timer, whose 7 calls are lost, so the line shows 0; a
  // total of 1500 prints as 1.50s.
  profiler->createAndAddTimerWithName("draw")->totalTime = 1500;
  profiler->createAndAddTimerWithName("step");
  profiler->releaseTimer("step");

  testing::internal::CaptureStdout();
  profiler->displayTimers();
  profiler->releaseAllTimers();
  profiler->displayTimers();
  EXPECT_EQ(
      testing::internal::GetCapturedStdout(),
      "draw ::\tavg: 0.000000ms,\tmin: 10000.000000ms,\tmax: 0.000000ms,\ttotal: 1.50s,\tnr calls: 0\n");
}

}  // namespace
}  // namespace tib
