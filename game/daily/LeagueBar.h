#pragma once

#include "game/daily/dailyChallengeScene.h"

// The league points with their medal, and the tokens that bring in the last run's.

namespace tib::lobby {

/// Reads the points, and takes the pending change out of the save.
void takeLeaguePoints(Lobby& lobby);
/// With the tokens of that change.
void addLeagueBar(Lobby& lobby);
void creditTokensInFlight(Lobby& lobby);

}  // namespace tib::lobby
