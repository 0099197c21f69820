#pragma once

#include "game/map/MapScene.h"

// The buttons of levels and bonus levels, with their labels and marks.

namespace tib::worldmap {

void addLevelButton(MapScene& map, Point cell);
void addBonusButton(MapScene& map, Point cell);
/// Moves the glyphs of all labels on the land into one, which is drawn in a single call.
void mergeLabels(MapScene& map);

}  // namespace tib::worldmap
