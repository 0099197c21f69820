/*
 * Checks that a parallax node places its children anew when it or an ancestor has moved.
 */
#include "engine/world/tilemap/CCParallaxNode.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

using Parallax = EngineTest;

TEST_F(Parallax, ChildrenFollowAShareOfTheMovementOfAllAncestors) {
  CCParallaxNode* node = add(CCParallaxNode::node());
  CCNode* far = CCNode::node();
  CCNode* removed = CCNode::node();
  node->addChild(far, 0, {0.5, 0}, {10, 0});
  node->addChild(removed, 0, {0, 0}, {1, 1});
  removed->removeFromParent();

  node->setPosition({-100, 0});
  scene()->setPosition({0, 30});
  runFrames();
  // The node moved by -100, so x is 100 - 100 * 0.5 + 10 = 60. With a ratio of 0, y cancels the
  // scene's 30 in full.
  EXPECT_EQ(far->position(), Point(60, -30));
  EXPECT_EQ(removed->position(), Point(1, 1));

  far->setPosition({7, 7});
  runFrames();
  EXPECT_EQ(far->position(), Point(7, 7)) << "nothing has moved";
}

}  // namespace
}  // namespace tib
