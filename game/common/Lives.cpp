#include "game/common/Lives.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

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
  // A clock set back puts the start ahead of now. The day then runs from now, and never lasts longer.
  if (key::unlimitedHeartsStart.secondsSince() < 0) key::unlimitedHeartsStart.setToNow();
  const int left = truncated(24 * secondsPerHour - std::trunc(key::unlimitedHeartsStart.secondsSince()));
  if (left <= 0) key::unlimitedHearts.set(false);
  return left;
}

std::string unlimitedTimeText(int seconds) {
  return seconds > secondsPerHour ? fmt::format("{}h", seconds / secondsPerHour) : minutesAndSeconds(seconds);
}

std::string minutesAndSeconds(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace tib
