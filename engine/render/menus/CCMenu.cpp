/*
 * Turns touches into button presses. A touch that begins on an item selects and enlarges it, moves
 * pass the selection to whichever item is under the finger, and the end of the touch activates the
 * selected item unless the finger was dragged too far. `_state` and `_selectedItem` describe the
 * one press in progress, while `_heldFingers` lists further fingers that are claimed but press
 * nothing. A live `ScrollingScreen` hears of the same touch, and `TouchWegMap` carries the news of
 * a long drag from the moves to the end.
 */
#include "engine/render/menus/CCMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/core/actions/CCActionTransform.h"
#include "engine/core/director/CCDirector.h"
#include "engine/core/touch/CCTouchDispatcher.h"
#include "engine/render/menus/ScrollingScreen.h"
#include "platform/host/Device.h"

namespace tib {
namespace {

constexpr float pressedScale = 1.04f;
constexpr double pressSeconds = 0.07;
constexpr double releaseSeconds = 0.1;
/// What growing takes when a move restarts it from scale 1.
constexpr double regrowSeconds = 0.06;
/// In points, along either axis.
constexpr double longestPressDrag = 15;

Point windowLocation(const Touch* touch) { return CCDirector::sharedDirector()->convertTouchToGL(touch); }

/// Answers whether a screen was live.
bool tellLiveScreen(auto&& message) {
  // Looked up anew for each message, as a screen can open or close between two of them.
  ScrollingScreen* screen = ScrollingScreen::live();
  if (!screen) return false;
  // Keeps the screen alive if handling the message makes its owner drop it.
  const Ref<Object> held = dynamic_cast<Object*>(screen);
  message(*screen);
  return true;
}

}  // namespace

CCMenu* CCMenu::menuWithArray(const std::vector<CCMenuItem*>& items) {
  return TIB_CREATE(CCMenu, initWithArray(items));
}

CCMenu* CCMenu::menuWithItems(const std::vector<CCMenuItem*>& items) {
  // Stops at the first null: {a, b, null, c} gives a menu of a and b. Without a null the whole
  // list is taken.
  return menuWithArray({items.begin(), std::ranges::find(items, nullptr)});
}

bool CCMenu::initWithArray(const std::vector<CCMenuItem*>& items) {
  if (!CCLayerRGBA::init()) return false;
  setTouchPriority(kCCMenuHandlerPriority);
  setTouchMode(CCTouchMode::oneByOne);
  setTouchEnabled(true);

  const Size window = CCDirector::sharedDirector()->winSize();
  setIgnoreAnchorPointForPosition(true);
  setAnchorPoint({0.5, 0.5});
  setContentSize(window);
  // In a window of 320 by 480 with a status bar of 20 this is (160, 230).
  setPosition({window.width / 2, (window.height - Device::statusBarHeight) / 2});

  int64_t z = 0;
  for (CCMenuItem* item : items) addChild(item, z++);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

void CCMenu::setHandlerPriority(int64_t priority) {
  CCDirector::sharedDirector()->touchDispatcher()->setPriority(priority, this);
}

// A hidden ancestor hides the menu without changing its own flag, so the whole chain is checked.
bool CCMenu::acceptsTouches() const {
  for (const CCNode* node = this; node; node = node->parent()) {
    if (!node->visible()) return false;
  }
  return _enabled;
}

CCMenuItem* CCMenu::itemForTouch(const Touch* touch) const {
  const Point location = windowLocation(touch);
  for (size_t i = 0; i < childCount(); ++i) {
    auto* item = dynamic_cast<CCMenuItem*>(childAt(i));
    if (!item || !item->visible() || !item->isEnabled()) continue;
    // The area is in the item's own coordinates, hence the conversion. Where areas overlap, the
    // first child in the list wins.
    if (item->activeArea().contains(item->convertToNodeSpace(location))) return item;
  }
  return nullptr;
}

bool CCMenu::holdsPressUnder(const CCNode& node) const {
  if (_state != State::tracking) return false;
  // While the finger is off all items, the menu itself stands for the press.
  const CCNode* pressed = _selectedItem ? _selectedItem.get() : static_cast<const CCNode*>(this);
  for (const CCNode* inside = pressed; inside; inside = inside->parent()) {
    if (inside == &node) return true;
  }
  return false;
}

// A finger that was down when touches were switched off never ends for this menu.
void CCMenu::registerWithTouchDispatcher() {
  if (_selectedItem) _selectedItem->unselected();
  endPress();
  _heldFingers.clear();
  CCLayerRGBA::registerWithTouchDispatcher();
}

bool CCMenu::ccTouchBegan(Touch* touch, const TouchEvent& event) {
  // A further finger on an item is claimed, which keeps it from other handlers, but it leaves the
  // press in progress alone.
  if (_state == State::tracking && _holdsEveryFinger) {
    if (!acceptsTouches() || !itemForTouch(touch)) return false;
    _heldFingers.emplace_back(touch);
    return true;
  }
  TouchWegMap = false;
  if (_state != State::waiting || !acceptsTouches()) return false;

  // Keeps the menu alive if a handler called below releases it.
  const Ref<CCMenu> held = this;
  select(itemForTouch(touch));
  scaleSelection(pressSeconds, pressedScale);
  if (tellLiveScreen([&](ScrollingScreen& screen) { screen.ccTouchBegan(touch, event); })) {
    // The point from which `ccTouchMoved()` measures the drag.
    TouchWegMapPoint = windowLocation(touch);
  }
  // The touch is not claimed without an item, although a live screen has already heard that it
  // began.
  if (!_selectedItem) return false;

  _state = State::tracking;
  tellLiveScreen([](ScrollingScreen& screen) { screen.addAFinger(); });
  return true;
}

void CCMenu::ccTouchMoved(Touch* touch, const TouchEvent& event) {
  if (isHeld(touch)) return;
  const Ref<CCMenu> held = this;
  CCMenuItem* current = itemForTouch(touch);
  if (current != _selectedItem) {
    // Must come before `select()`, because it shrinks the item that is still selected.
    scaleSelection(releaseSeconds, 1);
    select(current);
  } else if (current) {
    // The time grows with the scale already reached: 0.06 seconds from scale 1, 0.1 from 1.04.
    scaleSelection((current->scale() - 1) + regrowSeconds, pressedScale);
  }

  if (!tellLiveScreen([&](ScrollingScreen& screen) { screen.ccTouchMoved(touch, event); })) return;
  const Point drag = windowLocation(touch) - TouchWegMapPoint;
  // A drag of (15, 15) is still a press, (16, 0) is not. Moving back does not clear the flag.
  if (std::abs(drag.x) > longestPressDrag || std::abs(drag.y) > longestPressDrag) TouchWegMap = true;
}

void CCMenu::ccTouchEnded(Touch* touch, const TouchEvent& event) {
  if (letGo(touch)) return;
  const Ref<CCMenu> held = this;
  // Read and cleared together, so that the next press starts without it.
  const bool dragged = std::exchange(TouchWegMap, false);
  // The reference keeps the item alive while its action runs, even if that removes it from the
  // menu.
  if (const Ref<CCMenuItem> item = _selectedItem) {
    item->unselected();
    // Another finger may have hidden the button, or the menu, while this one held it.
    if (!dragged && item->visible() && acceptsTouches()) item->activate();
  }
  // The action may have opened or closed a screen.
  tellLiveScreen([&](ScrollingScreen& screen) { screen.ccTouchEnded(touch, event); });
  // Only now does the state return to waiting, so a touch that begins while the action runs cannot
  // start a second press.
  endPress();
}

void CCMenu::ccTouchCancelled(Touch* touch, const TouchEvent& event) {
  if (letGo(touch)) return;
  if (_selectedItem) _selectedItem->unselected();
  endPress();
  tellLiveScreen([&](ScrollingScreen& screen) { screen.ccTouchEnded(touch, event); });
}

void CCMenu::onExit() {
  // Dropped without the shrinking action, and before the base class leaves the stage.
  select(nullptr);
  _state = State::waiting;
  _heldFingers.clear();
  CCLayerRGBA::onExit();
}

// A removed item is let go of at once: an action started on it later would keep it alive for ever.

void CCMenu::removeChild(CCNode* child, bool cleanup) {
  if (child == _selectedItem.get()) select(nullptr);
  CCLayerRGBA::removeChild(child, cleanup);
}

void CCMenu::removeAllChildrenWithCleanup(bool cleanup) {
  select(nullptr);
  CCLayerRGBA::removeAllChildrenWithCleanup(cleanup);
}

void CCMenu::select(CCMenuItem* item) {
  if (_selectedItem) _selectedItem->unselected();
  _selectedItem = item;
  if (item) item->selected();
}

void CCMenu::scaleSelection(double seconds, float scale) {
  // Items that answer true here are selected without changing size.
  if (!_selectedItem || _selectedItem->isNormalDarkMenu()) return;
  _selectedItem->runAction(CCScaleTo::actionWithDuration(seconds, scale));
}

// Shrinks first, since `scaleSelection()` needs the selected item. It does not call
// `unselected()`; callers do that beforehand.
void CCMenu::endPress() {
  scaleSelection(releaseSeconds, 1);
  _selectedItem = nullptr;
  _state = State::waiting;
}

bool CCMenu::isHeld(const Touch* touch) const {
  // Compares identity. The list holds references, so a held touch's address cannot pass to a new
  // touch.
  return std::ranges::any_of(_heldFingers, [&](const Ref<Touch>& held) { return held.get() == touch; });
}

// Answers whether the finger was a held one, in which case its end or cancellation concerns nobody
// else.
bool CCMenu::letGo(const Touch* touch) {
  return std::erase_if(_heldFingers, [&](const Ref<Touch>& held) { return held.get() == touch; }) > 0;
}

}  // namespace tib
