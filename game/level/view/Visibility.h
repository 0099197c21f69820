#pragma once

namespace tib {

struct Level;

/// Hides what is far from the screen and shows what is near. A hidden enemy does not move.
void checkVisibility(Level& level);

}  // namespace tib
