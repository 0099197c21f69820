#pragma once

namespace tib {

/// How long the player has to stay away for the start gift.
inline constexpr int startGiftSeconds = 43200;

/// Also clears the badge.
void cancelReminders();
/// For the time in the background: the calls to come back, and the news of lives, wheel and start gift. Arms
/// that gift.
void scheduleReminders();

}  // namespace tib
