#include "game/common/Lives.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "game/common/Keys.h"
#include "platform/base/Numbers.h"

namespace tib {
namespace {

constexpr int secondsPerHour = 3600;

}  // namespace

int refillSecondsElapsed() {
  const int elapsed = std::max(truncated(key::livesRefillStart.secondsSince()), 0);
  if (elapsed == 0) key::livesRefillStart.setToNow();
  return elapsed;
}

int unlimitedSecondsLeft() {
  const std::optional<Date> start = key::unlimitedHeartsStart.value().asDate();
  // A clock that was set back must not lengthen the day.
  if (start && *start > Date::now()) key::unlimitedHeartsStart.setToNow();
  // Without its start the day cannot be measured, so it is over rather than endless.
  const int left =
      start ? truncated(24 * secondsPerHour - std::trunc(key::unlimitedHeartsStart.secondsSince())) : 0;
  if (left <= 0) key::unlimitedHearts.set(false);
  return left;
}

std::string unlimitedTimeText(int seconds) {
  return seconds > secondsPerHour ? fmt::format("{}h", seconds / secondsPerHour) : minutesAndSeconds(seconds);
}

std::string minutesAndSeconds(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace tib
