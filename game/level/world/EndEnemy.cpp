#include "game/gui/gameGUI.h"
#include "game/level/state/Level.h"
#include "game/level/world/Steps.h"
#include "game/level/world/Walker.h"

namespace tib {
namespace {

// The fight can stop it against a wall. Turning there in every frame would work it into the wall.
bool isHeadingIntoWall(const World& world, const CCSprite& enemy) {
  const WallProbe wall = probeWalls(world, enemy);
  const bool isLeaving = wall.leftIsSolid != wall.rightIsSolid && wall.rightIsSolid == (enemy.Move > 0);
  return wall.isBlocked && enemy.Move != 0 && !isLeaving;
}

}  // namespace

// The fight sets its `Move`, and by `animationVar` tells the last of them when to climb.
void stepEndEnemy(Level& level, CCSprite& enemy) {
  constexpr int climbing = 51;
  if (isHeadingIntoWall(level, enemy)) turnRound(enemy);
  const Footing footing = probeFeet(level, enemy);
  const bool flies = level.gui().iLevel() == (level.edition.is(2) ? wizardLevel : level.run.endLevel);
  const bool isAloft = !footing.isOnGround(level) && riseToTheLeft(level, footing.centre) == 0;
  if (!flies || !isAloft || enemy.opacity() == 0) return walk(level, enemy, footing);
  enemy.animationVar < climbing ? stepForward(enemy) : shiftBy(enemy, {0, level.ts() / 20});
}

}  // namespace tib
