#pragma once

#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/render/textures/CCTextureAtlas.h"
#include "engine/render/textures/CCTextureCache.h"
#include "tests/support/EngineTest.h"

namespace tib {

/// The engine on a device where a point is a pixel, with "white.png" of 256 by 256.
class SpriteFixture : public EngineTest {
protected:
  SpriteFixture() : EngineTest({.device = "phone-small"}) {}

  void SetUp() override {
    EngineTest::SetUp();
    writeResource("white.png", solidImage(256, 256, {255, 255, 255, 255}));
  }

  /// 20 points wide.
  static CCSprite* square(ccColor3B color = ccWHITE, Point position = {}) {
    CCSprite* sprite = CCSprite::spriteWithFile("white.png", {0, 0, 20, 20});
    sprite->setColor(color);
    sprite->setPosition(position);
    return sprite;
  }

  unsigned long drawsInAFrame() {
    const unsigned long before = ccNumberOfDraws;
    runFrames();
    return ccNumberOfDraws - before;
  }
};

}  // namespace tib
