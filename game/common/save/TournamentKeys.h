#pragma once

#include "game/common/save/SaveKey.h"

// Save keys of the daily challenge, the league and the friend race. The missions' keys are in Missions.h.

namespace tib::key {

// The league.
inline constexpr SaveKey resetTime{"resetTime"};  ///< When the running period began.
inline constexpr SaveKey leaguePoints{"tibEloScore"};
inline constexpr SaveKey leaguePointsCheck{"tibEloScoreCheckVar"};
inline constexpr SaveKey newEloPoints{"newEloPoints"};  ///< The change that is still to be shown.
inline constexpr SaveKey tempMedal{"tempMedal"};
inline constexpr SaveKey potsUnlockedTournament{"potsUnlockedTournament"};

// The friend race.
inline constexpr SaveKey multiplayer{"Multiplayer"};
inline constexpr SaveKey multiAvailable{"MultiAvailable"};
inline constexpr SaveKey multiplayerAgain{"MultiplayerAGAIN"};
inline constexpr SaveKey firstMPStart{"firstMPStart"};
inline constexpr SaveKey multiArray{"multiArray"};
inline constexpr SaveKey bestTime{"bestTime"};
inline constexpr SaveKey multiplayerPot{"MtempGoldtopf"};

}  // namespace tib::key
