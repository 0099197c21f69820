#pragma once

#include "engine/render/sprites/CCSprite.h"

// Walking the tree below a batch node, which admits nothing but sprites.

namespace tib {

inline CCSprite& spriteChildAt(const CCNode& node, size_t index) {
  return *static_cast<CCSprite*>(node.childAt(index));
}

/// `visit` must not add or remove children.
void forEachSpriteChild(const CCNode& node, auto&& visit) {
  for (size_t i = 0, count = node.childCount(); i < count; ++i) visit(spriteChildAt(node, i));
}

}  // namespace tib
