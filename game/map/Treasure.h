#pragma once

#include "game/map/MapScene.h"

// The two bags of the first levels. Progress opens them; their countdowns are for show.

namespace tib::worldmap {

/// Where the cell's level carries one.
void addBag(MapScene& map, Point cell);
void hideBags(MapScene& map);
void tickBags(MapScene& map);

/// For an arrival: lets the bags appear, or opens one. Answers the seconds that this adds to the programme.
double stageBags(MapScene& map);
/// Pays the gift of the bag that is about to open, if there is one.
void payBagGift(MapScene& map);
/// Answers whether the touch served to open a bag or to put its present away.
bool touchTreasure(MapScene& map);
void showPresent(MapScene& map);

}  // namespace tib::worldmap
