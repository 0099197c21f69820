#pragma once

#include "game/map/MapScene.h"

namespace tib::worldmap {

/// Where the cell asks for one.
void addStorySign(MapScene& map, Point cell);
/// Three signs for the maker's other games.
void addPromotionSigns(MapScene& map, Point cell);

}  // namespace tib::worldmap
