#pragma once

#include "game/common/save/SaveKey.h"

namespace tib {

/// The numbers are stored in "selectedBoost" and serve as tags.
enum class Boost {
  A = 1,  ///< Hearts.
  B,      ///< Pine cones.
  C,      ///< Invincibility.
  D,      ///< A checkpoint flag.
  E,      ///< Duskvale's flying start, which takes the place of C before a level.
};

/// How many the player owns.
SaveKey countKey(Boost boost);
/// Whether it is chosen for the next level's start. For A, B, C and E, which shares C's key.
SaveKey selectedKey(Boost boost);
/// Whether it is on offer yet. For the same kinds.
SaveKey availableKey(Boost boost);

}  // namespace tib
