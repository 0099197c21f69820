#pragma once

#include "game/map/MapScene.h"

namespace tib::worldmap {

/// The tile map, the head, and the batches that `populate` fills.
void addLand(MapScene& map);
/// Turns the tiles into fog, signs, buttons, friends and moving scenery.
void populate(MapScene& map);

/// The head in the worn costume.
std::string headPicture();

}  // namespace tib::worldmap
