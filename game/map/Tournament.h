#pragma once

#include "game/map/MapScene.h"

// Edition 1's door to the tournament.

namespace tib::worldmap {

/// Also lets the league points fly in that were won since the last visit.
void addTournamentButton(MapScene& map);
void creditTokensInFlight(MapScene& map);
/// Announces that the tournament has been unlocked.
void createNewModePopup(MapScene& map);

}  // namespace tib::worldmap
