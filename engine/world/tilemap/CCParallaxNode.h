#pragma once

#include <vector>

#include "engine/core/nodes/CCNode.h"

namespace tib {

/// How one child of a parallax node follows it.
struct CGPointObject {
  /// 1 moves with the node, 0 stands still on the screen.
  Point ratio;
  Point offset;
  Ref<CCNode> child;
};

/// Moves each child by its own share of the node's movement, so that far layers scroll more slowly.
class CCParallaxNode : public CCNode {
public:
  static CCParallaxNode* node() { return create<CCParallaxNode>(); }

  using CCNode::addChild;
  using CCNode::removeChild;
  /// The only way to add a child: the forms without a ratio do nothing.
  void addChild(CCNode* child, int64_t z, Point parallaxRatio, Point positionOffset);
  void addChild(CCNode*, int64_t, int64_t) override {}
  void removeChild(CCNode* child, bool cleanup) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  void visit() override;

  const std::vector<CGPointObject>& parallaxArray() const { return _parallaxArray; }
  void setParallaxArray(std::vector<CGPointObject> records) { _parallaxArray = std::move(records); }

private:
  Point absolutePosition_() const;

  std::vector<CGPointObject> _parallaxArray;
  Point _lastPosition{-100, -100};
};

}  // namespace tib
