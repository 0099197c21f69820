/*
 * Cycles through a list of items of which the current one alone is a child. Activating moves to
 * the next item and then performs the toggle's own action, not that of the item shown.
 */
#include "engine/render/menus/CCMenuItemToggle.h"

#include <algorithm>

namespace tib {

CCMenuItemToggle* CCMenuItemToggle::itemWithItems(const std::vector<CCMenuItem*>& items, MenuAction block) {
  return TIB_CREATE(CCMenuItemToggle, initWithItems(items, std::move(block)));
}

CCMenuItemToggle* CCMenuItemToggle::itemWithTarget(Object* target, Selector selector,
                                                   const std::vector<CCMenuItem*>& items) {
  return itemWithItems(items, {target, selector});
}

bool CCMenuItemToggle::initWithItems(const std::vector<CCMenuItem*>& items, MenuAction block) {
  if (!initWithBlock(std::move(block))) return false;
  setSubItems(items);
  // The list has to be there first, as the index is checked against it. An empty list leaves the
  // index at `SIZE_MAX` and shows nothing.
  setSelectedIndex(0);
  cascadeColorAndOpacity();
  return true;
}

void CCMenuItemToggle::setSubItems(const std::vector<CCMenuItem*>& items) {
  _subItems = std::vector<Ref<CCMenuItem>>(items.begin(), std::ranges::find(items, nullptr));
}

void CCMenuItemToggle::setSelectedIndex(size_t index) {
  if (index == _selectedIndex || index >= _subItems.size()) return;
  _selectedIndex = index;
  // The item stays in the list to be shown again, and a cleanup could release its block.
  removeChild(_currentItem, false);
  _currentItem = _subItems[index];
  addChild(_currentItem, 0);
  // The size comes first, since the centre is worked out from it.
  setContentSize(_currentItem->contentSize());
  _currentItem->setPosition(contentSize().centre());
}

CCMenuItem* CCMenuItemToggle::selectedItem() const {
  return _selectedIndex < _subItems.size() ? _subItems[_selectedIndex].get() : nullptr;
}

void CCMenuItemToggle::selected() {
  CCMenuItem::selected();
  if (CCMenuItem* item = selectedItem()) item->selected();
}

void CCMenuItemToggle::unselected() {
  CCMenuItem::unselected();
  if (CCMenuItem* item = selectedItem()) item->unselected();
}

void CCMenuItemToggle::activate() {
  // Of three items, index 2 leads to 3 % 3 = 0. The check for an empty list avoids a remainder by
  // zero.
  if (isEnabled() && !_subItems.empty()) setSelectedIndex((_selectedIndex + 1) % _subItems.size());
  CCMenuItem::activate();
}

void CCMenuItemToggle::setIsEnabled(bool enabled) {
  if (enabled == isEnabled()) return;
  CCMenuItem::setIsEnabled(enabled);
  // The hidden items change too, so one shown later has the right state.
  for (const auto& item : _subItems) item->setIsEnabled(enabled);
}

void CCMenuItemToggle::cleanup() {
  // The items that are not shown are no children, and their resting actions would keep them alive.
  for (const auto& item : _subItems) {
    if (item != _currentItem) item->cleanup();
  }
  // This comes last, as it may release the block that is the last owner of the toggle.
  CCMenuItem::cleanup();
}

}  // namespace tib
