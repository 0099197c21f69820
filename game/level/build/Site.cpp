/*
 * Creates sprites for the visited cell and enters them in the level's lists; a sprite from make is
 * in no list and on no node until one of the add methods takes it.
 */
#include "game/level/build/Site.h"

#include "engine/core/nodes/CCLayer.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"

namespace tib {

CCSprite* Site::make(std::string_view frame, int type, Point position) const {
  CCSprite* sprite = frameSprite(frame);
  sprite->Type = static_cast<float>(type);
  sprite->setPosition(position);
  sprite->setTag(tag);
  return sprite;
}

void Site::addItem(CCSprite* sprite, int64_t z) const {
  level.objects.itemArray.addObject(sprite);
  level.layer.addChild(sprite, z);
}

void Site::addBatchedItem(CCSprite* sprite, int64_t z) const {
  level.objects.itemArray.addObject(sprite);
  // A batch node draws its children from one texture, so the sprite's frame must come from that
  // sheet.
  level.batches.enemyBatch->addChild(sprite, z);
}

void Site::addProp(CCSprite* sprite, int64_t z) const {
  level.objects.animationArray.addObject(sprite);
  terrain.Level_1->addChild(sprite, z);
}

}  // namespace tib
