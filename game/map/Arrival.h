#pragma once

#include "game/map/MapScene.h"

// The first seconds of a visit.

namespace tib::worldmap {

/// On the very first visits: where the head comes from, and the boosters to start with.
void welcome(MapScene& map);
/// After a new level the head jumps there, and the map hands over to whatever is next. Otherwise it settles.
void startProgramme(MapScene& map);

}  // namespace tib::worldmap
