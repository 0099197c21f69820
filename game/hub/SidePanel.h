#pragma once

#include "game/hub/Hub.h"

namespace tib::hub {

/// The card that slides out from behind the preview: the league board, or in duskvale the hero's state.
void addSidePanel(Hub& hub, int leaguePoints);

}  // namespace tib::hub
