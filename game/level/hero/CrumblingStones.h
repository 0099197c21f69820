#pragma once

#include "game/level/state/Terrain.h"

namespace tib {

struct World;

/// One frame of the hero's weight on the cells under his feet. A stone under both wears twice as fast.
void wearStones(World& world, Cell underRight, Cell underLeft);
/// Makes every worn stone whole again. Those that were smashed stay gone.
void restoreStones(World& world);

}  // namespace tib
