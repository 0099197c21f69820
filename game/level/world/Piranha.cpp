/*
 * Walks a piranha for one frame: it turns at walls, then follows a slope or else steps straight
 * forward.
 */
#include "game/level/world/Steps.h"
#include "game/level/world/Walker.h"

namespace tib {

void stepPiranha(World& world, CCSprite& piranha) {
  constexpr double duskvaleInset = -13;
  turnAtWalls(world, piranha, world.edition.dusk() ? duskvaleInset : usualInset);
  if (!followSlope(world, piranha, probeFeet(world, piranha))) stepForward(piranha);
}

}  // namespace tib
