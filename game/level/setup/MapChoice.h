#pragma once

namespace tib {

struct Level;

/// Loads `Level_1` for this run and reads its look. A map that cannot be loaded gives way to level 1.
void loadMap(Level& level);

}  // namespace tib
