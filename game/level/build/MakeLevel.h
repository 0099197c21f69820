#pragma once

namespace tib {

struct Level;

/// Turns the loaded map into a level that can be played. A map has no object groups and no properties:
/// the gids of its layers say everything (Gids.h).
void makeLevel(Level& level);

}  // namespace tib
