#pragma once

namespace tib {

struct Level;

/// The level's second tick, 14 times a second: frame animations and the fights.
void Animation(Level& level);

}  // namespace tib
