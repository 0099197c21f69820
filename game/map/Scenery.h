#pragma once

#include "game/map/MapScene.h"

// Trees that sway, water that twinkles, and duskvale's lakes and fog.

namespace tib::worldmap {

/// Sets the scenery of a cell in motion.
void enliven(MapScene& map, Point cell);
/// One tick of 0.1 s.
void releaseFogPuffs(MapScene& map);

}  // namespace tib::worldmap
