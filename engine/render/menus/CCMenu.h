#pragma once

#include <vector>

#include "engine/core/nodes/CCLayer.h"
#include "engine/render/menus/CCMenuItem.h"

namespace tib {

inline constexpr int64_t kCCMenuHandlerPriority = -128;

/// A layer of buttons. It claims a touch that begins on one, shows the press, and activates the button on
/// which the touch ends, unless the button or the menu can no longer take touches by then; where buttons
/// overlap, the first child wins. Hiding the pressed button, the menu or an ancestor lets go of the press
/// at once, as a cancelled touch does. It passes its touches on to the live `ScrollingScreen`, and while
/// there is one, a drag cancels the press. It starts at the window's centre.
class CCMenu : public CCLayerRGBA {
public:
  static CCMenu* node() { return create<CCMenu>(); }
  /// Skips null items.
  static CCMenu* menuWithArray(const std::vector<CCMenuItem*>& items);
  /// A null item ends the list.
  static CCMenu* menuWithItems(const std::vector<CCMenuItem*>& items);

  bool init() override { return initWithArray({}); }
  bool initWithArray(const std::vector<CCMenuItem*>& items);

  bool enabled() const { return _enabled; }
  void setEnabled(bool enabled) { _enabled = enabled; }
  /// While it tracks one finger, a menu that holds every finger also claims the others that land on its
  /// buttons, and does nothing with them: a dialog's backdrop swallows a second finger as it does the first.
  bool holdsEveryFinger() const { return _holdsEveryFinger; }
  void setHoldsEveryFinger(bool holds) { _holdsEveryFinger = holds; }
  /// Changes the priority of the present registration only.
  void setHandlerPriority(int64_t priority);
  /// Enabled, and neither hidden nor below a hidden node.
  bool acceptsTouches() const;
  CCMenuItem* itemForTouch(const Touch* touch) const;
  /// While it tracks a finger: whether `node` is the selected item, the menu or one of its ancestors.
  bool holdsPressUnder(const CCNode& node) const override;

  void registerWithTouchDispatcher() override;
  bool ccTouchBegan(Touch* touch, const TouchEvent& event) override;
  void ccTouchMoved(Touch* touch, const TouchEvent& event) override;
  void ccTouchEnded(Touch* touch, const TouchEvent& event) override;
  void ccTouchCancelled(Touch* touch, const TouchEvent& event) override;

  void onExit() override;
  using CCNode::removeChild;
  void removeChild(CCNode* child, bool cleanup) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;

  // Layouts around the menu's position, from the top or the left.

  void alignItemsVertically() { alignItemsVerticallyWithPadding(defaultPadding); }
  void alignItemsVerticallyWithPadding(float padding);
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(defaultPadding); }
  void alignItemsHorizontallyWithPadding(float padding);
  /// The grids move nothing unless the counts, none of them 0, add up to the number of items.
  void alignItemsInColumns(const std::vector<size_t>& itemsPerRow);
  void alignItemsInRows(const std::vector<size_t>& itemsPerColumn);

private:
  enum class State { waiting, tracking };

  static constexpr float defaultPadding = 5;

  void select(CCMenuItem* item);
  void scaleSelection(double seconds, float scale);
  void endPress();
  bool isHeld(const Touch* touch) const;
  /// Whether the finger was one of those held, which it no longer is.
  bool letGo(const Touch* touch);

  State _state = State::waiting;
  bool _holdsEveryFinger = false;
  /// The fingers claimed while another was tracked, which do nothing.
  std::vector<Ref<Touch>> _heldFingers;
  /// Null, or one of the children.
  Ref<CCMenuItem> _selectedItem;
  bool _enabled = true;
  /// "Touch travelled on the map": the finger has dragged, so lifting it activates nothing.
  bool TouchWegMap = false;
  /// Where that drag began, in the window.
  Point TouchWegMapPoint;
};

}  // namespace tib
