#pragma once

#include "game/hub/Hub.h"

// The row of hearts and the clock that refills it.

namespace tib::hub {

/// Also schedules the first `calculateHearts`.
void addHeartRow(Hub& hub);
void addLivesButton(Hub& hub);
void setLivesVisible(Hub& hub, bool visible);

/// Brings the stored lives up to date from the calendar, and rebuilds the clock.
void refreshLives(Hub& hub);
/// One second of the clock.
void tickLives(Hub& hub);

}  // namespace tib::hub
