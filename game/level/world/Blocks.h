#pragma once

#include "game/level/state/Terrain.h"

// The objects that draw the stones and item blocks of the "Items" layer.

namespace tib {

struct Level;
struct World;

bool isStoneTile(Gid tile);
bool isItemBlockTile(Gid tile);

bool standsIn(const World& world, const CCSprite& block, Cell cell, Gid tile);
/// The visible object that stands where a block of this tile would; null when there is none.
CCSprite* findBlock(const World& world, Cell cell, Gid tile);
/// Removes its tile, knocks away what stands on it and turns it into debris. The caller scores.
void smashBlock(Level& level, CCSprite& block, Cell cell);
/// A vanishing block is gone for three seconds.
void vanishBlock(const World& world, CCSprite& block, Cell cell);

}  // namespace tib
