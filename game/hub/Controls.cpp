/*
 * Creates the buttons around the edge of a hub and the dark strips behind them, and hides or shows
 * them as a group. Each maker stores its node in hub.controls, where hideControls and showControls
 * pick it up. addTopShades creates the batch node that holds every strip, so it has to run before
 * addBottomShades. A tutorialVar other than 0 means the tutorial is running, and many of the
 * controls then stay hidden.
 */
#include "game/hub/Controls.h"

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/hub/Gift.h"
#include "game/hub/Widgets.h"

namespace tib::hub {
namespace {

// The batch node and its strips load the same file, because a CCSpriteBatchNode accepts only
// children that use its own texture.
constexpr std::string_view shadeFile = "MapBlackBack.png";
constexpr int badgeTag = 124;

CCSprite* addShade(Hub& hub, Point position, float scaleX, float scaleY, int64_t z = 0) {
  CCSprite* shade = addPicture(*hub.controls.shades, shadeFile, position, 1, z);
  shade->setOpacity(hub.style.shadeOpacity);
  shade->setScaleX(scaleX);
  shade->setScaleY(scaleY);
  return shade;
}

void addNewCostumesBadge(Hub& hub, int count) {
  CCSprite* badge = addPicture(*hub.controls.changeCharacter, "freeSpinsBG.png", hub.scaled(7, 15.5), 0.8f);
  badge->setTag(badgeTag);
  addNumber(*badge, std::to_string(count), hub.fromCentreOf(*badge, -0.5, 1.5), 0.83f);
  hub.controls.charUpdateBG = badge;
}

}  // namespace

void addTopShades(Hub& hub) {
  const Point topRight(hub.layout.ScreenWidth, hub.layout.ScreenHeight);
  hub.controls.shades = place(hub, CCSpriteBatchNode::batchNodeWithFile(shadeFile), {}, 5);
  // Turned by 90 degrees below, so the scale of 7.15 becomes the height of the strip along the
  // right edge and 1.65 its width.
  CCSprite* right = addShade(hub, topRight - hub.scaled(20, 70), 7.15f, 1.65f, 15);
  right->setRotation(90);
  right->setVisible(hub.tutorialVar == 0);
  hub.controls.MapBlackBack =
      addShade(hub, Point(topRight.x / 2, topRight.y) - hub.scaled(0, 20), 100.65f, 1.65f);
}

void addBottomShades(Hub& hub) {
  const float length = hub.layout.iPhoneX ? 2.05f : 1.45f;
  hub.controls.MapBlackBackBottom = addShade(hub, hub.scaled(hub.style.leftShadeX, 20), length, -1.45f);
  // The negative scales mirror the picture. Both bottom strips are flipped upside down, and this
  // one also from left to right, so that it matches the left one.
  hub.controls.MapBlackBackBottomRight =
      addShade(hub, Point(hub.layout.ScreenWidth, 0) + hub.scaled(-80, 20), -length, -1.45f);
}

void addBackButton(Hub& hub) {
  hub.controls.BackButton =
      addButton(hub, "BackMap.png", {&hub, SELECTOR(Hub, pushBack)}, hub.fromBottomLeft(30, 30), 6);
  hub.controls.BackButton->runAction(pulse(1.04f, 0.96f));
}

void addCharactersButton(Hub& hub) {
  CCMenuItem* button = addButton(hub, "CharButtonGreenAll.png", {&hub, SELECTOR(Hub, pushRedChar)},
                                 hub.fromTopRight(30, hub.style.charactersDrop), 12);
  hub.controls.changeCharacter = button;
  addCaption(hub, *button, "Characters", captionTypeface(hub), hub.fromCentreOf(*button, 0, -29));
  // A count of 0 adds no badge. This comes after changeCharacter is set, because the badge is
  // attached to that button.
  if (const int count = key::characterInfoUpdate.asInt()) addNewCostumesBadge(hub, count);
  button->runAction(pulse(1.04f, 0.96f));
  button->setVisible(hub.tutorialVar == 0);
}

MenuAction promotionAction(Hub& hub, Promotion promotion) {
  // Indexed by the value of the promotion, so the names must keep the order of the enum.
  static constexpr std::string_view names[] = {"pushPromoA", "pushPromoB", "pushPromoC", "pushPromoD",
                                               "pushPromoE"};
  return {[&hub, promotion] { hub.pushPromo(promotion); }, names[static_cast<int>(promotion)]};
}

void addPromotionButton(Hub& hub) {
  const Promotion promotion = settings::promotionToShow();
  const PromotedProduct product = settings::promotedProduct(promotion);
  CCMenuItemSprite* button =
      addButton(hub, product.image, promotionAction(hub, promotion), hub.fromTopRight(32, 35), 15);
  button->setSelectedImage(fileSprite(product.image));
  button->setDarken();
  addCaption(hub, *button, product.name, captionTypeface(hub),
             hub.fromCentreOf(*button, 0, -hub.style.promotionCaptionDrop));
  // Turns the picture over once, from 3.25 s to 3.55 s. The repeating action below also changes
  // the scale, but its first beat ends at 2.7 s and the next starts at 8.2 s, so the two never
  // pull on the scale at once.
  if (promotion == Promotion::E)
    button->runAction(sequence(delay(3.25), scaleTo(0.15, -1, 1), scaleTo(0.15, 1, 1)));
  button->runAction(
      forever(sequence(delay(2.25), scaleTo(0.15, 1.15f), delay(0.15), scaleTo(0.15, 1), delay(3.25))));
  button->setVisible(hub.tutorialVar == 0);
  hub.controls.PromoA = button;
  hub.controls.PromoMenu = menuHolding(*button);
}

void addRatingButton(Hub& hub, double x, MenuAction action) {
  // The old button goes before FB_Button is overwritten at the end. Otherwise it would stay on the
  // screen with nothing pointing to it.
  removeButton(hub.controls.FB_Button);
  CCMenuItem* button =
      addButton(hub, "close_button_yesRate.png", std::move(action), hub.fromBottomLeft(x, 82), 1);
  addPicture(*button, "Text_2a.png", hub.fromCentreOf(*button, 0, 3), 0.39f, -1)
      ->runAction(moveBy(2.5, hub.scaled(0, 24)));
  button->runAction(pulse(0.89f, 0.85f));
  button->setVisible(hub.tutorialVar == 0);
  // The menu fades in while the button itself pulses, so the two effects run on separate nodes.
  menuHolding(*button)->setOpacity(0);
  menuHolding(*button)->runAction(fadeIn(1));
  hub.controls.FB_Button = button;
}

// The list must match showControls: a node hidden here but missing there would never come back.
// The promotion button and the top strips are in neither and stay as they are.
void hideControls(Hub& hub) {
  const Controls& all = hub.controls;
  setVisible({all.FB_Button, all.BackButton, all.locateButton, hub.wheel.wheelButton, all.dailyGiftButton,
              all.mapAllPots, all.changeCharacter, all.Button_ChangeMode, all.MapBlackBackBottom,
              all.MapBlackBackBottomRight},
             false);
}

void showControls(Hub& hub) {
  const Controls& all = hub.controls;
  setVisible({all.BackButton, hub.wheel.wheelButton, all.MapBlackBackBottom, all.MapBlackBackBottomRight},
             true);
  // These stay hidden during the tutorial, just as the makers above leave them.
  setVisible({all.FB_Button, all.locateButton, all.mapAllPots, all.changeCharacter, all.Button_ChangeMode},
             hub.tutorialVar == 0);
  // In duskvale the chest returns only from firstGiftLevel on: at level 6 it stays hidden, at
  // level 7 it shows. Other editions show it at any level.
  if (!hub.edition.dusk() || hub.iLevel >= firstGiftLevel) setVisible({all.dailyGiftButton}, true);
}

}  // namespace tib::hub
