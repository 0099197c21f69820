#pragma once

#include <string>
#include <vector>

#include "game/hub/Widgets.h"

// The nodes and numbers that the lobby has beyond those of a hub, by concern.

namespace tib::lobby {

/// The span for which a set of missions holds.
struct Period {
  int timeToReset = 0;          ///< Seconds.
  bool resetAnimation = false;  ///< It began while the lobby was open.
  hub::Caption resetTimeLabel;
};

struct MissionBoard {
  Ref<CCSprite> MissionsBG;
  /// The stored gems after a payment that the counter may not show yet; 0 when it has caught up.
  int gemsAfterPayment = 0;
};

struct LeagueBar {
  int newTotalElo = 0;   ///< The league points shown.
  int addEloPoints = 0;  ///< The change that is still in the air.
  int oldMedalValue = 0;
  Ref<CCSprite> tibEloBackgroundBarFull;
  Ref<CCSprite> medalRank;
  Ref<CCSprite> medalTournament;
  Ref<CCLabelBMFont> tibEloScore;
};

struct Portrait {
  char stingChar = 'A';      ///< The worn costume's letter.
  int Char_A_Daily_Var = 0;  ///< Frames since the last blink.
  Ref<CCMenuItemSprite> Char_A_Daily;
};

/// Both null while none is open.
struct InfoPanel {
  Ref<CCMenu> backMenuInfo;
  Ref<CCSprite> LPInfoPopup;
};

}  // namespace tib::lobby
