#pragma once

#include <array>

#include "game/level/state/ObjectList.h"

namespace tib {

class CCSpriteBatchNode;
class gameDecoration;
class gameWater;

/// Everything in a level but the hero and the tiles. Kinds.h has the codes of each list.
struct Objects {
  // In the level layer's space: whatever scrolls the map must shift these too.
  ObjectList<> itemArray;    ///< Enemies, hazards, cannons and puffs.
  ObjectList<> movingArray;  ///< Platforms and fences.
  ObjectList<> shootArray;
  ObjectList<> portalArray;
  ObjectList<CCNode> waterBackArray;

  // On the map.
  ObjectList<> animationArray;    ///< Pickups, blocks and animated scenery.
  ObjectList<> stoneEffektArray;  ///< Debris.
  ObjectList<> ropePointArray;
  ObjectList<> dailyChallengeTilesArray;
  ObjectList<gameWater> waterArray;
  ObjectList<gameDecoration> BushArray;

  Ref<CCSprite> Rainbow;
  Ref<CCSprite> EndRainbow;
  Ref<CCSprite> GuardianArm;

  int specialRocketLevel = -1;  ///< In a rocket level, counts towards the next wave.
  int miniGameTime = 0;         ///< Frames left.
  /// `specialTileA` to `specialTileD`: whether each colour's switch is on.
  std::array<bool, 4> specialTile = {};

  /// Moves the enemies, platforms, water bodies and portals, as when the map has moved by `offset`.
  void shiftWithMap(Point offset) const {
    for (CCSprite& item : itemArray) shiftBy(item, offset);
    for (CCSprite& platform : movingArray) shiftBy(platform, offset);
    for (CCNode& body : waterBackArray) shiftBy(body, offset);
    for (CCSprite& portal : portalArray) shiftBy(portal, offset);
  }
};

/// The sprite batches. Those that an edition lacks are null.
struct Batches {
  Ref<CCSpriteBatchNode> Playersheet;
  Ref<CCSpriteBatchNode> TannenzapfenSheet;  ///< The pine cone.
  Ref<CCSpriteBatchNode> Coinsheet;
  Ref<CCSpriteBatchNode> worldBatch;
  Ref<CCSpriteBatchNode> enemyBatch;
  Ref<CCSpriteBatchNode> assetsBatch;
  Ref<CCSpriteBatchNode> assetsBatchT;
  Ref<CCSpriteBatchNode> Wassersheet;  ///< Edition 1's water.
  Ref<CCSpriteBatchNode> Candlesheet;
  Ref<CCSpriteBatchNode> waterBatch;
};

}  // namespace tib
