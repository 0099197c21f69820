#pragma once

#include <string>

#include "game/common/Edition.h"

// The rules of the lives, on which the heart row and the lives popup must agree.

namespace tib {

/// Whether a death costs nothing yet to a player who has reached that level.
inline bool livesAreFree(const Edition& edition, int level) { return level <= 4 && !edition.dusk(); }

/// How long one life takes to come back.
inline constexpr int longestRefillMinutes = 30;
inline int refillMinutes(const Edition& edition) { return edition.dusk() ? 5 : longestRefillMinutes; }

/// Whole seconds of the running refill. A start that lies in the future is moved to now.
int refillSecondsElapsed();

/// What is left of the day of unlimited lives. Ends it in the save store when nothing is, or when the day has
/// no start. A start that lies in the future is moved to now.
int unlimitedSecondsLeft();
/// Hours, and in the last one minutes and seconds.
std::string unlimitedTimeText(int seconds);

/// "mm:ss", with minutes beyond 59.
std::string minutesAndSeconds(int seconds);

}  // namespace tib
