#pragma once

#include "game/map/MapScene.h"

// The ways into a level's preview, and from there into the level.

namespace tib::worldmap {

/// Goes straight on to whatever is to be played next. "Sofort" is "at once".
void pushPlaySofort(MapScene& map);
/// Centres the map on the head, or previews the head's level when it is centred already.
void pushLocate(MapScene& map);
/// `bonus` is 0 while pots are missing. A refusal rises from `position` on the map.
void pushBonusLevel(MapScene& map, int bonus, Point position);
void startSelectedLevel(MapScene& map);

}  // namespace tib::worldmap
