#pragma once

#include <vector>

#include "engine/render/menus/CCMenuItem.h"

namespace tib {

/// A button that shows one of several items, and moves on to the next each time it is activated.
class CCMenuItemToggle : public CCMenuItem {
public:
  /// A null item ends the list.
  static CCMenuItemToggle* itemWithItems(const std::vector<CCMenuItem*>& items, MenuAction block = {});
  static CCMenuItemToggle* itemWithTarget(Object* target, Selector selector,
                                          const std::vector<CCMenuItem*>& items);

  bool initWithItems(const std::vector<CCMenuItem*>& items, MenuAction block);

  size_t selectedIndex() const { return _selectedIndex; }
  /// Ignores an index that has no item.
  void setSelectedIndex(size_t index);
  CCMenuItem* selectedItem() const;
  CCMenuItem* currentItem() const { return _currentItem; }
  void setCurrentItem(CCMenuItem* item) { _currentItem = item; }
  const std::vector<Ref<CCMenuItem>>& subItems() const { return _subItems; }
  void setSubItems(const std::vector<CCMenuItem*>& items);

  void selected() override;
  void unselected() override;
  /// The action already sees the new index.
  void activate() override;
  void setIsEnabled(bool enabled) override;
  void cleanup() override;

private:
  size_t _selectedIndex = SIZE_MAX;
  std::vector<Ref<CCMenuItem>> _subItems;
  Ref<CCMenuItem> _currentItem;
};

}  // namespace tib
