#pragma once

#include "game/map/MapScene.h"

// The finger that points at the costumes, on the first visit after the tutorial levels.

namespace tib::worldmap {

void startTutorial(MapScene& map);
/// Takes it away. While `openPopup` is still set, the first level's preview follows.
void pushSkip(MapScene& map);

}  // namespace tib::worldmap
