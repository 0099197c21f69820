#pragma once

namespace tib {

struct Level;

/// Duskvale's flying start.
void activateBoostE(Level& level);

}  // namespace tib
