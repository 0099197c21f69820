#pragma once

namespace tib {

struct Level;

/// One frame of everything but the hero: rockets, platforms, enemies, portals and shots, in that order.
void moveItems(Level& level);

}  // namespace tib
