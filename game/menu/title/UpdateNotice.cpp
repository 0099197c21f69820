/*
 * Shows the notice as a picture with a dark veil behind it and a play button that fades in late. A
 * tap on either ends in `pushClosePopup`, which removes the notice once the button is fully
 * visible.
 */
#include "game/menu/title/UpdateNotice.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/render/menus/CCMenu.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/menu/title/Language.h"

namespace tib {

UpdateNotice* UpdateNotice::notice(const Layout& layout) {
  return TIB_CREATE(UpdateNotice, initWithLayout(layout));
}

bool UpdateNotice::initWithLayout(const Layout& layout) {
  if (!initWithFile("GenUpdateText.png")) return false;
  const Point centre = contentSize().centre();

  // The veil is itself a menu item, so that it both darkens the title and catches the taps beside
  // the button.
  CCMenuItemSprite* veil = CCMenuItemSprite::itemWithNormalSprite(
      fileSprite("BlackButton.png"), nullptr, this, SELECTOR(UpdateNotice, pushClosePopupBig));
  veil->setPosition(centre);
  veil->setScale(99);
  veil->setOpacity(210);
  // The menu's press effect would shrink it to its picture's own size.
  veil->setIsNormalDarkMenu(true);
  CCMenu* backdrop = menuOf({veil});
  // It swallows a second finger as it does the first, or that finger would reach the title beneath.
  backdrop->setHoldsEveryFinger(true);
  // A negative order draws it behind the notice's own picture.
  addChild(backdrop, -1);

  PlayGemButton = CCMenuItemSprite::itemWithNormalSprite(frameSprite("Button_Play.png"), nullptr, this,
                                                         SELECTOR(UpdateNotice, pushClosePopup));
  PlayGemButton->setCascadeOpacityEnabled(true);
  PlayGemButton->setPosition(centre + layout.scaled(0, -101));
  addChild(menuOf({PlayGemButton}), 1);
  CCSprite* label = addPlayLabel(*PlayGemButton);
  for (CCNodeRGBA* node : std::initializer_list<CCNodeRGBA*>{PlayGemButton, label}) {
    node->setOpacity(0);
    // Gives time to read: the button is complete after 2.5 seconds.
    node->runAction(sequence(delay(2), fadeIn(0.5)));
  }
  PlayGemButton->runAction(pulse(1.04f, 1.01f));
  return true;
}

void UpdateNotice::pushClosePopup() {
  // The opacity doubles as the lock. While the button is still fading in, taps on it or on the
  // veil do nothing.
  if (PlayGemButton->opacity() != 255) return;
  playButtonSound();
  removeFromParent();
}

}  // namespace tib
