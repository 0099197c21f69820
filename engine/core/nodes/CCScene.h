#pragma once

#include "engine/core/nodes/CCNode.h"

namespace tib {

/// The root of what the director draws. It covers the logical window.
class CCScene : public CCNode {
public:
  static CCScene* node() { return create<CCScene>(); }
  bool init() override;
};

/// Gives `node` the logical window's size, with the anchor in the middle but the position at the corner.
void coverWindow(CCNode& node);

}  // namespace tib
