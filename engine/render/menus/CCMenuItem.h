#pragma once

#include <concepts>
#include <functional>
#include <string_view>

#include "engine/core/nodes/CCNodeRGBA.h"

namespace tib {

class CCMenuItem;

/// What a button does: nothing, a block, or a selector on a target that is not retained. A block may take
/// the item as its argument.
class MenuAction {
public:
  MenuAction() = default;
  MenuAction(Object* target, Selector selector);

  /// `name` must outlive the action, as a literal does.
  template <std::invocable<CCMenuItem*> Block>
  MenuAction(Block block, std::string_view name = {}) : _block(std::move(block)), _name(name) {}
  template <std::invocable Block>
  MenuAction(Block block, std::string_view name = {})
      : MenuAction([block = std::move(block)](CCMenuItem*) mutable { block(); }, name) {}

  /// The selector's, or the one given with the block. Scripted play finds buttons by it.
  std::string_view name() const { return _name; }

  void perform(CCMenuItem* sender) const {
    if (_block) _block(sender);
  }

private:
  std::function<void(CCMenuItem*)> _block;
  std::string_view _name;
};

/// A button of a `CCMenu`: an action, a touch area, and the enabled and selected states, which
/// subclasses show.
class CCMenuItem : public CCNodeRGBA {
public:
  static CCMenuItem* node() { return create<CCMenuItem>(); }
  static CCMenuItem* itemWithTarget(Object* target, Selector selector);
  static CCMenuItem* itemWithBlock(MenuAction block);

  bool init() override { return initWithBlock({}); }
  bool initWithTarget(Object* target, Selector selector) { return initWithBlock({target, selector}); }
  bool initWithBlock(MenuAction block);

  /// Also resets the touch area to the whole content.
  void setContentSize(Size size) override;
  void cleanup() override;

  virtual void selected() { _isSelected = true; }
  virtual void unselected() { _isSelected = false; }
  bool isSelected() const { return _isSelected; }
  virtual void activate();
  bool isEnabled() const { return _isEnabled; }
  virtual void setIsEnabled(bool enabled) { _isEnabled = enabled; }

  const MenuAction& block() const { return _block; }
  void setBlock(MenuAction block) { _block = std::move(block); }
  void setTarget(Object* target, Selector selector) { setBlock({target, selector}); }
  std::string_view actionName() const { return _block.name(); }
  bool releaseBlockAtCleanup() const { return _releaseBlockAtCleanup; }
  void setReleaseBlockAtCleanup(bool release) { _releaseBlockAtCleanup = release; }

  /// In the item's own space.
  Rect activeArea() const { return _activeArea; }
  void setActiveArea(Rect area) { _activeArea = area; }

  /// Such an item shows a press by its own look alone: the menu does not scale it.
  bool isNormalDarkMenu() const { return _isNormalDarkMenu; }
  void setIsNormalDarkMenu(bool dark) { _isNormalDarkMenu = dark; }

  // Old names.

  /// The touch area is `activeArea`: these two have no effect.
  [[deprecated]] Rect rect() const { return {}; }
  [[deprecated]] void setRect(Rect) {}

protected:
  /// For subclasses whose children make up their look, and so fade and tint with them.
  void cascadeColorAndOpacity();

private:
  MenuAction _block;
  bool _isEnabled = true;
  bool _isSelected = false;
  bool _releaseBlockAtCleanup = true;
  bool _isNormalDarkMenu = false;
  Rect _activeArea;
};

}  // namespace tib
