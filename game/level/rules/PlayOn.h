#pragma once

namespace tib {

struct Level;

/// Revives the hero in a bubble that carries him forward.
void calculatePlayOnForward(Level& level);

}  // namespace tib
