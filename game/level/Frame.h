#pragma once

namespace tib {

struct Level;

/// One frame of play. Time is counted in frames: the measured time step is never used.
void runFrame(Level& level);

}  // namespace tib
