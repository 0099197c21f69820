#pragma once

#include "game/daily/dailyChallengeScene.h"

// The hero in his costume, who blinks now and then and opens the costume shop.

namespace tib::lobby {

void addPortrait(Lobby& lobby);
/// Shows the costume that is worn now.
void dressPortrait(Lobby& lobby);
/// Every frame.
void stepPortrait(Lobby& lobby);

}  // namespace tib::lobby
