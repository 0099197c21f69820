#pragma once

#include "engine/core/actions/Storyboard.h"
#include "engine/core/math/PointMath.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "game/common/Nodes.h"

// The moves of which the menu's page changes are made. All are relative, so that the opposite move brings a
// node back exactly.

namespace tib::menu {

inline Point design(double x, double y) { return designPointToScreen({x, y}); }

/// At a design point, usually outside the window.
inline CCMenuItemSprite* buttonAt(double x, double y, std::string_view frame, Object* target,
                                  Selector action) {
  CCMenuItemSprite* button = frameButton(frame, target, action);
  button->setPosition(design(x, y));
  return button;
}

/// By design units.
inline void slide(CCNode& node, double wait, double x, double y, double seconds = 0.45) {
  node.runAction(sequence(delay(wait), moveBy(seconds, design(x, y))));
}

// By a whole window.
inline void slideLeft(CCNode& node, double wait) { slide(node, wait, -480, 0); }
inline void slideRight(CCNode& node, double wait) { slide(node, wait, 480, 0); }
inline void slideUp(CCNode& node, double wait) { slide(node, wait, 0, 320, 0.6); }
inline void slideDown(CCNode& node, double wait) { slide(node, wait, 0, -320, 0.6); }

inline void breathe(std::initializer_list<CCNode*> buttons) {
  for (CCNode* button : buttons) button->runAction(pulse(1.02f, 0.98f));
}

}  // namespace tib::menu
