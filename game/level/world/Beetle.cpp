/*
 * Turns the beetle at walls before probing its feet for the walk.
 */
#include "game/level/world/Steps.h"
#include "game/level/world/Walker.h"

namespace tib {

void stepBeetle(World& world, CCSprite& beetle) {
  turnAtWalls(world, beetle);
  walk(world, beetle, probeFeet(world, beetle));
}

}  // namespace tib
