#pragma once

#include "game/daily/dailyChallengeScene.h"

// The meadow behind the lobby, and its clouds.

namespace tib::lobby {

void addScenery(Lobby& lobby);
/// Moves the clouds by one frame.
void Wolken(Lobby& lobby);

}  // namespace tib::lobby
