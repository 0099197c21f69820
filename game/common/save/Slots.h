#pragma once

#include <array>

#include "game/common/save/SaveKey.h"

namespace tib {

/// The keys of one save slot.
struct Slot {
  SaveKey lifes;
  SaveKey points;
  SaveKey coins;
  SaveKey level;  ///< The highest one unlocked.
  SaveKey checkpoint;
  SaveKey hearts;
  SaveKey pineCones;
  SaveKey allGold;  ///< Pots collected.
  SaveKey allKeys;
  std::array<SaveKey, 3> pots;  ///< Of the level in progress.
  SaveKey tutorial;
  SaveKey endStory;
  SaveKey worldState;
  SaveKey levelState;
  SaveKey collectedKeys;
  SaveKey oldPotCodes;
};

inline constexpr int multiplayerSlot = 4;

/// Slot 1, 2 or 3; any other number is the multiplayer set.
const Slot& slot(int number);
const Slot& currentSlot();

}  // namespace tib
