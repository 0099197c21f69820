/*
 * Ties block tiles to the sprites that show them. The two are matched by position alone, so
 * breaking or vanishing must change both the tile and the sprite.
 */
#include "game/level/world/Blocks.h"

#include "game/level/effects/Debris.h"
#include "game/level/state/Level.h"
#include "platform/base/Numbers.h"

namespace tib {

bool isStoneTile(Gid tile) { return isOneOf(tile, gid::stone, gid::damagedStone, gid::vanishingBlock); }

bool isItemBlockTile(Gid tile) { return isOneOf(tile, gid::itemBlock, gid::randomBlock); }

bool standsIn(const World& world, const CCSprite& block, Cell cell, Gid tile) {
  const Point place = world.terrain.blockPosition(cell, tile);
  // x can be compared exactly only because blocks are placed by the same `blockPosition`.
  return block.position().x == place.x && truncated(block.position().y) == truncated(place.y);
}

CCSprite* findBlock(const World& world, Cell cell, Gid tile) {
  for (CCSprite& block : world.objects.animationArray) {
    if (block.visible() && isOneOf(block.Type, prop::stone, prop::itemBlock) &&
        standsIn(world, block, cell, tile))
      return &block;
  }
  return nullptr;
}

void smashBlock(Level& level, CCSprite& block, Cell cell) {
  level.terrain.itemLayer.remove(cell);
  destroyEnemiethroughWall(level, block);
  block.setVisible(false);
  startStoneeffekt(level, block.position(), truncated(block.help), block.itemVar, truncated(block.Type));
  // Parking the block comes last, as the steps above still need its place.
  shiftBy(block, {90000, 0});
}

void vanishBlock(const World& world, CCSprite& block, Cell cell) {
  // Only the opacity changes, so the sprite still counts as visible.
  block.setOpacity(0);
  block.goldtopf = 180;
  world.terrain.itemLayer.set(cell, 0);
}

}  // namespace tib
