#pragma once

namespace tib {

class Playtest;

/// Plays the running level to its end, in all its parts, by touches alone and without losing a heart. It
/// finds the touches by trying them in copies of the game first. Raises unless the level is won.
void autoplay(Playtest& playtest, bool takesEveryPot);

}  // namespace tib
