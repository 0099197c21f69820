/*
 * Turns the hero's speeds into a change of place and settles what he runs into. `frameShift` works
 * out the shift, `moveHero` applies it and returns the cells at his feet, and `touchWater` needs
 * those cells, so the three belong in this order. A shift is the map's: a negative x takes him to
 * the right and a negative y takes him up. Sideways either the world scrolls or his sprite moves,
 * while vertically it is his sprite that moves.
 */
#include "game/level/hero/Motion.h"

#include "engine/core/nodes/CCLayer.h"
#include "game/common/Sounds.h"
#include "game/level/hero/Heading.h"
#include "game/level/hero/Pose.h"
#include "game/level/hero/Probes.h"
#include "game/level/hero/Rope.h"
#include "game/level/objects/gameWater.h"
#include "game/level/state/World.h"
#include "game/level/view/WorldShift.h"

namespace tib {
namespace {

/// Whether the hero is far enough into the screen, and the map far enough from its end.
bool scrollsFor(const World& world, bool isRightwards) {
  // The two zones overlap: between 190 and 290 the map can scroll whichever way he runs.
  const Hero& hero = world.hero;
  if (world.edition.dusk() && world.view.cameraLeftRightEnabled != 0) return false;
  const double heroX = hero.position().x;
  const double mapX = world.terrain.scroll().x;
  if (!isRightwards)
    return heroX < screenSpot(world, 290) && !hero.wallRidingLeft && mapX <= world.view.leftboarder;

  const float width = world.tf() == 2 ? 480 : world.layout.ScreenWidth;
  return heroX > screenSpot(world, 190) && !hero.wallRidingRight &&
         mapX >= width - 480 + world.view.rightboarder;
}

void moveSideways(World& world, double shift) {
  Hero& hero = world.hero;
  if (shift == 0) return;
  const bool isRightwards = shift < 0;
  const bool isAtLeftEdge = !isRightwards && hero.position().x <= world.ts() / 2;
  // A swing moves his sprite and leaves the map alone, except in edition 2, which scrolls until he
  // reaches the left edge.
  if (hero.rope.Schwingen && (!world.edition.is(2) || isAtLeftEdge))
    return shiftBy(*hero.Player, {-shift, 0});
  if (isAtLeftEdge) return;

  // On a moving platform the shift contains the platform's share, so its sign does not tell which
  // way he runs.
  if (!isOnIce(world) && hero.platformMove.x == 0 && !world.edition.dusk())
    hero.Player->setScaleX(isRightwards ? 1 : -1);
  scrollsFor(world, isRightwards) ? scrollSideways(world, shift) : shiftBy(*hero.Player, {-shift, 0});
}

void moveVertically(World& world, double shift) {
  const uint32_t look = world.run.levelType;
  const bool hasRoof =
      look == look::iceCave || (!world.edition.dusk() && isOneOf(look, look::cave, look::swamp));
  // Under a roof he cannot climb further once he is half a tile above the screen. Moves downwards
  // still pass.
  if (hasRoof && shift < 0 && world.hero.position().y > world.layout.ScreenHeight + world.ts() / 2) return;
  shiftBy(*world.hero.Player, {0, -shift});
}

/// One edge of the hero's body, in the level layer.
struct Flank {
  double x;
  double low;
  Cell foot;
  Gid footItem;
  bool isBlocked;
};

// Tests two heights at one side, near the foot and near the head. With a tile of 27 and a `tf` of
// 1 the edge is 13.5 − 3 = 10.5 from his middle. In the bubble nothing blocks him, and the foot
// tile reads as 0.
Flank flankOf(const World& world, float sign) {
  const Hero& hero = world.hero;
  const Terrain& terrain = world.terrain;
  const bool dusk = world.edition.dusk();
  const double x = hero.position().x + sign * (world.ts() / 2 - 3 * world.tf());
  const double low = hero.position().y + (dusk && hero.OnPlatForm ? 12 : 2) * world.tf();
  const double high = hero.position().y + (dusk && hero.swims() ? 25 : 38) * world.tf();
  const Cell foot = terrain.cellAt({x, low});
  if (hero.bubbleForwardBoost) return {x, low, foot, 0, false};

  const Gid footItem = terrain.itemLayer.at(foot);
  return {x, low, foot, footItem,
          terrain.gidCollision(footItem) || terrain.isSolid(terrain.cellAt({x, high}))};
}

// Adding the shift undoes the frame's move against the map, whichever of the two made it.
void pushOutOfWall(World& world, Heading heading, Flank& flank, double shift) {
  CCSprite& hero = *world.hero.Player;
  const bool dusk = world.edition.dusk();
  // A held run drops to 1 rather than 0, so it still counts as held.
  if (heading.speed != 0) heading.speed = heading.speed > 0 ? 1.0f : dusk ? 0 : -1;
  if (!dusk) {
    // To the right with a shift of −3 and a `tf` of 1, he goes back by 3.25. The extra quarter
    // point takes him off the wall.
    if (heading.opposite <= 0) shiftBy(hero, {shift - heading.sign * 0.25 * world.tf(), 0});
    return;
  }
  shiftBy(hero, {shift, 0});
  // `moveHero` reads this new edge when it looks up the feet again in dusk.
  flank.x = hero.position().x + heading.sign * (world.ts() / 2 - (heading.isRight() ? 4 : 3) * world.tf());
  if (world.terrain.isSolid(world.terrain.cellAt({flank.x, flank.low})))
    shiftBy(hero, {-heading.sign * world.tf(), 0});
}

void splash(const World& world) {
  for (gameWater& water : world.objects.waterArray) {
    const double along = world.heroOnMap().x - water.position().x;
    if (along > 0 && along < water.weite())
      water.makeSplashAt(static_cast<float>(truncated(along)), 2.0 * world.hero.yMove * world.tf());
  }
}

void startSwimming(World& world) {
  world.hero.isSwimming = 1;
  // Together with `isSwimming` at 1, this holds back the first stroke, as `canLeap` accepts
  // neither.
  world.hero.secondJump = jumpState::second;
  world.layer.reorderChild(world.hero.Player, behindWater);
}

void crossSurface(World& world) {
  Hero& hero = world.hero;
  splash(world);
  // In a water level the surface only splashes; he does not change between swimming and walking
  // there.
  if (world.run.levelType == look::water) return;
  if (!hero.swims()) {
    playEffect("DiveInWater.caf");
    startSwimming(world);
  } else if (!hero.rope.Schwingen) {
    takeRisingPose(world);
    hero.isSwimming = 0;
    world.layer.reorderChild(hero.Player, inFrontOfWater);
  }
}

}  // namespace

Point frameShift(World& world) {
  Hero& hero = world.hero;
  Point shift = -Point(hero.xMove, hero.yMove) * delta * world.tf();
  if (hero.rope.Schwingen) {
    shift = calcSchwingen(world);
    // Keeps the swing's speed for `toggleRope`, which makes a run-out of it when he lets go.
    hero.xMove = static_cast<float>(shift.x / delta);
  }
  if ((shift.x < 0 && hero.wallRidingRight) || (shift.x > 0 && hero.wallRidingLeft)) {
    float& speed = shift.x < 0 ? hero.right : hero.left;
    if (speed > 0) speed = 1;
    shift.x = 0;
  }
  // Taken off after the wall check, so a platform still carries a hero who rides a wall.
  return shift - hero.platformMove;
}

Feet moveHero(World& world, Point shift) {
  Hero& hero = world.hero;
  moveSideways(world, shift.x);
  moveVertically(world, shift.y);
  // `xMove` starts from 0 again after each move, and `xMoveSchraeg` remembers the last value.
  hero.xMoveSchraeg = std::exchange(hero.xMove, 0);

  // Both sides are measured before either push, so the first push does not change what the second
  // one sees.
  Flank left = flankOf(world, -1);
  Flank right = flankOf(world, 1);
  if (hero.aufSchraeg == 0) {
    if (right.isBlocked) pushOutOfWall(world, Heading::rightOf(hero), right, shift.x);
    if (left.isBlocked) pushOutOfWall(world, Heading::leftOf(hero), left, shift.x);
  }
  if (!world.edition.dusk()) return {left.foot, right.foot, left.footItem, right.footItem};

  if (!hero.swims() && hero.Player->zOrder() == behindWater)
    world.layer.reorderChild(hero.Player, inFrontOfWater);
  const Terrain& terrain = world.terrain;
  const double ankles = hero.position().y + 7 * world.tf();
  const Cell leftFoot = terrain.cellAt({left.x, ankles});
  const Cell rightFoot = terrain.cellAt({right.x, ankles});
  return {leftFoot, rightFoot, terrain.itemLayer.at(leftFoot), terrain.itemLayer.at(rightFoot)};
}

void touchWater(World& world, const Feet& feet) {
  if (world.edition.is(1)) return;
  const Hero& hero = world.hero;
  const TileLayer& liquids = world.terrain.bridgeLayer;
  // A swimmer crosses the surface on his way up and a dry hero on his way down. Without this, the
  // surface tile would set off a new change while he is still passing through it.
  const bool headsThrough = hero.swims() ? hero.isJumping || !hero.isFalling : hero.isFalling;
  if (headsThrough && feet.touch(liquids, bridge::waterSurface)) crossSurface(world);
  // Catches a hero who gets into the water without crossing its surface; he swims without a splash
  // or a sound.
  if (!hero.swims() && feet.touch(liquids, bridge::waterBody)) startSwimming(world);
}

}  // namespace tib
