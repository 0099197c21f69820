/*
 * Turns a platform about a pivot, either as one of several sharing a circle or alone, and draws
 * the chain that ties it there. `becomeRotating` decodes a kind number into radius, platform
 * number and start phase, and `setChains` then places the platform and its links, so it has to
 * come second. From then on `stepCircle` advances the two phases, moves the platform by the
 * velocity they give and reports that motion through `Step`. `Move` holds the radius in tiles
 * throughout.
 */
#include "game/common/Nodes.h"
#include "game/level/objects/gamePlatform.h"
#include "game/level/state/Kinds.h"
#include "game/level/state/ObjectList.h"
#include "platform/base/Log.h"

// No sine is taken. Each axis has a phase that falls steadily and jumps back, and the speed along that
// axis is the phase; with the two a quarter turn apart the track is nearly a circle.

namespace tib {
namespace {

constexpr float phasePerTile = 80;
constexpr const char* rollingBall[] = {"rockEnemyRound.png", "rockEnemyRound_2.png", "rockEnemyRound_3.png",
                                       "rockEnemyRound_2.png"};

// The jump keeps the speed continuous, because phase and direction change sign together. With
// radius 2 the phase falls from 160 to about -160, and -160 * 1 becomes 160 * -1. One fall is half
// a turn, so the direction is back to its first value after two.
void wrapPhase(float& phase, int& direction, float lowest, float radius) {
  if (phase >= lowest) return;
  phase = phasePerTile * radius;
  direction = -direction;
}

}  // namespace

// The offsets in `kind` come off in a fixed order, flail first and then waiting, because the later
// tests compare what is left. A remainder of 32 below `single` means platform 3 with a radius of 2
// tiles. `waitRotation` is true for a platform that turns at once; one that starts with false is
// set going by `stepDip`.
void gamePlatform::becomeRotating(int kind) {
  logProgress("waitRotation {}", kind);
  morgenStern = kind > platformKind::flail;
  if (morgenStern) kind -= platformKind::flail;
  waitRotation = kind <= platformKind::waiting;
  if (!waitRotation) kind -= platformKind::waiting;
  if (morgenStern || !waitRotation) logProgress("waitRotation");

  // The ball rolls by swapping whole textures, so it cannot be a frame of a sheet.
  const bool hasLaterArt = _edition.dusk() || _edition.is(2);
  morgenStern ? initWithFile(rollingBall[0])
              : initWithSpriteFrameName(hasLaterArt ? "Platform1a.png" : "Platform1.png");
  Type = platform::rotating;
  Move = static_cast<float>(kind % 10);
  help = 1;
  platformNumber = kind < platformKind::single ? kind / 10 : 1;
  setStartPhase(kind);
}

// Sets one phase to its extreme and leaves the other alone, which has to be 0 for the two to be a
// quarter turn apart. From `single` upwards the tens choose the side, so `single` + 20 gives code
// 2; a code outside 1 to 3 falls back to the right.
void gamePlatform::setStartPhase(int kind) {
  StartSide side = platformNumber == 1 ? StartSide::left : StartSide::none;
  if (kind >= platformKind::single) {
    const int code = (kind - platformKind::single) / 10;
    side = OnePlatformDirection = code >= 1 && code <= 3 ? static_cast<StartSide>(code) : StartSide::right;
  }

  const float full = phasePerTile * Move;
  if (side == StartSide::left) {
    rotationHelpY = full;
    rotationHelpDirectionX = -1;
  } else if (side == StartSide::below) {
    rotationHelpX = -full;
    rotationHelpDirectionY = -1;
  } else if (side == StartSide::above) {
    rotationHelpX = full;
  } else if (side == StartSide::right) {
    rotationHelpY = -full;
  } else if (platformNumber == 2) {
    rotationHelpY = full;
    rotationHelpDirectionY = -1;
  } else {
    rotationHelpX = -full;
    rotationHelpDirectionX = -1;
  }
}

// `vector` runs from the pivot to the platform. From the third platform on it is measured here
// instead: the pivot is taken before the platform is raised by its radius and, for the later ones,
// moved along the circle.
void gamePlatform::setChains(int count, Point vector) {
  const Size size = contentSize();
  rise(-size.height / 2);
  if (platformNumber >= 3) {
    const Point pivot = position() - Point(0, _edition.dusk() ? 5 * tileFactor : 0);
    rise(Move * tileSize + 0.75 * size.height);
    // A full turn takes 320 * `Move` preview steps, so 212 is about two thirds of a turn and 1060
    // is three turns and nearly a third. Platforms 3, 4 and 5 therefore end up about a third of a
    // turn apart.
    if (platformNumber > 3) previewCircle(static_cast<int>((platformNumber == 5 ? 212 : 1060) * Move));
    vector = position() - pivot;
  }
  chainCount = count;

  const double radius = static_cast<float>(count) * tileSize;
  if (OnePlatformDirection != StartSide::none) logProgress("resete startposi;");
  // The corrections suit a vector measured for a start at the left. With radius r, (-r, 0) becomes
  // (0, -r) for below, (0, r) for above and (r, 0) for right.
  if (OnePlatformDirection == StartSide::below) vector += {radius, -radius};
  if (OnePlatformDirection == StartSide::above) vector += {radius, radius};
  if (OnePlatformDirection == StartSide::right) vector.x += 2 * radius;

  const int links = count >= 1 && count <= 4 ? count : 5;
  const bool isShort = links <= 2;
  const double lift = isShort ? 3.5 * tileFactor : size.height / (links + 1) - 2.5 * tileFactor;
  // Dividing by `links` + 1 spaces the links evenly and leaves both ends free: three links sit at
  // 1/4, 2/4 and 3/4 of the way to the pivot.
  for (int k = 1; k <= links; ++k) hangLink(k, size.centre() - vector * k / (links + 1) + Point(0, lift));
  if (isShort) {
    // A short chain gets a hidden third link near the pivot. `stepCircle` moves it back by the
    // whole motion, so it stays there while the platform turns.
    hangLink(3, size.centre() - vector + Point(-1, 2.5) * tileFactor);
    Chain[2]->setVisible(false);
  }
}

void gamePlatform::hangLink(int number, Point position) {
  Chain[number - 1] = place(*this, fileSprite("BallnChain_chainPart.png"), position, -10);
}

// Dividing by `Move` cancels the radius in the largest phase, 80 * `Move`, so the top speed is the
// same on every circle and wider ones take longer. `Move` must not be 0.
Point gamePlatform::circleVelocity() const {
  const auto along = [&](int direction, float phase) {
    return static_cast<float>(direction) / Move * 0.5 * tileFactor * (phase / (2 * tileSize)) * tileFactor;
  };
  return {along(rotationHelpDirectionX, rotationHelpX), along(rotationHelpDirectionY, rotationHelpY)};
}

// Spreads the platforms of one pivot over their circle before play begins.
void gamePlatform::previewCircle(int steps) {
  const auto advance = [&](float& phase, int& direction) {
    // Zero is skipped, so one fall has exactly 160 * `Move` steps, on which the step counts in
    // `setChains` rely.
    if (--phase == 0) --phase;
    wrapPhase(phase, direction, -phasePerTile * Move, Move);
  };
  for (int i = 0; i < steps; ++i) {
    advance(rotationHelpY, rotationHelpDirectionY);
    advance(rotationHelpX, rotationHelpDirectionX);
    shiftBy(*this, circleVelocity());
  }
}

void gamePlatform::stepCircle(Step& step) {
  if (!waitRotation) return;
  constexpr double pace = 1.4;
  const auto advance = [&](float& phase, int& direction) {
    phase = static_cast<float>(phase - pace);
    // The phase drops by 1.4 a call here and wraps a little earlier than in the preview. With
    // `Move` 2 it goes from 160 to below -152 in 223 calls, which is half a turn.
    wrapPhase(phase, direction, -76 * Move, Move);
  };
  advance(rotationHelpY, rotationHelpDirectionY);
  advance(rotationHelpX, rotationHelpDirectionX);
  step.motion = circleVelocity() * pace;
  shiftBy(*this, step.motion);

  // The links are children, so they move back by their share to leave the pivot's end in place.
  for (int k = 1; k <= std::ssize(Chain); ++k) {
    // With three links the first moves back by 1/4 of the motion, the second by 2/4 and the third
    // by 3/4. The cap at `chainCount` + 1 keeps a link beyond the chain from moving back by more
    // than the whole.
    if (Chain[k - 1]) shiftBy(*Chain[k - 1], -step.motion * std::min(k, chainCount + 1) / (chainCount + 1));
  }
}

void gamePlatform::stepFlailImage() {
  animationVariable = (animationVariable + 1) % 29;
  // The picture changes at 7, 14, 21 and 28, giving indices 0 to 3. Zero is also a multiple of 7
  // but would give index -1, so it is left out.
  if (animationVariable != 0 && animationVariable % 7 == 0)
    showTexture(*this, rollingBall[animationVariable / 7 - 1]);
}

}  // namespace tib
