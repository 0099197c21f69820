/*
 * Moves the wheel frame by frame and derives the pointer's tilt from where the wheel stands among
 * its pegs. `brake` turns nothing itself; it sets the flag and the modifier that later calls of
 * `step` act on. A speed of zero means rest, but `step` replaces it with a slow creep while a peg
 * touches the pointer.
 */
#include "game/popups/WheelSpin.h"

#include <cstdlib>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

// Speeds are degrees a frame.
constexpr double spinUp = 1.04;
// From 0.05, growing by 4 percent a frame, this is reached after about 103 frames.
constexpr float fullSpeed = 2.75f;
constexpr double deceleration = 0.0079;
constexpr float runOn = -0.001f;
constexpr float creep = 0.07f;
constexpr int percentWithoutRunOn = 4;

// A peg meets the pointer this far before its segment begins, pushes it for some degrees, and lets it go.
constexpr double pegLead = 5.5;
constexpr int lastPushingDegree = 9;
constexpr int lastSnappingDegree = 12;

}  // namespace

bool WheelSpin::step() {
  // Once cleared it stays cleared, so braking below full speed does not start the wheel speeding
  // up again.
  wheelRotationStart = wheelRotationStart && wheelRotation < fullSpeed;
  if (wheelRotationStart) wheelRotation = static_cast<float>(wheelRotation * spinUp);

  angle += wheelRotation;
  if (angle > 360) angle -= 360;
  if (angle < 0) angle += 360;

  if (stopRotation && !isAtRest()) {
    wheelRotation = static_cast<float>(wheelRotation - (wheelModFactor + deceleration));
  }
  if (wheelRotation < 0) wheelRotation = 0;

  // At an angle of 40, 45.5 is cut to 45 and leaves 0: the peg at 45 has just met the pointer.
  const int pastPeg = static_cast<int>(angle + pegLead) % segmentDegrees;
  if (pastPeg <= lastPushingDegree) {
    pointerAngle = static_cast<float>(-6 * pastPeg);
    // Turns a stopped wheel backwards, off the peg it was pushing against; past the peg, the
    // branch below creeps forwards instead.
    if (isAtRest()) wheelRotation = -creep;
    return false;
  }
  if (pastPeg <= lastSnappingDegree) {
    // Degrees 10, 11 and 12 give -20, -4 and 12: the pointer springs back and a little beyond
    // upright.
    pointerAngle = static_cast<float>(16 * (pastPeg - lastPushingDegree) - 36);
    if (isAtRest()) wheelRotation = creep;
    // Hands out the click once for a peg; the mark returns when the pointer is clear.
    return std::exchange(makeASound, false);
  }
  pointerAngle = 0;
  makeASound = true;
  return false;
}

void WheelSpin::brake() {
  logProgress("wheelRad.rotation Start {:f}", angle);
  logProgress("wheelModFactor {:f}", (angle - 22) / segmentDegrees);
  stopRotation = true;
  const int offset = static_cast<int>(angle - 22);
  // Goes on for angles from 0 to just under 67 and from 202 to just under 247.
  if (std::abs(offset) > 44 && (offset < 180 || offset > 224)) return;
  logProgress("zu hoher Betrag");
  if (randomBelow(100) < percentWithoutRunOn) return;
  // Lowers the deceleration from 0.0079 to 0.0069, so that from full speed the wheel runs about
  // 399 frames instead of 348.
  wheelModFactor = runOn;
  logProgress("einfach zu hoch");
}

}  // namespace tib
