#pragma once

namespace tib {

struct Level;

/// Fades to black, moves the hero and the map to the arena beyond the finish, and gives him back his
/// controls.
void fadeToArena(Level& level);

}  // namespace tib
