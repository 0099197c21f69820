#include "game/common/Sounds.h"
#include "game/level/effects/Cycle.h"
#include "game/level/world/Steps.h"
#include "game/level/world/Walker.h"
#include "platform/base/Log.h"

// `help` counts through the rise, a fall of the same length, and the rest.

namespace tib {
namespace {

struct Hop {
  Cycle pictures;
  float riseFrames;
  float cycleEnd;
  /// Up to this count it is left to the hop where there is no ground.
  float lastInAir;
  /// It turns at a wall up to this count.
  float lastTurning;
  /// A foot on the ground ends a fall up to this count, and the rest begins at the next one.
  float lastFalling;
  float restAfterTouch;

  float fallEnd() const { return 2 * riseFrames; }
};

constexpr Hop toadHop{{"Toad_", 10}, 25, 110, 51, 49, 50, 52};
constexpr Hop spikeToadHop{{"SpikeToad_", 10}, 50, 250, 100, 98, 99, 101};

void reactToWall(const World& world, CCSprite& toad, const Hop& hop, const WallProbe& wall) {
  shiftBy(toad, {toad.Move, 0});
  logProgress("Frog Bug?");
  const bool isBehind = facesLeft(toad) ? wall.rightIsSolid : wall.leftIsSolid;
  if (isBehind) {
    shiftBy(toad, world.layout.scaled(facesLeft(toad) ? -2 : 2, 0));
    logProgress("{} Bug", facesLeft(toad) ? "Right" : "Left");
  }
  const bool isInAir = toad.help >= 1 && toad.help <= hop.lastTurning;
  if (!isInAir || (isBehind && toad.Type == kind::toad)) return;
  toad.Move = -toad.Move;
  faceLeft(toad, toad.Move > 0);
}

void rise(const World& world, CCSprite& toad, const Hop& hop, const Footing& footing) {
  const bool bumps = world.terrain.gidCollision(footing.head);
  stepForward(toad, bumps ? 0 : 4.0 * world.tf() * (1 - toad.help / hop.riseFrames));
  if (bumps && toad.help > 1) toad.help = hop.riseFrames;
  if (toad.help == 1) playEffect("FrogJumps.caf");
}

void fall(const World& world, CCSprite& toad, const Hop& hop, const Footing& footing) {
  if (!world.terrain.gidCollision(footing.centre)) {
    return stepForward(toad, -4.0 * world.tf() * (toad.help - hop.riseFrames) / hop.riseFrames);
  }
  shiftBy(toad, {-2 * toad.Move, 0});
  toad.help = hop.fallEnd() + 1;
  playEffect("FrogLands.caf");
  if (!world.edition.dusk()) return;
  toad.goldtopf = 1;
  toad.animationVar = 0;
}

void stepHop(const World& world, CCSprite& toad, const Hop& hop, const Footing& footing) {
  toad.help = toad.help == hop.cycleEnd ? 0 : toad.help + 1;
  if (world.edition.dusk() && toad.help == hop.fallEnd()) --toad.help;
  if (toad.help < hop.riseFrames) {
    rise(world, toad, hop, footing);
  } else if (toad.help < hop.fallEnd()) {
    fall(world, toad, hop, footing);
  }

  constexpr int leaping = 7, level = 8, landing = 9;
  const Cycle pictures = hop.pictures.laterIf(world.edition.dusk());
  if (toad.help == 0) pictures.show(toad, leaping);
  if (toad.help == hop.riseFrames - 4) pictures.show(toad, level);
  if (toad.help == hop.riseFrames + 4) pictures.show(toad, landing);
}

void settle(const World& world, CCSprite& toad, const Hop& hop) {
  // A fast fall ends deep in the ground's cell.
  if (snapToGround(world, toad) >= 10.5 * world.layout.iPadFactor) shiftBy(toad, {0, world.ts()});
  if (toad.help <= hop.lastFalling) toad.help = hop.restAfterTouch;
}

}  // namespace

void stepToad(World& world, CCSprite& toad) {
  const Hop& hop = toad.Type == kind::spikeToad ? spikeToadHop : toadHop;
  if (const WallProbe wall = probeWalls(world, toad); wall.isBlocked) reactToWall(world, toad, hop, wall);
  const Footing footing = probeFeet(world, toad);
  stepHop(world, toad, hop, footing);

  if (toad.opacity() == 0) return;
  if (!footing.isOnGround(world)) {
    if (toad.help > hop.lastInAir) stepAndFall(world, toad);
  } else if (toad.help >= hop.riseFrames) {
    settle(world, toad, hop);
  }
}

}  // namespace tib
