/*
 * Carries the hero from the press of the button to the top of his arc. A press becomes a wall
 * kick, a rope toggle or a leap, tried in that order, and `takeOff` starts the rise and the hold
 * count. While he rises, `holdJump` feeds `jumpspeed` and `Jump` drains it and turns the rest into
 * `yMove`, until `reachApex` hands him over to falling. `secondJump` links these steps: it decides
 * whether a press in the air counts, and how strong the rise is.
 */
#include "game/level/hero/Jump.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/level/effects/Puffs.h"
#include "game/level/hero/Heading.h"
#include "game/level/hero/Pose.h"
#include "game/level/hero/Rope.h"
#include "game/level/state/World.h"

namespace tib {
namespace {

/// Values of `jumptime`: the hold adds speed from the first to the second.
constexpr int holdBegins = 11;
constexpr int holdEnds = 29;

void takeOff(Hero& hero, float speed) {
  hero.startRising(speed);
  hero.jumptime = 0;
  hero.pressJump = true;
}

void jumpOffWall(World& world) {
  Hero& hero = world.hero;
  hero.secondJump = jumpState::first;
  playEffect("Jump.caf");
  takeOff(hero, 8);
  hero.jumpFaktor = 75;

  // The kick is a run-out, and so negative.
  const Heading away = hero.wallRidingLeft ? Heading::rightOf(hero) : Heading::leftOf(hero);
  if (world.edition.dusk()) {
    away.opposite = 0;
    away.speed = hero.hasFever() ? -90 : -60;
    hero.Player->setScaleX(away.sign);
    hero.walljumpDelay = 29;
  } else {
    // `opposite` is the run towards the wall. If it is held it survives the kick, which then
    // starts at −20 instead of −50.
    const bool pushesIntoWall = away.opposite > 0;
    if (!pushesIntoWall) away.opposite = 0;
    if (away.speed == 0) away.speed = pushesIntoWall ? -20 : -50;
  }
  takePose(world, pose::rising);
}

void puffUnderFeet(World& world) {
  constexpr struct {
    Point start;
    Point way;
  } puffs[] = {{{-10, 5}, {-6, -16}}, {{6, 4}, {6, -16}}, {{-6, 0}, {-2, -20}}, {{2, 2}, {2, -20}}};
  for (const auto& [start, way] : puffs) {
    CCSprite* puff =
        place(*world.terrain.Level_1, puffSprite(world), world.heroOnMap() + start * world.tf(), 10);
    puff->runAction(moveBy(0.45, way * world.tf()));
    playSoon(world, *puff);
  }
}

/// The faster he runs, the higher he jumps.
float heightFactor(const World& world) {
  const Hero& hero = world.hero;
  const float speed = std::max(hero.right, hero.left);
  const bool dusk = world.edition.dusk();
  if (dusk && hero.secondJump == jumpState::bounced) return speed >= 20 ? 69 : speed < 10 ? 60 : 64;
  if (dusk && speed >= 23) return hero.isFeverRolling() ? 99 : 89;
  return speed >= 20 ? 75 : speed < 10 ? 60 : 68;
}

void leap(World& world) {
  Hero& hero = world.hero;
  const bool dusk = world.edition.dusk();
  if (hero.swims()) {
    hero.secondJump = jumpState::swimStroke;
    takeOff(hero, dusk ? 6.8f : 7);
  } else {
    ++hero.secondJump;
    takeOff(hero, !dusk ? 8 : hero.secondJump == jumpState::first ? 8.5f : 7.5f);
  }
  // The factor must be read before the next line turns `bounced` into `first`, because a bounce
  // has its own heights.
  hero.jumpFaktor = heightFactor(world);
  if (dusk && hero.secondJump == jumpState::bounced) hero.secondJump = jumpState::first;
  if (hero.bubbleForwardBoost) {
    hero.bubbleForwardBoostStart = false;
    hero.secondJump = jumpState::grounded;
  }
  playEffect(hero.swims() ? "Swim.caf" : "Jump.caf");
  if (!hero.swims()) takePose(world, pose::rising);
}

// In the air only the state `first` leaves a leap over, apart from the bubble and a dusk bounce. A
// swimmer has to wait until `isSwimming` has passed 5; a dive sets it to 1.
bool canLeap(const World& world) {
  const Hero& hero = world.hero;
  return !hero.isAirborne() || hero.secondJump == jumpState::first || hero.isSwimming > 5 ||
         hero.bubbleForwardBoost || (world.edition.dusk() && hero.secondJump == jumpState::bounced);
}

// `Jump` calls this before it works out `yMove`, so a speed that has dropped below 0 does not pull
// him down in the same frame.
void reachApex(World& world) {
  Hero& hero = world.hero;
  hero.jumpspeed = 0;
  hero.startFalling();
  hero.fallspeed = world.edition.dusk() && hero.swims() ? -0.5f : -2;
  if (!hero.swims() && !hero.rope.Schwingen) takeRisingPose(world);
}

void keepUpright(World& world) {
  Hero& hero = world.hero;
  if (hero.secondJump == jumpState::bounced && hero.jumpspeed < 3) hero.secondJump = jumpState::grounded;
  if (hero.isCurledUp()) return;
  hero.Player->setRotation(0);
  if (!hero.swims() && !hero.rope.Schwingen) showPose(world, pose::rising);
  hero.Zustand = pose::rising;
}

}  // namespace

JumpKind startJump(World& world) {
  Hero& hero = world.hero;
  hero.TouchJump = true;
  if (hero.ridesWall()) {
    jumpOffWall(world);
    return JumpKind::offWall;
  }
  // This comes before `canLeap`, so a rope can be caught when no leap is left. The same press lets
  // go again, since `checkRope` keeps the selection during a swing.
  if (hero.rope.selectedRope >= 0) {
    toggleRope(world);
    return JumpKind::rope;
  }
  if (!canLeap(world)) return JumpKind::none;

  // Read before `leap`, which advances `secondJump`.
  const bool isDouble = hero.secondJump == jumpState::first && !hero.swims();
  if (isDouble) puffUnderFeet(world);
  leap(world);
  return isDouble ? JumpKind::doubleJump : JumpKind::plain;
}

void releaseJump(World& world) {
  Hero& hero = world.hero;
  hero.pressJump = hero.TouchJump = false;
  if (hero.bubbleForwardBoost) hero.isJumping = false;
}

void holdJump(World& world) {
  Hero& hero = world.hero;
  if (!hero.pressJump) return;
  // `held` is the count before this call, so the first call after a take-off sees 0. A second jump
  // is counted too, but gains no speed.
  const int held = hero.jumptime++;
  if (hero.secondJump == jumpState::second) return;

  // Outside dusk this equals what `Jump` takes off per call, so the rise keeps its speed while the
  // hold lasts.
  if (held >= holdBegins) hero.jumpspeed += 0.5f;
  if (hero.secondJump == jumpState::swimStroke) {
    // A stroke that leaves the water has four frames left.
    if (!hero.swims()) hero.jumptime = std::max(hero.jumptime, holdEnds - 3);
  } else if (held == (world.edition.dusk() ? 14 : 20)) {
    // A hold this long costs the double jump, because `canLeap` asks for `first` in the air.
    // Outside dusk it also lowers the strength in `Jump` from 1.1 to 0.95.
    hero.secondJump = jumpState::usedUp;
  }
  if (held >= holdEnds) {
    hero.jumptime = 1;
    hero.pressJump = false;
  }
}

void Jump(World& world) {
  Hero& hero = world.hero;
  if (!hero.isJumping) return;
  const bool dusk = world.edition.dusk();
  if (hero.Zustand == pose::cannonBall && !hero.isFeverRolling())
    hero.Player->setRotation(hero.Player->rotation() + 25);

  hero.jumpspeed -= dusk ? 0.52f : 0.5f;
  hero.WallridingSpeed = 0;
  if (dusk) keepUpright(world);
  if (hero.jumpspeed <= 0) reachApex(world);

  const double strength = dusk ? 1 : hero.secondJump == jumpState::first ? 1.1 : 0.95;
  const double spring = hero.powers.jumphigher != 0 ? 1.3 : 1;
  // For example, outside dusk a first jump with factor 60 and a remaining speed of 7.5 gives 1.1 ×
  // 60 × 7.5 = 495, or 643.5 with the spring.
  hero.yMove = static_cast<float>(strength * hero.jumpFaktor * hero.jumpspeed * spring);
}

}  // namespace tib
