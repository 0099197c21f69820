#pragma once

#include "game/hub/Hub.h"

// The plain buttons around the edge of a hub, and the dark strips behind them.

namespace tib::hub {

/// The strips along the top and the right edge.
void addTopShades(Hub& hub);
/// After `addTopShades`.
void addBottomShades(Hub& hub);
void addBackButton(Hub& hub);
void addCharactersButton(Hub& hub);
void addPromotionButton(Hub& hub);
/// Replaces the one that stands. `x` is in design points.
void addRatingButton(Hub& hub, double x, MenuAction action);

/// The action that opens the store page of a product: `pushPromoA` to `pushPromoE`.
MenuAction promotionAction(Hub& hub, Promotion promotion);

/// Clears the stage for a popup, and brings back what belongs on it.
void hideControls(Hub& hub);
void showControls(Hub& hub);

}  // namespace tib::hub
