#pragma once

#include <cmath>

#include "game/level/state/SlopeTiles.h"
#include "game/level/state/World.h"

// What every moving object of the world has in common. Pictures face left, so a negative `scaleX` faces
// right.

namespace tib {

/// Far outside every level, where the culling leaves an object hidden.
inline constexpr Point parkingPlace{50000, 2000};

inline bool facesLeft(const CCNode& node) { return node.scaleX() > 0; }

/// Keeps the size.
inline void faceLeft(CCNode& node, bool left) {
  node.setScaleX(std::abs(node.scaleX()) * (left ? 1.0f : -1.0f));
}

inline void turnBy(CCNode& node, double degrees) {
  node.setRotation(static_cast<float>(node.rotation() + degrees));
}

/// The bottom middle of a sprite's picture, when its anchor lies on the middle line: where it stands.
inline Point footOf(const CCNode& node) {
  return node.position() - Point(0, node.anchorPointInPoints().y * std::abs(node.scaleY()));
}

inline double degreesOf(Point way) { return std::atan2(way.y, way.x) * 180 / M_PI; }

inline void hideChild(CCNode& node, int tag) {
  if (CCNode* child = node.getChildByTag(tag)) child->setVisible(false);
}

/// The cell under a probe, which stands on whole points of the level layer.
inline Cell probeCell(const World& world, Point probe) {
  return world.terrain.cellAt({std::floor(probe.x), std::floor(probe.y)});
}

inline Gid probeGid(const World& world, Point probe) {
  return world.terrain.itemLayer.at(probeCell(world, probe));
}

/// Solid tiles and ledges, which stop platforms and shots.
inline bool isBarrier(const World& world, Gid tile) { return world.terrain.carries(tile); }

/// The slope that a tile lies under, for enemies and shots. Edition 1 lacks one of those tiles.
inline const SlopeShape* slopeAbove(const World& world, Gid tile) {
  constexpr Gid laterTile = 130;
  return tile == laterTile && world.edition.is(1) ? nullptr : slopeAbove(tile);
}

}  // namespace tib
