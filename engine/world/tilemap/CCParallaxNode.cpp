/*
 * Keeps a ratio and an offset for each child and, when the node's summed position has changed
 * since the last visit, places the children anew before drawing.
 */
#include "engine/world/tilemap/CCParallaxNode.h"

namespace tib {

void CCParallaxNode::addChild(CCNode* child, int64_t z, Point parallaxRatio, Point positionOffset) {
  if (!child || child->parent()) return;
  _parallaxArray.push_back({parallaxRatio, positionOffset, child});
  child->setPosition(Point(position().x * parallaxRatio.x, position().y * parallaxRatio.y) + positionOffset);
  CCNode::addChild(child, z, child->tag());
}

void CCParallaxNode::removeChild(CCNode* child, bool cleanup) {
  std::erase_if(_parallaxArray, [child](const CGPointObject& record) { return record.child == child; });
  CCNode::removeChild(child, cleanup);
}

void CCParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
  _parallaxArray.clear();
  CCNode::removeAllChildrenWithCleanup(cleanup);
}

Point CCParallaxNode::absolutePosition_() const {
  Point sum;
  for (const CCNode* node = this; node; node = node->parent()) sum += node->position();
  return sum;
}

void CCParallaxNode::visit() {
  if (const Point own = absolutePosition_(); own != _lastPosition) {
    for (const auto& [ratio, offset, child] : _parallaxArray) {
      // The node's own position is subtracted because drawing adds it again. With the node at x =
      // 100, ratio 0.25 and no offset, the child is set to 25 − 100 = −75 and so appears at 25.
      const Point place = Point(own.x * ratio.x, own.y * ratio.y) - own + offset;
      child->setPosition({static_cast<float>(place.x), static_cast<float>(place.y)});
    }
    _lastPosition = own;
  }
  CCNode::visit();
}

}  // namespace tib
