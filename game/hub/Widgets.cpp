#include "game/hub/Widgets.h"

#include <fmt/core.h>

#include "engine/core/actions/Storyboard.h"
#include "engine/core/director/CCDirector.h"
#include "engine/core/touch/CCTouchDispatcher.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"

namespace tib::hub {

Typeface captionTypeface(const Hub& hub) { return hub.style.captionsInKabel ? kabel(8.5) : bold(8.5); }

void Caption::setString(std::string_view text) const {
  label->setString(text);
  shadow->setString(text);
}

void Caption::setAnchorPoint(Point anchor) const {
  label->setAnchorPoint(anchor);
  shadow->setAnchorPoint(anchor);
}

void Caption::setVisible(bool visible) const { tib::setVisible({label, shadow}, visible); }

Caption addCaption(const Hub& hub, CCNode& parent, std::string_view text, Typeface typeface, Point position,
                   double depth) {
  const auto line = [&] {
    return CCLabelTTF::labelWithString(text, typeface.font, typeface.size * hub.layout.iPadFactor);
  };
  const Caption caption{place(parent, line(), position, 1),
                        place(parent, line(), position + hub.scaled(depth, -depth))};
  caption.shadow->setColor(ccBLACK);
  return caption;
}

CCLabelBMFont* addNumber(CCNode& parent, std::string_view text, Point position, float scale, int64_t z) {
  CCLabelBMFont* label = place(parent, numberLabel(text), position, z);
  label->setScale(scale);
  return label;
}

CCSprite* addPicture(CCNode& parent, std::string_view file, Point position, float scale, int64_t z) {
  CCSprite* picture = place(parent, fileSprite(file), position, z);
  picture->setScale(scale);
  return picture;
}

CCMenuItemSprite* addButton(CCNode& parent, std::string_view file, MenuAction action, Point position,
                            int64_t z) {
  auto* button = CCMenuItemSprite::itemWithNormalSprite(fileSprite(file), nullptr, std::move(action));
  button->setPosition(position);
  parent.addChild(menuOf({button}), z);
  return button;
}

CCMenuItem* addBackdropButton(CCNode& parent, MenuAction action, Point position, int64_t z) {
  CCMenuItem* backdrop = addButton(parent, "BlackButton.png", std::move(action), position, z);
  backdrop->setScale(199);
  // A press would otherwise shrink it to its own size.
  backdrop->setIsNormalDarkMenu(true);
  // It swallows a second finger as it does the first, or that finger would reach the buttons beneath.
  CCMenu* menu = menuHolding(*backdrop);
  menu->setHoldsEveryFinger(true);
  // And the buttons that fingers hold beneath it are let go of, as under a dialog.
  CCDirector::sharedDirector()->touchDispatcher()->withdrawClaims(
      [menu = Ref<CCMenu>(menu)](const Object& delegate) { return &delegate != menu.get(); });
  return backdrop;
}

CCMenu* menuHolding(const CCMenuItem& button) { return static_cast<CCMenu*>(button.parent()); }

void removeButton(Ref<CCMenuItem>& button) {
  if (button) menuHolding(*button)->removeFromParent();
  button = nullptr;
}

bool removeForRebuild(Ref<CCMenuItem>& button) {
  const bool wasShown = !button || button->visible();
  removeButton(button);
  return wasShown;
}

void dropIn(const Hub& hub, CCSprite& panel) {
  panel.setOpacity(0);
  panel.runAction(fadeIn(0.3));
  panel.setPosition(panel.position() + hub.scaled(0, 50));
  panel.runAction(moveBy(0.3, hub.scaled(0, -50)));
}

void showNotice(Hub& hub, CCNode& parent, std::string_view file, Point position, int64_t z, double rise,
                double seconds) {
  hub.touchEnabledVariable = false;
  CCSprite* notice = addPicture(parent, file, position, 1, z);
  notice->setOpacity(0);
  notice->runAction(moveBy(seconds, hub.scaled(0, rise)));
  notice->runAction(sequence(fadeIn(seconds / 4), delay(seconds / 2), fadeOut(seconds / 4),
                             call(bound(hub, std::mem_fn(&Hub::openGate))), removeSelf()));
}

void playOpenSound(const Hub& hub) {
  if (!hub.edition.dusk()) return playButtonSound();
  playEffect("open.caf");
}

Rect potCell(const Hub& hub, int index) {
  const double side = hub.layout.tileSize * (hub.edition.dusk() ? 1.5 : 1);
  return {index * side, 0, side, side};
}

}  // namespace tib::hub
