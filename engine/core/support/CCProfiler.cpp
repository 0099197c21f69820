/*
 * Sets up, prints and hands out named timing records, which the shared profiler keeps in a map
 * sorted by name.
 */
#include "engine/core/support/CCProfiler.h"

#include <fmt/core.h>

namespace tib {
namespace {

/// The minimum before anything is measured, for any real call to undercut.
constexpr double unmeasuredMinimum = 10000;
constexpr double millisecondsPerSecond = 1000;

}  // namespace

bool CCProfilingTimer::initWithName(std::string_view timerName) {
  name = timerName;
  reset();
  return true;
}

std::string CCProfilingTimer::description() const {
  // Only the total is converted to seconds: 2500 ms prints as 2.50s.
  return fmt::format("{} ::\tavg: {:f}ms,\tmin: {:f}ms,\tmax: {:f}ms,\ttotal: {:.2f}s,\tnr calls: {}", name,
                     averageTime, minTime, maxTime, totalTime / millisecondsPerSecond, numberOfCalls);
}

void CCProfilingTimer::reset() {
  numberOfCalls = 0;
  averageTime = maxTime = totalTime = 0;
  minTime = unmeasuredMinimum;
  startTime = Date::now();
}

CCProfiler* CCProfiler::sharedProfiler() {
  // Built on the first call; later calls return the same object.
  static const Ref<CCProfiler> shared = allocate<CCProfiler>();
  return shared;
}

CCProfilingTimer* CCProfiler::createAndAddTimerWithName(std::string_view name) {
  const Ref<CCProfilingTimer> timer = allocate<CCProfilingTimer>();
  timer->initWithName(name);
  // The map's Ref keeps the timer alive after this returns. The raw pointer is good until the name
  // is reused or released, unless the caller takes a Ref of its own.
  return _activeTimers[timer->name] = timer;
}

void CCProfiler::displayTimers() const {
  for (const auto& [name, timer] : _activeTimers) fmt::print("{}\n", timer->description());
}

}  // namespace tib
