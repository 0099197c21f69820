/*
 * Builds, opens and closes what the popups have in common. A subclass calls `initPopup` first and
 * then `addFrame`, because the first frame carries the backdrop and is the origin for `at`. On the
 * way out `beginClosing` lets one call through, and `fadeAway` removes the popup once the frame
 * has faded.
 */
#include "game/popups/Popup.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/render/menus/CCMenu.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/common/Wallet.h"
#include "platform/base/Log.h"

namespace tib {

CCMenuItemSprite* backdropButton(Object* target, Selector action, float scale, uint8_t opacity) {
  CCMenuItemSprite* button = fileButton("BlackButton.png", target, action);
  button->setScale(scale);
  button->setOpacity(opacity);
  // A press would otherwise shrink it to its picture's size.
  button->setIsNormalDarkMenu(true);
  return button;
}

Popup::~Popup() { purgeCachesOnceGone(); }

bool Popup::initPopup(std::optional<SaveKey> openFlag) {
  if (!CCLayer::init()) return false;
  setModal(true);
  layout = Layout::current();
  edition = Edition::current();
  gemUpdate = wallet::usesGems();
  _openFlag = openFlag;
  // Raised here and lowered in `beginClosing`, so a way out that skipped that method would leave
  // the popup marked as open.
  if (_openFlag) _openFlag->set(true);
  return true;
}

CCSprite* Popup::addFrame(std::string_view file, Point position, int64_t z) {
  CCSprite* frame = place(*this, fileSprite(file), position, z);
  // Lets `dropIn` and `fadeAway` fade the frame alone and still take its buttons and pictures
  // along.
  frame->setCascadeOpacityEnabled(true);
  if (!PopUpMap) PopUpMap = frame;
  return frame;
}

void Popup::addBackdrop(const Backdrop& backdrop) {
  const Selector action =
      backdrop.closes ? SELECTOR(Popup, pushClosePopup) : SELECTOR(Popup, pushClosePopupBig);
  BlackBackColorButton = backdropButton(this, action, backdrop.scale, backdrop.opacity);
  BlackBackColorButton->setPosition(backdrop.position);
  CCMenu* menu = menuOf({BlackBackColorButton});
  menu->setHoldsEveryFinger(true);
  PopUpMap->addChild(menu, backdrop.z);
}

void Popup::addCloseButton(CCNode& parent, Point position, int64_t z, float pulseA, float pulseB) {
  PopupCloseButton = addButton(parent, "ButtonXMap.png", SELECTOR(Popup, pushClosePopup), position, z);
  PopupCloseButton->runAction(pulse(pulseA, pulseB));
}

CCMenuItemSprite* Popup::addButton(CCNode& parent, std::string_view file, Selector action, Point position,
                                   int64_t z) {
  CCMenuItemSprite* button = CCMenuItemImage::itemWithNormalImage(file, "", this, action);
  button->setPosition(position);
  parent.addChild(menuOf({button}), z);
  return button;
}

void Popup::addTallFrame(uint8_t backdropOpacity) {
  addFrame("PopUpMapBig.png", layout.centre() + layout.scaled(0, 35), 10);
  addBackdrop({.position = at(0, 0), .opacity = backdropOpacity, .closes = true});
  addCloseButton(*PopUpMap, at(136, 121), 6, 1.04f, 0.96f);
}

// Children are placed from the frame's lower left corner, so half its size is added: `at(0, 0)` is
// the middle, and negative values lead left and down.
Point Popup::at(double x, double y) const { return PopUpMap->contentSize().centre() + layout.scaled(x, y); }

void Popup::dropIn(std::initializer_list<CCSprite*> frames) const {
  for (CCSprite* frame : frames) {
    frame->setOpacity(0);
    // The move is relative, so a frame must start 50 design points above its final place. The tall
    // frame starts 35 above the centre and comes to rest 15 below it.
    frame->runAction(moveBy(fadeSeconds, layout.scaled(0, -50)));
    frame->runAction(fadeIn(fadeSeconds));
  }
}

bool Popup::beginClosing() {
  // Tests and sets the mark in one step: a second tap during the fade gets false, and the caller's
  // closing steps run once.
  if (std::exchange(_closing, true)) return false;
  logProgress("pushClosePopup");
  unscheduleAllSelectors();
  // Both buttons are used unchecked, so a subclass must have added a backdrop and a close button
  // before it can close.
  BlackBackColorButton->setIsEnabled(false);
  PopupCloseButton->setIsEnabled(false);
  if (_openFlag) _openFlag->set(false);
  return true;
}

void Popup::playCloseSound() const {
  if (edition.dusk()) {
    playEffect("close.caf");
  } else {
    playButtonSound();
  }
}

void Popup::fadeAway(std::function<void()> afterwards) {
  // The captured reference keeps the popup alive through its own removal and until `afterwards`
  // has run, even if its parent held the last other one.
  const auto leave = [self = Ref<Popup>(this), afterwards = std::move(afterwards)] {
    self->removeFromParent();
    if (afterwards) afterwards();
  };
  PopUpMap->runAction(sequence(fadeOut(fadeSeconds), call(leave)));
}

}  // namespace tib
