#pragma once

#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"

namespace tib {

/// The surface of a sloped "Items" tile, in tiles. Each shape is in the tile set twice.
struct SlopeShape {
  Gid tiles[2];
  double leftHeight;
  double gradient;

  double heightAt(double x) const { return leftHeight + gradient * x; }
};

inline constexpr SlopeShape slopeShapes[] = {{{101, 131}, 0, 1},   {{97, 100}, 1, -1},
                                             {{28, 111}, 0, 0.5},  {{29, 112}, 0.5, 0.5},
                                             {{64, 109}, 1, -0.5}, {{65, 110}, 0.5, -0.5}};

/// Null for a tile that is no slope.
inline const SlopeShape* slopeOf(Gid tile) {
  for (const SlopeShape& shape : slopeShapes) {
    if (isOneOf(tile, shape.tiles[0], shape.tiles[1])) return &shape;
  }
  return nullptr;
}

/// The slope under which this tile is drawn. That is one row earlier in the tile set.
inline const SlopeShape* slopeAbove(Gid tile) {
  constexpr Gid tileSetRow = 18;
  return tile > tileSetRow ? slopeOf(tile - tileSetRow) : nullptr;
}

}  // namespace tib
