/*
 * Converts between points and map cells and gives the layers their null handling. Points count y
 * upwards and cells count rows downwards, so each conversion flips y with `rows`. A layer without
 * a node reads as 0 and ignores edits.
 */
#include "game/level/state/Terrain.h"

#include <cmath>
#include <span>

#include "engine/world/tilemap/CCTMXLayer.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/level/state/Kinds.h"
#include "platform/base/Numbers.h"

namespace tib {
namespace {

Point asPoint(Cell cell) { return Point(cell.x, cell.y); }

}  // namespace

Gid TileLayer::at(Cell cell) const { return node ? node->tileGIDAt(asPoint(cell)) : 0; }

void TileLayer::set(Cell cell, Gid gid) const {
  if (node) node->setTileGID(gid, asPoint(cell));
}

void TileLayer::remove(Cell cell) const {
  if (node) node->removeTileAt(asPoint(cell));
}

CCSprite* TileLayer::tileAt(Cell cell) const { return node ? node->tileAt(asPoint(cell)) : nullptr; }

// Entries are only added and none is cleared, so this expects a table that no other edition has
// filled.
void Terrain::useSolidTilesOf(Edition edition) {
  const auto add = [&](std::span<const Gid> gids) {
    for (const Gid gid : gids) _solid[gid] = true;
  };
  add(solid::everywhere);
  if (edition.hasSlopes()) add(solid::afterFirstEdition);
  if (edition.dusk()) add(solid::inDuskvale);
  _hasLateLedges = !edition.is(1);
}

Point Terrain::scroll() const { return Level_1->position(); }

Cell Terrain::cellAt(Point inLayer) const {
  // Parked objects lie so far out that a neighbouring cell's number would overflow.
  constexpr double far = 1e6;
  const Point inTiles = (inLayer - scroll()) / tileSize;
  // Floor, not plain truncation, keeps a point just left of the map in column -1 and not 0. With
  // 32-point tiles, 20 rows and no scroll, (70, 610) gives column 2 and row floor(20 - 19.06) = 0.
  return {truncated(std::floor(std::clamp(inTiles.x, -far, far))),
          truncated(std::floor(std::clamp(rows - inTiles.y, -far, far)))};
}

Point Terrain::centreOf(Cell cell) const { return Point(cell.x + 0.5, rows - cell.y - 0.5) * tileSize; }

Point Terrain::blockPosition(Cell cell, Gid gid) const {
  const bool isStone = isOneOf(gid, gid::stone, gid::damagedStone, gid::vanishingBlock);
  return centreOf(cell) + Point(0, isStone ? 0.15 * tileSize : 0);
}

}  // namespace tib
