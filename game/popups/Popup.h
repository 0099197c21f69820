#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "engine/core/nodes/CCLayer.h"
#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/sprites/CCSprite.h"
#include "game/common/Edition.h"
#include "game/common/Layout.h"
#include "game/common/save/SaveKey.h"

namespace tib {

/// What the popups share: a frame over a backdrop that swallows every other tap, a close button, the flag
/// by which the shell knows what is open, and the ways of coming and going. The opener adds it as a child.
class Popup : public CCLayer {
public:
  /// Its pictures stay cached only as long as something on the screen shows them.
  ~Popup() override;

  virtual void pushClosePopup() = 0;
  /// The backdrop's action, where a tap beside the frame does nothing.
  void pushClosePopupBig() {}
  bool isClosing() const { return _closing; }

protected:
  struct Backdrop {
    Point position;  ///< In the frame.
    float scale = 99;
    uint8_t opacity = 180;
    int64_t z = -1;
    bool closes = false;
  };

  static constexpr double fadeSeconds = 0.3;

  bool initPopup(std::optional<SaveKey> openFlag);

  /// Adds a picture whose children fade with it. The first one becomes `PopUpMap`.
  CCSprite* addFrame(std::string_view file, Point position, int64_t z);
  void addBackdrop(const Backdrop& backdrop);
  void addCloseButton(CCNode& parent, Point position, int64_t z, float pulseA = 0.92f, float pulseB = 0.96f);
  /// Adds a button in a menu of its own.
  CCMenuItemSprite* addButton(CCNode& parent, std::string_view file, Selector action, Point position,
                              int64_t z);
  /// The tall frame of the lives and boost shops, which a tap beside it closes.
  void addTallFrame(uint8_t backdropOpacity);
  /// The point that many design points right of and above the middle of `PopUpMap`, in its own space.
  Point at(double x, double y) const;
  void dropIn(std::initializer_list<CCSprite*> frames) const;

  /// Silences the popup's timers and buttons and lowers its flag. False when it is closing already.
  bool beginClosing();
  void playCloseSound() const;
  /// Fades `PopUpMap`, removes the popup, and then calls `afterwards`.
  void fadeAway(std::function<void()> afterwards = {});

  Layout layout;
  Edition edition;
  bool gemUpdate = false;  ///< Prices and prizes are in gems.
  Ref<CCSprite> PopUpMap;  ///< The frame.
  Ref<CCMenuItemSprite> BlackBackColorButton;
  Ref<CCMenuItemSprite> PopupCloseButton;

private:
  std::optional<SaveKey> _openFlag;
  bool _closing = false;
};

/// A popup that others find through `Open::sharedInstance()`, but never once it has left the screen: its
/// opener may hold it for longer.
template <class Open, class Base = Popup>
class Findable : public Base, public Open {
public:
  void cleanup() override {
    this->resignSharedInstance();
    Base::cleanup();
  }
};

/// A full-window button that darkens what lies behind it.
CCMenuItemSprite* backdropButton(Object* target, Selector action, float scale, uint8_t opacity);

}  // namespace tib
