#pragma once

namespace tib {

struct Level;

/// Switches the auto-pause on or off.
void enableTapToContinue(Level& level);

}  // namespace tib
