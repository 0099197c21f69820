#pragma once

#include "game/map/MapScene.h"

// The comics and the offers that open over the map.

namespace tib::worldmap {

void pushStory(MapScene& map, int comic);
void closeStory(MapScene& map);

/// Opens the special deal when it is due and the screen is free, and answers whether it did.
bool openDeal(MapScene& map);
void dealDidClose(MapScene& map);

/// Answers false when there is nothing to ask.
bool openSocialPopup(MapScene& map);
void socialPopupDidClose(MapScene& map, int type);

/// A button on every arrival, until it has been used once.
void offerRating(MapScene& map);

}  // namespace tib::worldmap
