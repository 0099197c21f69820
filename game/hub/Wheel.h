#pragma once

#include "game/hub/Hub.h"

// The button of the lucky wheel. Pots of gold charge it, and after a spin it rests for a day.

namespace tib::hub {

/// Builds it anew from the save, and lets the pots fly in that were won since.
void createWheelButton(Hub& hub);
/// One second of its rest.
void tickWheelRest(Hub& hub);
void creditPotsInFlight(Hub& hub);

/// A prize has been paid, or a pot has landed.
void updateCoinsFromWheel(Hub& hub);
/// Gives the screen back after a popup.
void updateFromWheel(Hub& hub);

}  // namespace tib::hub
