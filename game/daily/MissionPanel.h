#pragma once

#include "game/daily/dailyChallengeScene.h"

// The board with the four daily missions.

namespace tib::lobby {

/// Settles and pays the missions, and builds the board that shows it.
void calculateDailyMissions(Lobby& lobby);
void removeMissionPanel(Lobby& lobby);

/// Lets the counter catch up with the gems whose icons are still flying.
void showMissionGems(Lobby& lobby);

}  // namespace tib::lobby
