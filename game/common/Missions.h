#pragma once

#include <array>

#include "game/common/save/SaveKey.h"

namespace tib {

/// What a daily mission can ask for: first the things that are counted, then the ways of winning.
enum class Mission {
  KilledBeetle,
  KilledRedSnail,
  KilledBlueSnail,
  KilledStachel,  ///< Spiked enemies.
  destroyedBlock,
  destroyedItem,
  collectedCoins,
  collectedPines,
  collectedKlee,  ///< Shamrocks.
  collectedPots,
  wonGameCampaign,
  wonGames,
  WonWithoutShoot,
  WonWithoutKill,
  WonWithoutLeft,
  WonWithoutBrick,
  WonLastSec,
  WonWithoutDJump,
  WonWithinTime,
};

inline constexpr int missionCount = static_cast<int>(Mission::WonWithinTime) + 1;

/// A level stores what it adds to a counter multiplied by this, and the lobby folds it back.
inline constexpr int missionGainUnit = 10000;

/// The running counter, or the mark of a way of winning.
SaveKey progressKey(Mission mission);
/// The target of the running period. Only the missions up to `collectedPots` have one.
SaveKey targetKey(Mission mission);

/// The keys of the missions A to C of a period, and of D, which is completing the other three.
struct MissionSlot {
  SaveKey kind;
  SaveKey reward;
  SaveKey complete;
};

extern const std::array<MissionSlot, 4> missionSlots;

}  // namespace tib
