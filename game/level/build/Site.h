#pragma once

#include <string_view>

#include "game/level/state/Level.h"

namespace tib {

/// The cell that construction is visiting, with what the walk has counted so far.
struct Site {
  explicit Site(Level& level) : level(level), terrain(level.terrain), edition(level.edition) {}

  Level& level;
  Terrain& terrain;
  const Edition edition;

  Cell cell;
  /// As they were when the visit began.
  Gid info = 0;
  Gid item = 0;
  Gid bridge = 0;

  int tag = 0;  ///< Grows by one with every cell.
  int zones = 0;
  int pots = 0;
  int addLetter = 0;
  bool BonusLayerEnabled = false;

  float ts() const { return level.ts(); }
  float tf() const { return level.tf(); }
  bool dusk() const { return edition.dusk(); }
  uint32_t look() const { return level.run.levelType; }
  int performance() const { return level.layout.Performance; }

  Gid infoAt(int dx, int dy) const { return terrain.dekoLayer.at(cell.offset(dx, dy)); }
  Gid itemAt(int dx, int dy) const { return terrain.itemLayer.at(cell.offset(dx, dy)); }
  Gid bridgeAt(int dx, int dy) const { return terrain.bridgeLayer.at(cell.offset(dx, dy)); }
  /// Whether three cells of terrain lie along the side in that direction.
  bool isWalled(int dx, int dy) const {
    return itemAt(dx, dy) && itemAt(dx + dy, dy + dx) && itemAt(dx - dy, dy - dx);
  }

  /// The point `dx` and `dy` tiles right of and above the cell's top left corner, on the map. During the
  /// walk the map stands one tile to the left, so for a child of the level layer the middle is (−0.5, −0.5).
  Point at(double dx, double dy) const { return Point(cell.x + dx, terrain.rows - cell.y + dy) * ts(); }
  Point centre() const { return terrain.centreOf(cell); }

  /// A sprite of this kind, with the cell's tag.
  CCSprite* make(std::string_view frame, int type, Point position) const;
  /// Each adds the sprite to its list, and to the node that draws it.
  void addItem(CCSprite* item, int64_t z) const;
  void addBatchedItem(CCSprite* item, int64_t z) const;
  void addProp(CCSprite* prop, int64_t z) const;
};

}  // namespace tib
