#pragma once

namespace tib {

struct Level;

/// Moves the pickups, and collects those that the hero touches.
void checkCoins(Level& level);

}  // namespace tib
