/*
 * Updates a plain sprite and a CCPhysicsSprite in the same batch and checks that only the plain
 * one comes out clean.
 */
#include "engine/render/sprites/CCPhysicsSprite.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

class PhysicsSprite : public EngineTest {};

TEST_F(PhysicsSprite, StaysDirtyAfterItsBatchHasPlacedIt) {
  writeResource("dot.png", solidImage(8, 8, {255, 255, 255, 255}));
  CCSpriteBatchNode* batch = CCSpriteBatchNode::batchNodeWithFile("dot.png");
  CCSprite* plain = CCSprite::spriteWithFile("dot.png");
  CCSprite* simulated = TIB_CREATE(CCPhysicsSprite, initWithFile("dot.png"));
  for (CCSprite* sprite : {plain, simulated}) {
    batch->addChild(sprite);
    // Called directly, so no frame has to run. The plain sprite is the control: it shows that this
    // call does clear the flag.
    sprite->updateTransform();
  }
  EXPECT_FALSE(plain->dirty());
  EXPECT_TRUE(simulated->dirty());
}

}  // namespace
}  // namespace tib
