#include "engine/render/menus/CCMenuItem.h"

namespace tib {

MenuAction::MenuAction(Object* target, Selector selector) : _name(selector.name()) {
  _block = [target, selector](CCMenuItem* sender) {
    const Ref<Object> held = target;
    selector.perform(held, sender);
  };
}

CCMenuItem* CCMenuItem::itemWithTarget(Object* target, Selector selector) {
  return TIB_CREATE(CCMenuItem, initWithTarget(target, selector));
}

CCMenuItem* CCMenuItem::itemWithBlock(MenuAction block) {
  return TIB_CREATE(CCMenuItem, initWithBlock(std::move(block)));
}

bool CCMenuItem::initWithBlock(MenuAction block) {
  if (!CCNodeRGBA::init()) return false;
  _block = std::move(block);
  setAnchorPoint({0.5, 0.5});
  return true;
}

void CCMenuItem::setContentSize(Size size) {
  CCNodeRGBA::setContentSize(size);
  _activeArea = {{}, size};
}

void CCMenuItem::cleanup() {
  // What the block captured may be the last owner of this item, so it goes after everything else.
  const MenuAction released = _releaseBlockAtCleanup ? std::exchange(_block, {}) : MenuAction();
  CCNodeRGBA::cleanup();
}

void CCMenuItem::activate() {
  if (!_isEnabled) return;
  // The action may replace itself, or remove this item.
  const Ref<CCMenuItem> held = this;
  const MenuAction block = _block;
  block.perform(this);
}

void CCMenuItem::cascadeColorAndOpacity() {
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
}

}  // namespace tib
