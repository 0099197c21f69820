/*
 * Wears down stones under the hero's feet and makes them whole again. Each stone sprite carries
 * its own countdown in `goldtopf`: `wearStones` lowers it, shows a crack at each step and at the
 * end takes the tile out of the item layer, so that he falls through. `restoreStones` puts back
 * the tile, the picture and the count.
 */
#include "game/level/hero/CrumblingStones.h"

#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/level/effects/Cycle.h"
#include "game/level/effects/Puffs.h"
#include "game/level/state/World.h"
#include "game/level/world/Blocks.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

constexpr Cycle stonePictures{"stone_normal_damaged_", 4, 2};
constexpr Cycle loosePieces{"stone_normal_damaged_pieces_", 4, 2};

/// Values of a stone's `goldtopf`, which counts down from `block::uncrumbled`.
constexpr int crackEvery = 30;
constexpr int wornThrough = 10;

bool isCrumbling(const CCSprite& object) {
  return object.Type == prop::stone && object.help == block::crumbling;
}

void crack(World& world, CCSprite& stone) {
  // The lower the count, the later the picture: 60 shows `frames - 2`, and 30 shows `frames - 1`.
  const int stage = stonePictures.frames - stone.goldtopf / crackEvery;
  stonePictures.show(stone, stage);
  playEffect("StoneLoosePart.caf");

  CCSprite* piece = frameSprite(loosePieces.frameName(stage));
  piece->setScale(1.1f);
  piece->Type = 1;
  place(*world.terrain.Level_1, piece, stone.position() + Point(randomBelow(20) - 10, 0));
  addDebris(world, piece, isOneOf(world.layout.Performance, 1, 2) ? 2.5 : 4);
}

}  // namespace

void wearStones(World& world, Cell underRight, Cell underLeft) {
  for (CCSprite& stone : world.objects.animationArray) {
    if (!isCrumbling(stone) || !stone.visible() || stone.opacity() == 0) continue;
    for (const Cell cell : {underRight, underLeft}) {
      if (!standsIn(world, stone, cell, gid::damagedStone)) continue;
      // Counts once for each foot. At 10 the tile goes, and the hidden sprite is skipped from then
      // on.
      if (--stone.goldtopf == wornThrough) {
        world.terrain.itemLayer.remove(cell);
        stone.setVisible(false);
        stone.setOpacity(0);
      } else if (stone.goldtopf % crackEvery == 0) {
        // Ends the whole call, so at most one stone cracks in a frame.
        return crack(world, stone);
      }
    }
  }
}

void restoreStones(World& world) {
  for (CCSprite& stone : world.objects.animationArray) {
    if (!isCrumbling(stone) || stone.goldtopf == block::uncrumbled) continue;
    // A stone does not move, and its speed fields hold its cell.
    const Cell cell{truncated(stone.xSpeed), truncated(stone.ySpeed)};
    if (!standsIn(world, stone, cell, gid::damagedStone)) continue;

    // Opacity 0 marks a stone whose tile was taken out. One that is merely cracked still has it.
    if (stone.opacity() == 0) world.terrain.itemLayer.set(cell, gid::damagedStone);
    stone.goldtopf = block::uncrumbled;
    stone.setVisible(true);
    stone.setOpacity(255);
    stonePictures.show(stone, 0);
  }
}

}  // namespace tib
