/*
 * Moves a walking enemy one step at a time by the tiles probed around it. probeFeet gathers the
 * tiles below and above the walker, and walk takes that Footing and picks one course: along a
 * slope, down in a fall, or level and settled on the ground. turnAtWalls works apart from this and
 * reverses a walker whose side meets a wall.
 */
#include "game/level/world/Walker.h"

#include "game/common/Sounds.h"

namespace tib {
namespace {

void tiltTowards(CCSprite& walker, double rise) {
  const bool isSteep = std::abs(rise) == 1;
  const float side = rise > 0 ? 1 : -1;
  const float limit = isSteep ? 45 : 25;
  // Multiplying by side folds both directions into one, so the limits can stay positive: rise -0.5
  // at rotation -10 gives tilt 10, then 13, which is written back as -13.
  float tilt = side * walker.rotation();
  if (isSteep) {
    if (tilt < limit) tilt += 3;
  } else {
    // Steps of 3 would swing about the limit for ever, so a tilt within 2 of it settles: 27.5 goes
    // to 24.5, then to 25.
    tilt = std::abs(tilt - limit) <= 2 ? limit : tilt + (tilt < limit ? 3.0f : -3.0f);
  }
  walker.setRotation(side * tilt);
}

}  // namespace

// Walkers turn at the first two later ledges in edition 1 too, where nothing else heeds them; the last one
// is no wall there (edition 1's maps lose it as they load).
bool isWall(const World& world, Gid tile) {
  return isBarrier(world, tile) || (tile >= gid::firstLateLedge && tile < gid::lastLateLedge);
}

WallProbe probeWalls(const World& world, const CCSprite& walker, double inset) {
  const Point reach(world.ts() / 2 - inset * world.tf(), 0);
  const Gid left = probeGid(world, walker.position() - reach);
  const Gid right = probeGid(world, walker.position() + reach);
  const bool isOnSlope = riseToTheLeft(world, probeGid(world, walker.position())) != 0;
  return {(isWall(world, left) || isWall(world, right)) && !isOnSlope, world.terrain.gidCollision(left),
          world.terrain.gidCollision(right)};
}

void turnRound(CCSprite& walker) {
  walker.Move = -walker.Move;
  faceLeft(walker, !facesLeft(walker));
  stepForward(walker);
}

void turnAtWalls(const World& world, CCSprite& walker, double inset) {
  if (probeWalls(world, walker, inset).isBlocked) turnRound(walker);
}

Footing probeFeet(World& world, const CCSprite& walker, double inset) {
  const Point reach(world.ts() / 2 - inset * world.tf(), 0);
  const Point below = walker.position() - Point(0, 5 * world.tf());
  Probes& cells = world.hero.probes;
  // These slots belong to the hero's probes, and each call overwrites what they held.
  cells.pos1 = probeCell(world, below + reach);
  cells.pos3 = probeCell(world, below - reach);
  cells.pos4 = probeCell(world, below);

  const TileLayer& tiles = world.terrain.itemLayer;
  return {tiles.at(cells.pos3), tiles.at(cells.pos1), tiles.at(cells.pos4),
          probeGid(world, walker.position() + Point(0, 24 * world.tf()))};
}

double riseToTheLeft(const World& world, Gid tile) {
  const SlopeShape* slope = slopeOf(tile) ? slopeOf(tile) : slopeAbove(world, tile);
  return slope ? -slope->gradient : 0;
}

bool followSlope(const World& world, CCSprite& walker, const Footing& footing, bool atFullSpeed) {
  const double rise = riseToTheLeft(world, footing.centre);
  if (rise == 0) return false;
  const double pace = atFullSpeed ? 1 : std::abs(rise) == 1 ? 0.7 : 0.8;
  // With rise 0.5, Move 2 and pace 0.8 the walker shifts by (-1.6, 0.8). A negative Move flips
  // both signs, so the same slope leads down to the right.
  shiftBy(walker, Point(-1, rise) * walker.Move * pace);
  if (walker.Type != kind::endEnemy && !world.edition.dusk()) tiltTowards(walker, rise);
  return true;
}

void relaxTilt(CCSprite& walker) {
  const float tilt = walker.rotation();
  walker.setRotation(tilt > 2 ? tilt - 3 : tilt < -2 ? tilt + 3 : 0);
}

void stepAndFall(const World& world, CCSprite& walker) {
  constexpr int neverFalls = -1;
  stepForward(walker, walker.help == neverFalls ? 0 : -4.51 * world.tf());
}

double snapToGround(const World& world, CCSprite& walker, double restingLine) {
  const double tiles = (walker.position().y - world.terrain.scroll().y) / world.ts();
  // At 10.4 tiles the fraction 0.4 less 0.17 leaves 0.23 of a tile to sink. Below the resting line
  // the result is negative and lifts the walker.
  const double height = world.ts() * (tiles - std::trunc(tiles) - restingLine);
  shiftBy(walker, {0, -height});
  if (world.edition.dusk() && std::abs(height) >= 0.05 * world.layout.iPadFactor) playEffect("Land.caf");
  return height;
}

void walk(const World& world, CCSprite& walker, const Footing& footing) {
  if (followSlope(world, walker, footing)) return;
  relaxTilt(walker);
  // This stands after the slope, so a walker with opacity 0 still follows slopes but neither steps
  // nor falls elsewhere.
  if (walker.opacity() == 0) return;
  if (!footing.isOnGround(world)) return stepAndFall(world, walker);
  stepForward(walker);
  snapToGround(world, walker);
}

}  // namespace tib
