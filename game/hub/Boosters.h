#pragma once

#include "game/hub/Hub.h"

// The three boosters that the preview offers for the next level.

namespace tib::hub {

/// Both heights are design points above the middle of the preview.
void addBoosterRow(Hub& hub, double headingY, double rowY, int difficulty = 0);

/// Adds bought boosters to the button at `position`, 0 to 2, and chooses it. The preview may be closed.
void creditBoosters(Hub& hub, int position, int count);

}  // namespace tib::hub
