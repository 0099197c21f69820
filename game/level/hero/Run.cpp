/*
 * Turns the hero's two run counters, `right` and `left`, into `xMove`. A positive counter is a
 * held run that gains speed; a negative one is a released run that climbs back to zero.
 * `Beschleunigen` serves the first case and `Rutschen` the second. Both work through a `Heading`,
 * whose `speed` and `opposite` refer to the hero's own counters, so writing to them changes the
 * hero.
 */
#include "game/level/hero/Run.h"

#include "game/level/effects/HeroAnimation.h"
#include "game/level/hero/Heading.h"
#include "game/level/hero/Probes.h"
#include "game/level/state/Pacing.h"
#include "game/level/state/World.h"

namespace tib {
namespace {

/// Frames at duskvale's top speed after which the fever sets in.
constexpr float framesToFever = 80;
/// What a run gains or a run-out loses in a frame without grip.
constexpr float slipperyStep = 0.25f;

// Duskvale's water counts as slippery too, but the kid and super outfits keep their grip
// everywhere.
bool lacksGrip(const World& world) {
  const Hero& hero = world.hero;
  if (hero.outfit.isKidTib || hero.outfit.isSuperTib) return false;
  return isOnIce(world) || (world.edition.dusk() && hero.swims());
}

// A speed of 15 gives 160 with the divisor 3 of a held run, and 48 with the 10 of a run-out.
float pointsPerSecond(double speed, double divisor) { return static_cast<float>(speed / divisor * 32); }

// At the cap a counter grows by one a frame. Once it is past `framesToFever`, the speed may climb
// beyond the cap by 0.65 a frame, up to 5% over it, or 25% with the fever: a cap of 20 then allows
// 21 or 25.
void capWithFever(Hero& hero, Heading heading) {
  double factor = hero.powers.runFaster != 0 ? 1.2 : 1;
  if (heading.isRight() && hero.outfit.characterType == Costume::kid) factor *= 1.1;
  const auto cap = static_cast<float>(factor * hero.maxSpeed);

  if (heading.speed < cap) {
    // On a wall ride, a drop below the cap keeps the progress towards the fever.
    if (hero.ridesWall()) return;
    hero.fieberMode = 0;
    hero.maxSpeedCounter = 0;
  } else if (hero.maxSpeedCounter > framesToFever) {
    heading.speed = std::min(heading.speed + 0.65f, (hero.hasFever() ? 1.25f : 1.05f) * cap);
    hero.speedRunning = true;
    ++hero.fieberMode;
  } else {
    heading.speed = cap;
    ++hero.maxSpeedCounter;
  }
}

void accelerate(World& world, Heading heading) {
  Hero& hero = world.hero;
  const bool dusk = world.edition.dusk();
  const bool isBoosted = hero.powers.runFaster != 0;
  float& speed = heading.speed;
  // Speed is gained only when the other direction's counter is at zero. Until then duskvale leaves
  // everything as it is, while the other editions still set `xMove` from the speed he has.
  if (heading.opposite == 0) {
    speed += lacksGrip(world) ? slipperyStep : dusk && speed > 10 ? 0.6f : 1;
  } else if (dusk) {
    return;
  }
  if (hero.swims()) speed = std::min(speed, isBoosted ? 15.0f : 10.0f);

  hero.speedRunning = false;
  if (hero.maxSpeed < fullSpeed) hero.maxSpeedCounter = 0;
  if (dusk) {
    capWithFever(hero, heading);
  } else {
    speed = std::min(speed, isBoosted ? 26 : fullSpeed);
  }
  if (speed > (dusk ? 2 : 5)) hero.Player->setScaleX(heading.sign);
  // Has to follow `capWithFever`, which may have raised the speed again.
  if (hero.bubbleForwardBoost) speed = std::min(speed, fullSpeed);

  hero.xMove = pointsPerSecond(heading.sign * speed, 3);
  if (hero.isOnGround() && heading.opposite == 0) walkAnimation(world);
}

void runOut(World& world, Heading heading) {
  Hero& hero = world.hero;
  const bool dusk = world.edition.dusk();
  float& speed = heading.speed;
  hero.speedRunning = false;
  hero.fieberMode = 0;
  if (hero.isAirborne() && !hero.swims() && !hero.rope.Schwingen) {
    // In the air the run loses one unit in three frames, so he keeps more of his momentum than on
    // the ground.
    pacing.airRunOut = (pacing.airRunOut + 1) % 3;
    if (pacing.airRunOut == 0) ++speed;
  } else {
    speed += lacksGrip(world) ? slipperyStep : dusk ? 0.35f : 1;
    speed = std::max(speed, hero.outfit.isSuperTib ? -10.0f : -25.0f);
  }
  speed = std::min(speed, 0.0f);
  // `speed` is zero or negative here, so the minus sign keeps him sliding the way he ran.
  hero.xMove = pointsPerSecond(-heading.sign * speed, dusk && heading.opposite > 0 ? 3 : 10);
  if (hero.isOnGround()) walkAnimation(world);
}

// A direction still held goes straight on as a run of speed 10; right wins if both are held.
// Clearing the opposite counter lets `accelerate` add speed at once.
void endWallKick(Hero& hero) {
  hero.walljumpDelay = 0;
  if (!hero.rightState && !hero.leftState) return;
  const Heading held = hero.rightState ? Heading::rightOf(hero) : Heading::leftOf(hero);
  held.speed = 10;
  held.opposite = 0;
}

}  // namespace

void Beschleunigen(World& world) {
  Hero& hero = world.hero;
  if (hero.isDead || (world.edition.dusk() && hero.walljumpDelay != 0)) return;
  if (hero.right > 0) {
    accelerate(world, Heading::rightOf(hero));
  } else if (hero.left > 0) {
    accelerate(world, Heading::leftOf(hero));
  }
}

void Rutschen(World& world) {
  Hero& hero = world.hero;
  // A delay of 3 takes two frames to reach 1; the third ends the kick and skips the run-out.
  if (hero.walljumpDelay == 1) return endWallKick(hero);
  if (hero.walljumpDelay > 0) --hero.walljumpDelay;
  if (hero.right < 0) {
    runOut(world, Heading::rightOf(hero));
  } else if (hero.left < 0) {
    runOut(world, Heading::leftOf(hero));
  }
}

}  // namespace tib
