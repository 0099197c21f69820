#pragma once

#include "game/daily/dailyChallengeScene.h"

// The ten hours after which the missions are drawn anew.

namespace tib::lobby {

/// Reads what is left of the period, and begins a new one when nothing is.
void enterPeriod(Lobby& lobby);
/// The countdown, on the missions' panel.
void addPeriodClock(Lobby& lobby, CCNode& panel);
/// Every frame: while the lobby is open the period is counted in frames, not by the calendar.
void stepPeriod(Lobby& lobby);

}  // namespace tib::lobby
