#pragma once

#include "game/level/state/Terrain.h"

namespace tib {

struct World;

/// The cells that the hero's feet are in after a move, and their "Items" tiles.
struct Feet {
  Cell left;
  Cell right;
  Gid leftItem = 0;
  Gid rightItem = 0;

  bool touchItem(Gid gid) const { return leftItem == gid || rightItem == gid; }
  bool touch(const TileLayer& layer, Gid gid) const {
    return layer.at(left) == gid || layer.at(right) == gid;
  }
};

/// How far the map would have to move in this frame to keep the hero still on the screen. Advances a swing.
Point frameShift(World& world);
/// Scrolls the world or moves the hero by that much, and pushes him back out of walls.
Feet moveHero(World& world, Point shift);
/// Dives in, or jumps out.
void touchWater(World& world, const Feet& feet);

/// The hero's z in the level layer.
inline constexpr int inFrontOfWater = 3;
inline constexpr int behindWater = -2;

}  // namespace tib
