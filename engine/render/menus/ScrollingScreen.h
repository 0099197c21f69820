#pragma once

#include <functional>

namespace tib {

class Touch;
struct TouchEvent;

/// A screen that scrolls under its buttons. Menus swallow the touches that they claim, so they pass them on
/// to the live one of these: a drag that starts on a button still scrolls. A layer's own touch handlers
/// implement it as they are.
class ScrollingScreen {
public:
  /// Answers the screen that is live now, or null. It is asked anew at every phase of a touch.
  using Finder = std::function<ScrollingScreen*()>;

  static void setFinder(Finder finder);
  static ScrollingScreen* live();

  /// Also gets the touches that miss every button. The answer is ignored.
  virtual bool ccTouchBegan(Touch* touch, const TouchEvent& event) = 0;
  virtual void ccTouchMoved(Touch* touch, const TouchEvent& event) = 0;
  /// Also stands for a cancelled touch.
  virtual void ccTouchEnded(Touch* touch, const TouchEvent& event) = 0;
  /// A menu has claimed a finger. For a screen that counts them to zoom.
  virtual void addAFinger() {}

protected:
  ~ScrollingScreen() = default;
};

}  // namespace tib
