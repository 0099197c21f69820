/*
 * Moves fireballs and leaping fish by one frame per call. `stepJumper` lowers `help` and passes it
 * on as the phase, from which the step, rotation, opacity and sounds all follow. Over a whole
 * flight the vertical steps cancel out but the sideways ones add up, so a slanted fireball has to
 * be taken back to its start. Every change made at one phase, such as the turn at the top, needs
 * its counterpart at a later one, or the ball would drift from cycle to cycle.
 */
#include "game/common/Sounds.h"
#include "game/level/objects/gameWater.h"
#include "game/level/world/Body.h"
#include "game/level/world/Steps.h"
#include "platform/base/Numbers.h"

// Fireballs and leaping fish. `help` counts down through a rest, the flight and another rest; in flight it is
// also the upward speed, so the way down undoes the way up.

namespace tib {
namespace {

/// It flies while the phase is nearer to 0 than this.
constexpr int takeOff = 80;
// Phases 79 down to −79, with 0 between them: 159 steps.
constexpr int flightFrames = 2 * takeOff - 1;
constexpr int cycleStart = 125;
/// Duskvale's fireball shows on the lava's surface while the phase is further from 0 than this.
constexpr int fireLinePhase = 90;

/// `goldtopf` as the direction of the arc: 0 straight up, 1 to the right, −1 to the left.
double sideOf(const CCSprite& jumper) { return jumper.goldtopf == 0 ? 0 : jumper.goldtopf == 1 ? 1 : -1; }

// With a slowness of 15, phase 60 gives 4 up for 1 sideways and phase −60 gives 4 down, both times
// `Move` and `tf()`.
Point flightStep(const World& world, const CCSprite& jumper, int phase, double slowness) {
  return Point(sideOf(jumper), phase / slowness) * jumper.Move * world.tf();
}

float rotationOnArc(const World& world, const CCSprite& jumper, int phase, double atRest) {
  // With `atRest` 270, an angle of 20 gives 250 and so becomes 430, while −20 gives 290 and stays.
  const double rotation = atRest - degreesOf(-flightStep(world, jumper, phase, 15));
  return static_cast<float>(rotation <= atRest ? rotation + 180 : rotation);
}

// Starts from the absolute scale, so repeated calls neither flip it back nor change its size.
void setUpright(CCSprite& ball, bool upright) {
  ball.setScaleY(std::abs(ball.scaleY()) * (upright ? 1.0f : -1.0f));
}

/// Undoes the turn at the top of the leap.
void turnUpAgain(const World& world, CCSprite& ball) {
  setUpright(ball, true);
  if (sideOf(ball) == 0) shiftBy(ball, {0, -world.ts()});
}

// Takes back the sideways part of all flight steps at once; a straight ball does not move.
void returnToStart(const World& world, CCSprite& ball) {
  shiftBy(ball, {-flightFrames * sideOf(ball) * ball.Move * world.tf(), 0});
}

void showOnFireLine(const World& world, CCSprite& ball, int phase) {
  if (std::abs(phase) < fireLinePhase) return;
  // Full from 115 outwards and 0 at 90: phase 100 gives 10 / 25 of 255, which is 102.
  ball.setOpacity(lowByte(std::min(255.0, (std::abs(phase) - fireLinePhase) / 25.0 * 255)));
  if (phase < 0) ball.setRotation(0);

  const double depth = ball.taubenVar * double{world.ts()};
  const Point toSurface(0.25 * depth * sideOf(ball), 6.5 * world.tf() + depth);
  // Both moves fall on phases with opacity 0, so the jump is not seen, and the second undoes
  // `toSurface` before the next flight.
  if (phase == -fireLinePhase) {
    returnToStart(world, ball);
    shiftBy(ball, toSurface);
  } else if (phase == fireLinePhase) {
    shiftBy(ball, -toSurface);
    turnUpAgain(world, ball);
  }
}

void stepFireball(const World& world, CCSprite& ball, int phase) {
  const bool dusk = world.edition.dusk();
  const bool isStraight = sideOf(ball) == 0;
  if (std::abs(phase) < takeOff) {
    ball.setOpacity(255);
    if (!isStraight) ball.setRotation(rotationOnArc(world, ball, phase, 270));
    shiftBy(ball, flightStep(world, ball, phase, isStraight ? 12 : 15));
  }
  if (phase == 0) {
    setUpright(ball, false);
    if (isStraight) shiftBy(ball, {0, world.ts()});
    if (isStraight && dusk) ball.setRotation(1.5f);
  }
  if (phase == -cycleStart) {
    ball.help = cycleStart;
    // Duskvale has done both by now, in `showOnFireLine`; a second time would shift the ball.
    if (!dusk) {
      turnUpAgain(world, ball);
      returnToStart(world, ball);
    }
  }
  // One frame before the first flight step and one after the last.
  if (std::abs(phase) == takeOff) playEffect(phase > 0 ? "FireBallOut.caf" : "FireBallIn.caf");
  if (dusk) showOnFireLine(world, ball, phase);
}

void splash(const World& world, const CCSprite& fish, double force) {
  const double x =
      fish.position().x - (sideOf(fish) == 0 ? 5 : 12) * world.layout.iPadFactor - world.terrain.scroll().x;
  for (gameWater& water : world.objects.waterArray) {
    // Only water that has the fish strictly between its ends splashes.
    const double along = x - water.position().x;
    if (along > 0 && along < water.weite())
      water.makeSplashAt(static_cast<float>(std::trunc(along)), force * world.tf());
  }
}

void restUnderWater(CCSprite& fish, int phase) {
  if (sideOf(fish) == 0) fish.setRotation(90);
  // Phases 124 to 111 add 14 times 15, which takes the resting 50 to 260, capped at 255.
  if (phase > 110) fish.setOpacity(lowByte(std::min(fish.opacity() + 15, 255)));
  if (phase > 0) return;
  // Falls from 255 to 60 in steps of 15 and then stays at 50.
  fish.setOpacity(lowByte(fish.opacity() <= 64 ? 50 : fish.opacity() - 15));
  if (sideOf(fish) != 0) turnBy(fish, 1.4);
}

void leap(const World& world, CCSprite& fish, int phase) {
  constexpr int leavesWater = 67, entersWater = -62;
  fish.setOpacity(255);
  // Two splashes in the same frame on the way out, one downward on the way in.
  for (int i = 0; i < 2 && phase == leavesWater; ++i) splash(world, fish, 90);
  if (phase == entersWater) splash(world, fish, -90);

  const bool isStraight = sideOf(fish) == 0;
  if (!isStraight) {
    fish.setRotation(phase > 0 ? rotationOnArc(world, fish, phase, 360)
                               : rotationOnArc(world, fish, phase, 270) - 90);
  } else if (phase > 0 && phase % 15 != 0) {
    // Seven frames each way cancel out, so a full run of 15 leaves the rotation as it was.
    turnBy(fish, phase % 15 <= 7 ? -0.5 : 0.5);
  }
  shiftBy(fish, flightStep(world, fish, phase, isStraight ? 17 : 25));
}

void stepLeapingFish(const World& world, CCSprite& fish, int phase) {
  constexpr int cycleEnd = -185;
  std::abs(phase) < takeOff ? leap(world, fish, phase) : restUnderWater(fish, phase);
  if (phase == cycleEnd) fish.help = cycleStart;
  if (std::abs(phase) == takeOff) playEffect(phase > 0 ? "sharkUp.caf" : "sharkDown.caf");
}

}  // namespace

void stepJumper(World& world, CCSprite& jumper) {
  const int phase = truncated(--jumper.help);
  jumper.slopy ? stepLeapingFish(world, jumper, phase) : stepFireball(world, jumper, phase);
}

}  // namespace tib
