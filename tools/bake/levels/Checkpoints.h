// What the screen shows where the hero comes back at a checkpoint. The joining keeps what hurts out of it,
// and the fairness rules hold every shipped map to it, so both read it from here.
#pragma once

#include <algorithm>
#include <vector>

#include "game/common/Edition.h"

namespace tib::bake {

// The columns from `behind` left of a checkpoint's mark to `ahead` right of it, all that the narrowest screen
// (480 points) and the usual phone's (568) show of the level where the hero comes back: a column counts if
// any of it shows. The plain variant starts a hero who tries the level again beside the mark, and the screen
// shows from 6.1 columns left of the mark's column to 11.7 right of it on the narrowest, from 6.9 to 14.1 on
// the phone. Duskvale's checkpoint is the helicopter's sign: the ride sets him down in the sign's column with
// the camera holding him nearer the screen's middle, and a rewind comes back to that screen, from 9.2 columns
// left to 8.5 right on the narrowest, from 10.9 to 10.1 on the phone.
struct CheckpointScreen {
  int behind;
  int ahead;
};

inline CheckpointScreen checkpointScreenOf(const Edition& edition) {
  return edition.dusk() ? CheckpointScreen{11, 10} : CheckpointScreen{7, 14};
}

// What the screens of a map held to the rules of several editions show together.
inline CheckpointScreen checkpointScreenOf(const std::vector<Edition>& editions) {
  CheckpointScreen widest{0, 0};
  for (const Edition& edition : editions) {
    const CheckpointScreen screen = checkpointScreenOf(edition);
    widest = {std::max(widest.behind, screen.behind), std::max(widest.ahead, screen.ahead)};
  }
  return widest;
}

}  // namespace tib::bake
