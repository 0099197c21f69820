#pragma once

#include "game/hub/Hub.h"

// Opening the shops over a hub. Each gives the screen back through `updateCoins`.

namespace tib::hub {

/// The lives shop.
void pushHeart(Hub& hub);
void openCoinShop(Hub& hub);
void openCharacterShop(Hub& hub);

/// Stops the screen's own touches until the popup that has just been added reports back.
void freezeUnderPopup(Hub& hub);

}  // namespace tib::hub
