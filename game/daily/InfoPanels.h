#pragma once

#include "game/daily/dailyChallengeScene.h"

// The two panels that explain the missions and the league. Any tap closes them.

namespace tib::lobby {

void addMissionInfoButton(Lobby& lobby, CCNode& missionPanel);
void addLeagueInfoButton(Lobby& lobby);

}  // namespace tib::lobby
