#pragma once

namespace tib {

struct Level;

/// Revives the hero in a bubble that carries him forward.
void calculatePlayOnForward(Level& level);
/// One frame of the ride, in place of jumping and falling.
void BubbleControl(Level& level);

}  // namespace tib
