/*
 * Makes a scene as large as the director's logical window, giving up when the base node's `init`
 * fails.
 */
#include "engine/core/nodes/CCScene.h"

#include "engine/core/director/CCDirector.h"

namespace tib {

bool CCScene::init() {
  if (!CCNode::init()) return false;
  coverWindow(*this);
  return true;
}

void coverWindow(CCNode& node) {
  node.setIgnoreAnchorPointForPosition(true);
  node.setAnchorPoint({0.5, 0.5});
  node.setContentSize(CCDirector::sharedDirector()->winSize());
}

}  // namespace tib
