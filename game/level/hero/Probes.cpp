/*
 * Samples the tiles around the hero and reacts to a ceiling. `placeProbes` turns his position into
 * cells, and the ice, map and ceiling checks read those stored cells, so it has to run again after
 * he moves. `tilesUnderStance` is the exception and measures afresh.
 */
#include "game/level/hero/Probes.h"

#include "game/level/hero/Pose.h"
#include "game/level/world/Body.h"

namespace tib {
namespace {

Cell probeAt(const World& world, double dx, double dy) {
  return probeCell(world, world.hero.position() + Point(dx, dy));
}

bool isSmall(const World& world) { return world.hero.outfit.isKidTib && !world.edition.dusk(); }

double headHeight(const World& world) {
  const double ts = world.ts();
  if (isSmall(world)) return world.edition.is(3) ? 2 * ts : 1.57 * ts;
  if (world.edition.is(1)) return 52 * world.layout.iPadFactor;
  if (world.edition.is(2)) return 1.8 * ts;
  if (world.edition.dusk()) return (world.hero.swims() ? 1.35 : 1.85) * ts;
  return 2 * ts;
}

}  // namespace

void placeProbes(World& world) {
  const double side = world.ts() / 2;
  // The feet are set in from his sides, so he does not stand on a tile that he barely overlaps.
  // With a tile of 27 and a `tf` of 1 they are 13.5 − 5 = 8.5 from his middle.
  const double foot = side - (world.edition.is(1) && !isSmall(world) ? 4 : 5) * world.tf();
  const double head = headHeight(world);
  const double hip = world.ts() - 4 * world.tf();
  world.hero.probes = {.pos1 = probeAt(world, foot, 0),
                       .pos3 = probeAt(world, -foot, 0),
                       .pos2 = probeAt(world, foot, head),
                       .pos4 = probeAt(world, -foot, head),
                       .pos6 = probeAt(world, 0, head),
                       .pos7 = probeAt(world, -side, hip),
                       .pos8 = probeAt(world, side, hip)};
}

// The head is in the feet's columns and above their row, so the feet decide.
bool areProbesOnMap(const World& world) {
  const Probes& probes = world.hero.probes;
  return probes.pos3.x >= 0 && probes.pos1.x <= truncated(world.terrain.Breite) &&
         probes.pos1.y <= truncated(world.terrain.Height);
}

// One foot over an ice mark is enough.
bool isOnIce(const World& world) {
  const Probes& probes = world.hero.probes;
  const TileLayer& marks = world.terrain.dekoLayer;
  return marks.at(probes.pos1.below()) == mark::ice || marks.at(probes.pos3.below()) == mark::ice;
}

std::array<Gid, 2> tilesUnderStance(const World& world) {
  const auto under = [&](double dx) {
    return world.terrain.itemLayer.at(probeAt(world, dx * world.layout.iPadFactor, 0).below());
  };
  return {under(5), under(-5)};
}

Gid meetCeiling(World& world) {
  Hero& hero = world.hero;
  const Terrain& terrain = world.terrain;
  Probes& probes = hero.probes;
  // Rows count downwards from 0, so above the map they are negative. Such corners are moved to row
  // 0, which keeps the lookups on the map, and `isBlocked` then ignores that row.
  for (Cell* corner : {&probes.pos1, &probes.pos2, &probes.pos3, &probes.pos4})
    corner->y = std::max(corner->y, 0);
  if (hero.bubbleForwardBoost) return 0;

  // The middle comes first: a hit there stops him, while a corner alone shifts him 3 points to the
  // other side so that he can rise past the edge.
  if (terrain.isSolid(probes.pos6)) return terrain.itemLayer.at(probes.pos6);
  const auto isBlocked = [&](Cell corner) { return corner.y > 0 && terrain.isSolid(corner); };
  if (isBlocked(probes.pos2)) {
    shiftBy(*hero.Player, {-3 * world.tf(), 0});
  } else if (isBlocked(probes.pos4)) {
    shiftBy(*hero.Player, {3 * world.tf(), 0});
  }
  return 0;
}

// `isJumping` stays set: the arc finds its speed spent, and ends in its usual way.
void bumpHead(World& world) {
  Hero& hero = world.hero;
  // The next `Jump` takes this below 0 and so calls `reachApex`. Clearing `pressJump` further down
  // matters as well, because `holdJump` would otherwise add speed again.
  hero.jumpspeed = 0;
  hero.isFalling = true;
  hero.fallspeed = world.edition.dusk() && hero.swims() ? -0.5f : -2;
  hero.yMove = 0;
  hero.pressJump = false;
  if (!hero.swims() && !hero.rope.Schwingen) takePose(world, pose::falling);
}

}  // namespace tib
