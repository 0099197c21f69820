#pragma once

#include "game/daily/dailyChallengeScene.h"

// The ways on from the lobby: through the preview into a run, and over to the world map.

namespace tib::lobby {

void addPlayButton(Lobby& lobby);
void addCampaignButton(Lobby& lobby);

/// Opens the preview, with the highest level unlocked as the run's number.
void pushPlaySofort(Lobby& lobby);
/// Leaves for a run, or opens the lives shop when no life is left.
void startRun(Lobby& lobby);

}  // namespace tib::lobby
