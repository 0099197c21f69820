#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/base/Clock.h"
#include "platform/base/Ref.h"

namespace tib {

/// A record of how long something took, for whoever measures it to fill in. Durations are milliseconds.
class CCProfilingTimer : public Object {
public:
  bool initWithName(std::string_view timerName);
  std::string description() const override;
  void reset();

  std::string name;
  Date startTime;
  double averageTime = 0;
  double minTime = 0;
  double maxTime = 0;
  double totalTime = 0;
  uint64_t numberOfCalls = 0;
};

/// Keeps timers by name.
class CCProfiler : public Object {
public:
  static CCProfiler* sharedProfiler();
  bool init() { return true; }

  /// Replaces an earlier one of that name. The profiler is its only owner.
  CCProfilingTimer* createAndAddTimerWithName(std::string_view name);
  void releaseTimer(std::string_view name) { _activeTimers.erase(std::string(name)); }
  void releaseAllTimers() { _activeTimers.clear(); }
  /// One line for each, on standard output.
  void displayTimers() const;

private:
  std::map<std::string, Ref<CCProfilingTimer>> _activeTimers;
};

}  // namespace tib
