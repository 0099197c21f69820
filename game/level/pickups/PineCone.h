/*
 * Cuts a one-tile square from the shared sheet's texture to make a pine cone, and marks it as a
 * prop when it can be picked up.
 */
#pragma once

#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "game/level/state/World.h"

namespace tib {

inline CCSprite* pineConeSprite(const World& world) {
  return CCSprite::spriteWithTexture(world.batches.TannenzapfenSheet->texture(),
                                     {0, 0, world.ts(), world.ts()});
}

inline CCSprite* pineConePickup(const World& world) {
  CCSprite* cone = pineConeSprite(world);
  cone->Type = prop::pineCone;
  return cone;
}

}  // namespace tib
