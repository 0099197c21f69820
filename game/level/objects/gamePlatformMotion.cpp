/*
 * Moves a platform by one frame according to its type and answers how far it carries whoever
 * stands on it. `updatePlatform` picks one step method, adds the landing dip on top, and returns
 * the motion gathered in `Step` unless `carries` is false. The fields `help`, `Move` and
 * `fliegtRunter` change meaning with the type: a countdown, an opacity, a depth or a speed.
 * Pickups that ride a path or a circle are moved by the same call.
 */
#include <algorithm>
#include <cmath>

#include "game/level/objects/gamePlatform.h"
#include "game/level/state/Kinds.h"
#include "game/level/state/ObjectList.h"

namespace tib {

// The answer is a motion or, for a floating platform whose time is up, one of the marks
// `lilyBreaks` and `woodBreaks`, so the caller has to tell them apart. Once stepped on, `help`
// stays 1 and `Move` keeps counting down even if the hero leaves.
Point gamePlatform::updatePlatform(bool onPlatform, bool blocked) {
  if (Type == platform::floating && (onPlatform || help == 1)) {
    help = 1;
    if (--Move != 0) return {};
    return seeRose ? lilyBreaks : woodBreaks;
  }
  if (morgenStern) stepFlailImage();

  Step step{onPlatform, {}};
  const bool hasBegunToFall = onPlatform || !isOneOf(help, -30, 30, 0);
  if (isOneOf(Type, platform::rotating, prop::circlingCoin)) {
    stepCircle(step);
  } else if (Type == platform::fading) {
    stepFading();
  } else if (Type == platform::falling && hasBegunToFall && !blocked && !aufPfad) {
    stepFalling(step);
  } else if (isOneOf(Type, platform::sinking, platform::sinkingLily)) {
    stepSinking(step, blocked);
  } else if (Type == platform::path || aufPfad) {
    stepPath(step);
  }
  if (geldandetCounter != 0) stepDip(step);
  return step.carries ? step.motion : Point();
}

// `help` swings far beyond the range of an opacity, which gives the rests at both ends.
void gamePlatform::stepFading() {
  if (!visible()) return;
  help += Move == 0 ? 6 : -6;
  if (help >= 800) Move = 1;
  if (help <= -600) Move = 0;
  if (help <= 255) setOpacity(lowByte(std::max(help, 0.0f)));
}

// With `help` at 0, or outside dusk, it drops at a steady rate. Otherwise `help` counts towards 1
// or -1 and stays there, and `fallFaster` takes over. The shake belongs to negative counts, and
// its turns of 3, -6 and 3 degrees add up to none.
void gamePlatform::stepFalling(Step& step) {
  if (!_edition.dusk() || help == 0) {
    const bool isTutorials = _edition.is(1) && startedMove;
    rise((isTutorials ? -3 : -2) * tileFactor);
    step.motion = {0, (isTutorials ? 5 : 2) * tileFactor};
    return;
  }

  if (help == -15 || help == -7) setRotation(rotation() + 3);
  if (help == -11) setRotation(rotation() - 6);
  if (std::abs(help) == 1) return fallFaster(step);
  fliegtRunter = 0.1f;
  help += help > 0 ? -1 : 1;
}

// Speed grows by 0.03 a call up to 1 and by 0.08 after that. From 0.1 it takes some 80 calls to
// pass 5, where the platform stops carrying.
void gamePlatform::fallFaster(Step& step) {
  fliegtRunter = static_cast<float>(fliegtRunter + 0.03);
  if (fliegtRunter > 1) fliegtRunter = static_cast<float>(fliegtRunter + 0.05);
  rise(-tileFactor * fliegtRunter);
  if (fliegtRunter > 5) step.carries = false;
}

// `help` counts down while it sinks, and so remembers how far it has to rise.
void gamePlatform::stepSinking(Step& step, bool blocked) {
  const bool isLily = _edition.dusk() && Type == platform::sinkingLily;
  if (step.carries) {
    if (blocked) return;
    const bool isHeavy = _edition.dusk() && !isLily;
    const double depth = (isLily ? 0.3 : isHeavy ? 2.5 : 2) * tileFactor;
    rise(-depth);
    step.motion = {0, depth};
    // One unit of `help` stands for the same distance down and up, which brings the platform back
    // to its rest height. After 40 heavy calls it is 100 `tileFactor` down with `help` at -50, and
    // 50 units at 2 each lift it by 100.
    help -= isHeavy ? 1.25f : 1;
  } else if (help < 0) {
    // The speed is a 25th of what is left, so the platform slows as it nears the top and `help`
    // cannot pass 0. Below -36.25 the cap of 1.45 applies.
    const float speed = std::min(-help / 25, 1.45f);
    rise((isLily ? 0.3 : 2) * tileFactor * speed);
    help += speed;
  } else {
    help = 0;
  }
}

// An index outside the list answers the zero point, the same value that marks the end of a path,
// so callers need one test for both.
Point gamePlatform::pathPoint(int index) const {
  return index >= 0 && index < std::ssize(allPositions) ? allPositions[index] : Point();
}

// Walks from point to point in `sloped` calls each, with `durchgang` counting them. The first ride
// sets `startedMove`, after which the platform goes on without a rider.
void gamePlatform::stepPath(Step& step) {
  if (step.carries) startedMove = true;
  if (!startedMove || allPositions[1] == Point()) return;

  if (durchgang >= sloped - 1) {
    advanceOnPath();
  } else {
    ++durchgang;
  }
  const Point stride =
      (pathPoint(currentPosition) - pathPoint(currentPosition + (forwards ? -1 : 1))) / sloped;
  if (durchgang == 0) {
    sloped = stride.x == 0 || stride.y == 0 ? tileSize / tileFactor : 30;
    if (aufPfad && hasAnEnd)
      sloped = static_cast<float>(std::trunc(sloped / (8.0 - 2.3 * speedVerlangsamen)));
  }

  if (moveEnded) {
    // The float 0.1 of an end mark is a little more than the double.
    if (fliegtRunter > 0.1) fallFaster(step);
    return;
  }
  shiftBy(*this, stride);
  if (stride.y != 0 && forwards && currentPosition != 0) geldandetCounter = 0;
  step.motion = stride;
}

void gamePlatform::advanceOnPath() {
  durchgang = 0;
  if (currentPosition == 0) forwards = true;
  currentPosition += forwards ? 1 : -1;
  // Index 0 is exempt because the first point may itself be zero. With points 0 to 2 filled,
  // stepping to 3 finds the end, and taking off 2 makes point 1 the next target on the way back
  // from 2.
  if (currentPosition != 0 && pathPoint(currentPosition) == Point()) {
    if (hasAnEnd) moveEnded = true;
    forwards = false;
    currentPosition -= 2;
  }
  if (currentPosition >= gesamtStellen - 4 && !moveEnded) ++speedVerlangsamen;
}

// Down for ten frames and up for ten. The chain follows less and less towards its pivot.
void gamePlatform::stepDip(Step& step) {
  waitRotation = true;
  const double dip = geldandetCounter / 11.0 * tileFactor;
  rise(dip);
  for (size_t i = 0; i < Chain.size(); ++i) {
    if (Chain[i]) shiftBy(*Chain[i], {0, -dip * (0.5 + 0.1 * static_cast<double>(i))});
  }
  if (geldandetCounter > 0) {
    --geldandetCounter;
  } else if (++geldandetCounter == 0) {
    geldandetCounter = 10;
  }
  step.motion.y += dip;
}

}  // namespace tib
