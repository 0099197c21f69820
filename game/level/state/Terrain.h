#pragma once

#include "game/common/Edition.h"
#include "game/level/state/Gids.h"
#include "game/level/state/SolidTiles.h"
#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"

namespace tib {

class CCSprite;
class CCTMXLayer;
class CCTMXTiledMap;

/// A column, and a row counted from the top. Either may lie outside the map.
struct Cell {
  int x = 0;
  int y = 0;

  bool operator==(const Cell&) const = default;
  Cell offset(int columns, int rows) const { return {x + columns, y + rows}; }
  Cell left() const { return offset(-1, 0); }
  Cell right() const { return offset(1, 0); }
  Cell above() const { return offset(0, -1); }
  Cell below() const { return offset(0, 1); }
};

/// A layer that the map may lack. Outside it, or without it, cells are empty and edits do nothing.
struct TileLayer {
  Ref<CCTMXLayer> node;

  Gid at(Cell cell) const;
  void set(Cell cell, Gid gid) const;
  void remove(Cell cell) const;
  /// Null for an empty cell.
  CCSprite* tileAt(Cell cell) const;
};

/// The tile map. Its node's position is the scroll: a point of the level layer is a point of the map plus it.
struct Terrain {
  Ref<CCTMXTiledMap> Level_1;
  TileLayer itemLayer;    ///< "Items"
  TileLayer dekoLayer;    ///< "Info"
  TileLayer bridgeLayer;  ///< "Waterbridge"
  TileLayer BonusLayer;
  TileLayer Back1Layer;
  TileLayer Back2Layer;
  TileLayer Back3Layer;
  TileLayer dailyChallengeDekoLayer;

  float tileSize = 0;
  int columns = 0;
  int rows = 0;
  float Breite = 0;  ///< The last column.
  float Height = 0;  ///< The last row that collides; the one below it is outside.
  bool TowerLevel = false;

  /// The solid tiles and the ledges of that edition.
  void useSolidTilesOf(Edition edition);
  /// Whether an "Items" tile is solid.
  bool gidCollision(Gid gid) const { return gid < std::size(_solid) && _solid[gid]; }
  bool isSolid(Cell cell) const { return gidCollision(itemLayer.at(cell)); }
  /// Whether an "Items" tile is a ledge: it carries the hero from above only, but stops platforms and shots
  /// and turns walkers. The later ledges are not ledges in edition 1.
  bool isLedge(Gid gid) const { return solid::isLedge(_hasLateLedges, gid); }
  /// Solid or a ledge: what the hero lands on, and what stops platforms and shots.
  bool carries(Gid gid) const { return gidCollision(gid) || isLedge(gid); }

  Point scroll() const;
  /// The cell that holds a point of the level layer.
  Cell cellAt(Point inLayer) const;
  /// On the map.
  Point centreOf(Cell cell) const;
  /// Where the object of a block tile stands on the map. Construction and every search use this one rule.
  Point blockPosition(Cell cell, Gid gid) const;

private:
  bool _solid[256] = {};
  bool _hasLateLedges = false;
};

}  // namespace tib
