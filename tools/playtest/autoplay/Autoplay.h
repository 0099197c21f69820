#pragma once

#include "tools/playtest/autoplay/Thumbs.h"

namespace tib {

/// An input for each frame from now until the level is won. Nothing is played yet. Raises when there is none.
std::vector<Input> findWay(Playtest& playtest, const Level& level, bool takesEveryPot);

/// Plays the running level to its end, in all its parts, by touches alone and without losing a heart. It
/// finds the touches by trying them in copies of the game first. Raises unless the level is won.
void autoplay(Playtest& playtest, bool takesEveryPot);

}  // namespace tib
