#pragma once

namespace tib {

struct Level;

/// Adds to the score. With `animated` the number also jumps up from the hero.
void Punkte(Level& level, int points, bool animated);

}  // namespace tib
