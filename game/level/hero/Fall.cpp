/*
 * Moves the hero down for one frame: `Fallen` decides whether gravity applies, `followGravity`
 * looks at the two cells under his feet, and he then stands, lands, nears the ground or falls
 * freely, perhaps sliding down a wall. The outcome is kept in `fallspeed`, which is negative on
 * the way down, and is turned into `yMove`. The cell probes on the hero must be up to date before
 * the call.
 */
#include "game/level/hero/Fall.h"

#include <cmath>

#include "engine/core/actions/Storyboard.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/level/effects/Puffs.h"
#include "game/level/hero/CrumblingStones.h"
#include "game/level/hero/Pose.h"
#include "game/level/hero/Slopes.h"
#include "game/level/world/Body.h"

namespace tib {
namespace {

constexpr float gravity = 0.5f;
/// `yMove` for each unit of `fallspeed`.
constexpr float fallFactor = 39;

// Only a tile that is drawn with a bare face on the hero's side counts as a wall.

bool hasWallOnLeft(const World& world) {
  const Gid gid = world.terrain.itemLayer.at(world.hero.probes.pos7);
  const bool isFace = isOneOf(gid, 5, 23, 26, 27, 45, 61, 78, 79, 81, 99, 133, 135, 153);
  if (!world.edition.dusk()) return isFace;
  // In duskvale he must also face the wall to cling to it.
  return (isFace || isOneOf(gid, 219, 239, 240, 241)) && world.hero.Player->scaleX() < 0;
}

bool hasWallOnRight(const World& world) {
  const Gid gid = world.terrain.itemLayer.at(world.hero.probes.pos8);
  const bool isFace = isOneOf(gid, 2, 20, 26, 27, 37, 45, 61, 79, 80, 98, 133, 134, 152);
  if (!world.edition.dusk()) return isFace;
  return (isFace || isOneOf(gid, 217, 239, 240, 241)) && world.hero.Player->scaleX() > 0;
}

/// In duskvale his grip gives way little by little.
float slippingSpeed(const Hero& hero) {
  // The first frame on a wall starts from half his falling speed, and later ones go on from the
  // last slide. The loss grows with the speed: -0.5 becomes -0.645, -1 becomes -1.19 and -2
  // becomes -2.27.
  const float speed = hero.WallridingSpeed == 0 ? hero.fallspeed / 2 : hero.WallridingSpeed;
  if (speed < -6.5f) return -6.5f;
  return speed - (speed >= -0.55f ? 0.145f : speed >= -1.1f ? 0.19f : 0.27f);
}

void slideDownWall(World& world) {
  Hero& hero = world.hero;
  if (hero.swims() || !hero.outfit.Wallride || world.edition.is(1)) return;
  hero.wallRidingLeft = hasWallOnLeft(world);
  // Left is tested first, so in a shaft with walls on both sides he rides one of them.
  hero.wallRidingRight = !hero.wallRidingLeft && hasWallOnRight(world);
  if (!hero.ridesWall()) return;

  takePose(world, pose::wallSlide);
  // Set anew in each frame of the slide, and `fallFreely` then adds gravity to `fallspeed`.
  // Outside duskvale he thus slides at a steady -2 - 0.5 = -2.5.
  hero.fallspeed = hero.WallridingSpeed = world.edition.dusk() ? slippingSpeed(hero) : -2;
  hero.Player->setScaleX(hero.wallRidingLeft ? -1 : 1);
  hero.secondJump = jumpState::first;
}

/// Whoever leaves the ground without jumping has only the double jump left.
void keepFalling(Hero& hero, float gain) {
  if (hero.secondJump == jumpState::grounded) hero.secondJump = jumpState::first;
  hero.fallspeed -= gain;
  hero.isFalling = true;
}

void fallFreely(World& world) {
  Hero& hero = world.hero;
  slideDownWall(world);
  if (hero.swims()) {
    keepFalling(hero, 0.2f);
    // The drag keeps him sinking slowly. Outside duskvale -2.4 goes to -2.6, which is past the
    // limit, and is cut to -2.21.
    if (hero.fallspeed < (world.edition.dusk() ? -3 : -2.5f)) hero.fallspeed *= 0.85f;
    return;
  }
  const bool glides =
      hero.outfit.characterType == Costume::pirate && hero.fallspeed > -3.3f && hero.fallspeed <= -3;
  // A pirate hangs for about six frames, as he gains only 0.05 in each between -3 and -3.3. Below
  // that he falls like anyone else.
  keepFalling(hero, glides ? 0.05f : gravity);
  if (!hero.ridesWall() && hero.fallspeed <= -3) takePose(world, pose::falling);
  hero.fallspeed = std::max(hero.fallspeed, -16.0f);
}

/// Slow enough that no frame steps over the band in which he lands.
void nearGround(World& world) {
  Hero& hero = world.hero;
  const bool dusk = world.edition.dusk();
  keepFalling(hero, gravity);
  // Has to follow `keepFalling`, which would turn `grounded` into `first` at once.
  if (dusk && hero.secondJump == jumpState::bounced) hero.secondJump = jumpState::grounded;
  if (!hero.swims()) takePose(world, pose::falling);
  hero.fallspeed = std::max(hero.fallspeed, !hero.swims() ? -14 : dusk ? -2.5f : -2);
}

void raiseDust(World& world) {
  constexpr double seconds = 0.65;
  constexpr struct {
    Point start;
    Point way;
    float turn;
  } puffs[] = {{{-10, -2}, {-10, -5}, 250},
               {{10, -3}, {10, -5}, -250},
               {{-4, 0}, {-5, -5}, 150},
               {{4, -1}, {5, -5}, -150}};
  for (const auto& [start, way, turn] : puffs) {
    CCSprite* puff = place(*world.terrain.Level_1, puffSprite(world), world.heroOnMap() + start * world.tf());
    puff->runAction(sequence(
        spawn(moveBy(seconds, way * world.tf()), rotateBy(seconds, turn), fadeOut(seconds)), removeSelf()));
  }
}

void land(World& world) {
  Hero& hero = world.hero;
  const bool dusk = world.edition.dusk();
  hero.isFalling = false;
  hero.secondJump = jumpState::grounded;
  takeGroundPose(world);
  hero.Player->setRotation(0);
  if (dusk) hero.walljumpDelay = std::min(hero.walljumpDelay, 1);
  playEffect("Land.caf");
  // Must come before the speed is cleared, as a soft landing raises no dust.
  if (hero.fallspeed <= (dusk ? -12 : -5)) raiseDust(world);
  hero.fallspeed = 0;
}

void meetGround(World& world) {
  Hero& hero = world.hero;
  const double inTiles = (hero.position().y - world.view.offSetPlayer) / world.ts();
  const double height = (inTiles - std::floor(inTiles)) * world.ts();
  // His feet belong 2 points above the tile's lower edge, and `gap` is how far he is from there.
  const double gap = height - 2 * world.tf();
  if (!hero.isFalling) {
    // Standing, he snaps to the nearer level. With tile size 27 and tile factor 1, a height of 8
    // moves him down 6, and a height of 20, with a gap of 18, up 9 to the same place in the next
    // tile.
    if (!hero.OnPlatForm) shiftBy(*hero.Player, {0, gap < 15 * world.tf() ? -gap : world.ts() - gap});
  } else if (height < 9.2 * world.tf() || hero.OnPlatForm) {
    shiftBy(*hero.Player, {0, -gap});
    land(world);
  } else {
    nearGround(world);
  }
}

void followGravity(World& world) {
  Hero& hero = world.hero;
  // Only the row is wanted here, so x is 0. The columns come from the foot probes.
  const int row = world.terrain.cellAt({0, std::floor(hero.position().y + 2 * world.tf())}).below().y;
  const Cell underRight{hero.probes.pos1.x, row};
  const Cell underLeft{hero.probes.pos3.x, row};
  const Gid right = world.terrain.itemLayer.at(underRight);
  const Gid left = world.terrain.itemLayer.at(underLeft);
  // One foot on a barrier is enough to hold him.
  if (hero.OnPlatForm || isBarrier(world, left) || isBarrier(world, right)) {
    // Ground ends a slide, so the next wall starts again from half his falling speed.
    hero.WallridingSpeed = 0;
    if (isOneOf(gid::damagedStone, left, right)) wearStones(world, underRight, underLeft);
    meetGround(world);
  } else {
    fallFreely(world);
  }
  hero.yMove = fallFactor * hero.fallspeed;
}

}  // namespace

void Fallen(World& world) {
  Hero& hero = world.hero;
  // Both columns at 0 are taken to mean that the probes are not set. Only a swimmer goes on
  // without them.
  const bool hasNoProbes = hero.probes.pos1.x == 0 && hero.probes.pos3.x == 0;
  if ((hasNoProbes && !hero.swims()) || hero.rope.Schwingen) return;

  // The flags are cleared here and set again by `slideDownWall` if he still has a wall. The old
  // values show below whether the slide ended in this frame.
  const bool rodeLeft = std::exchange(hero.wallRidingLeft, false);
  const bool rodeRight = std::exchange(hero.wallRidingRight, false);
  // A jump or a place below the map's last row ends any slope. On a slope, gravity is left out
  // altogether.
  if (hero.isJumping || hero.probes.pos1.y >= world.terrain.rows) {
    leaveSlope(hero);
  } else if (hero.aufSchraeg == 0) {
    followGravity(world);
  }

  if (hero.isFalling) hero.Player->setRotation(0);
  if (!world.edition.dusk()) return;
  if (hero.isFalling) {
    // At a wall's end he slips in under it.
    if (rodeRight && !hero.wallRidingRight) shiftBy(*hero.Player, world.layout.scaled(3, 0));
    if (rodeLeft && !hero.wallRidingLeft) shiftBy(*hero.Player, world.layout.scaled(-3, 0));
  } else if (hero.yMove < 0 && !hero.outfit.Wallride && !hero.OnPlatForm) {
    // He is on firm ground, so what is left of the downward move is dropped.
    hero.yMove = 0;
  }
}

}  // namespace tib
