/*
 * Plays the standing animation one frame per call, and does nothing while the hero is dead, moving
 * or off the ground. `standAnimation` holds the place in the sequence, and `idleAniTwo` keeps the
 * chosen sequence until `breathe` has run through it and clears both.
 */
#include <cmath>
#include <span>

#include "game/level/hero/Pose.h"
#include "game/level/hero/Run.h"
#include "game/level/state/World.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

/// `idleAniTwo`.
constexpr int unchosen = 0;
constexpr int plainIdle = 1;
constexpr int longIdle = 2;

/// The `Zustand` of each stage, there and back.
constexpr int plainStages[] = {1, 2, 3, 40, 41, 40, 3, 2};
constexpr int longStages[] = {33, 34, 35, 36, 37, 38, 39, 38, 37, 36, 35, 34};
constexpr float stageFrames = 7;

void blinkNowAndThen(World& world) {
  float& frames = world.hero.standAnimation;
  const int stage = frames <= 100 ? 0 : frames <= 104 ? 1 : 2;
  frames = stage == 2 ? 0 : frames + 1;
  takePose(world, pose::firstLongIdle + stage);
}

void breathe(World& world) {
  Hero& hero = world.hero;
  const bool isLong = hero.idleAniTwo == longIdle;
  const std::span<const int> stages = isLong ? std::span<const int>(longStages) : plainStages;
  // Counts 1 to 7 give stage 0 and 8 to 14 give stage 1. The `max` catches 0, and the −0.25 that
  // edition 2 leaves after a restart.
  const int stage = std::max(truncated(std::ceil(hero.standAnimation / stageFrames)) - 1, 0);
  if (stage < std::ssize(stages)) {
    ++hero.standAnimation;
    takePose(world, stages[stage]);
  } else {
    hero.standAnimation = 0;
    hero.idleAniTwo = unchosen;
  }
  if (!world.edition.is(2)) return;

  // Edition 2 has only three pictures, and shows them longer.
  if (stage == 2 && hero.standAnimation >= 20) hero.standAnimation = 50;
  // The count so gains only 0.75 a call. The jump to 50 lands in stage 7, which shows picture 2
  // again before the restart.
  hero.standAnimation -= 0.25f;
}

}  // namespace

void standIdle(World& world) {
  Hero& hero = world.hero;
  if (hero.isDead || !hero.isAtRest() || !hero.isOnGround() || hero.schraegRutsch || hero.bubbleForwardBoost)
    return;
  if (hero.idleAniTwo == unchosen)
    hero.idleAniTwo = randomBelow(12) == 0 && !world.edition.is(2) ? longIdle : plainIdle;
  world.edition.hasHeroFrames() ? breathe(world) : blinkNowAndThen(world);
}

}  // namespace tib
