/*
 * A shot is stopped by a barrier at a point just below or just above it, or by being inside a
 * slope. It is then hidden, and the stone or item block it met is broken for points. The answer is
 * true only where a vanishing block was still faint, and `moveShot` then lets the shot fly on.
 */
#include "game/common/Sounds.h"
#include "game/level/effects/Score.h"
#include "game/level/state/Level.h"
#include "game/level/world/Blocks.h"
#include "game/level/world/Body.h"
#include "game/level/world/Shots.h"

namespace tib {
namespace {

constexpr int stonePoints = 50;
constexpr int itemBlockPoints = 200;

bool isTree(Gid tile) { return isOneOf(tile, gid::trunk, 81, 98, 99, 134, 135); }

// In duskvale a shot passes in front of the slopes that have scenery behind them.
bool isBackground(const World& world, Cell cell, Gid tile) {
  const Terrain& terrain = world.terrain;
  return world.edition.dusk() && isOneOf(tile, 28, 29, 44, 46, 64, 65, 83, 100, 101, 118, 119) &&
         (terrain.Back2Layer.at(cell) != 0 || terrain.Back3Layer.at(cell) != 0);
}

bool isInsideSlope(const World& world, Point position) {
  const Cell cell = probeCell(world, position);
  const Gid tile = world.terrain.itemLayer.at(cell);
  if (isBackground(world, cell, tile)) return false;
  const Point tiles = (position - world.terrain.scroll()) / world.ts();
  // Where in its cell the shot is, from 0 to 1 on both axes. If the slope is 0.4 high there, a
  // shot at 0.3 is inside and one at 0.5 is not.
  const Point inCell = tiles - Point(std::floor(tiles.x), std::floor(tiles.y));
  const SlopeShape* slope = slopeOf(tile);
  // A tile that is no slope itself counts as inside if it belongs under one.
  return slope ? inCell.y < slope->heightAt(inCell.x) : slopeAbove(world, tile) != nullptr;
}

/// The cells just below and just above a shot.
struct Edges {
  Cell cells[2];
  Gid tiles[2];

  bool touch(auto&& test) const { return test(tiles[0]) || test(tiles[1]); }

  /// The lower one's first.
  std::pair<CCSprite*, Cell> block(const World& world, Gid tile) const {
    if (CCSprite* below = findBlock(world, cells[0], tile)) return {below, cells[0]};
    return {findBlock(world, cells[1], tile), cells[1]};
  }
};

Edges probeEdges(const World& world, Point position) {
  const Cell below = probeCell(world, position - Point(0, 7 * world.tf()));
  // In duskvale the upper point is more than twice as far away, so a shot there meets a ceiling
  // earlier.
  const Cell above = probeCell(world, position + Point(0, (world.edition.dusk() ? 16 : 7) * world.tf()));
  return {{below, above}, {world.terrain.itemLayer.at(below), world.terrain.itemLayer.at(above)}};
}

/// Answers whether it was a vanishing block that had not fully come back.
bool hitStone(Level& level, const Edges& edges) {
  const auto [stone, cell] = edges.block(level, gid::stone);
  if (!stone) return false;
  if (edges.touch([](Gid tile) { return tile == gid::vanishingBlock; })) {
    // Read before the block is made to vanish again, so that the answer tells of the moment of the
    // hit.
    const bool wasFaint = stone->opacity() < 255;
    vanishBlock(level, *stone, cell);
    return wasFaint;
  }
  Punkte(level, stonePoints, false);
  smashBlock(level, *stone, cell);
  return false;
}

void hitItemBlock(Level& level, const Edges& edges) {
  const auto [block, cell] = edges.block(level, gid::itemBlock);
  // A door and a colour's outline are item blocks too, but do not break.
  if (!block || !isItemBlockTile(level.terrain.itemLayer.at(cell))) return;
  Punkte(level, itemBlockPoints, false);
  smashBlock(level, *block, cell);
}

}  // namespace

bool hitTerrain(Level& level, CCSprite& shot) {
  // The tiles are read once, before anything breaks, so the choice of sound still knows what was
  // hit.
  const Edges edges = probeEdges(level, shot.position());
  const bool passesLedges = level.edition.dusk() && shot.goldtopf == 0;
  const auto stops = [&](Gid tile) {
    return isBarrier(level, tile) && !(passesLedges && tile == gid::ledge);
  };
  if (!edges.touch(stops) && !isInsideSlope(level, shot.position())) return false;

  shot.setVisible(false);
  shot.slopy = false;
  const bool passes = edges.touch(isStoneTile) && hitStone(level, edges);
  playEffect(edges.touch(isTree) ? "ShootTree.caf" : "ShootWall.caf");
  // Not an alternative to the stone: a shot between a stone and an item block breaks both, for 50
  // and 200 points.
  if (edges.touch(isItemBlockTile)) hitItemBlock(level, edges);
  return passes;
}

}  // namespace tib
