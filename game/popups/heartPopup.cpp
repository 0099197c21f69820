/*
 * Shows how long the player must wait for a life and sells ways around the wait. calculateHearts
 * is the centre: it chooses between the unlimited, free and refill displays, then has the offers
 * rearranged. Two of those displays may schedule sekundenTick, which counts down and leads back to
 * calculateHearts. Buying or earning lives writes the stored keys first and closes the popup
 * afterwards, so the screens refreshed on closing read the new values.
 */
#include "game/popups/heartPopup.h"

#include "engine/render/labels/CCLabelBMFont.h"
#include "engine/render/labels/CCLabelTTF.h"
#include "game/common/Keys.h"
#include "game/common/Lives.h"
#include "game/common/Nodes.h"
#include "game/common/Screens.h"
#include "game/common/Sounds.h"
#include "game/popups/Prices.h"
#include "game/shell/MyNavigationController.h"
#include "game/shell/PaymentObserver.h"
#include "platform/base/Log.h"
#include "platform/services/LocalNotifications.h"

namespace tib {
namespace {

constexpr int packOfLives = 5;
constexpr Price packPrice{24, 2399, 749};
constexpr Price unlimitedPrice{149, 14999, 4999};

// The opacities of a buy button that is not on offer.
constexpr uint8_t pointless = 50;
// More than a look: buyHeart compares the button's opacity with this value to turn a tap down. It
// must differ from the other opacities a buy button can have.
constexpr uint8_t refused = 150;

constexpr std::string_view font = "Helvetica-Bold";

// A count above the limit is full too, hence not a test for equality.
bool livesAreFull() { return key::lives.asInt() >= key::availableHearts.asInt(); }

// The sum is formed as a double, so it can't overflow an int.
void addLives(int count) { key::lives.setAsText(truncated(key::lives.asInt() + static_cast<double>(count))); }

/// Negative when the life is overdue.
int secondsToNextLife(const Edition& edition) {
  const int elapsed = refillSecondsElapsed();
  logProgress("++++++++++++ Zeitdifferenz : {}", elapsed);
  // With a refill of 30 minutes and 1750 seconds gone this gives 1800 - 1750 = 50; after 1900
  // seconds it gives -100.
  return 60 * refillMinutes(edition) - elapsed;
}

std::string_view switchPicture() {
  return key::notificationEnabled.asBool() ? "ButtonEnabled.png" : "ButtonDisabled.png";
}

CCAction* softPulse() { return pulse(1.02f, 0.98f); }

}  // namespace

bool heartPopup::init() {
  if (!initPopup(key::heartPopup)) return false;
  logProgress("availableHearts {}", key::availableHearts.asInt());
  // The stored flag may outlast the day it stands for; calculateHearts checks the time left and
  // clears this member if there is none.
  unlimited = key::unlimitedHearts.asBool();

  addTallFrame(160);
  addCaptions();
  NotiButton = addButton(*PopUpMap, switchPicture(), SELECTOR(heartPopup, pushNotificaton), at(37, 2), 6);
  endless = addOffer("heart_preview_Unlimited.png", unlimitedPrice.amount());
  five = addOffer("heart_preview_Five.png", packPrice.amount());
  // Their look is that of the opening: a day of unlimited lives that ends while the popup is open leaves it.
  if (unlimited) {
    endless.button->setOpacity(pointless);
    five.button->setOpacity(pointless);
  }
  // Created without a position, like the offers and the restore button: arrangeOffers places them,
  // depending on whether the pack is shown.
  watchFreeVideo = addButton(*PopUpMap, "videoButton.png", SELECTOR(heartPopup, watchVideo), {}, 6);
  watchFreeVideo->runAction(softPulse());
  watchFreeVideo->setVisible(!livesAreFull() && MyNavigationController::current()->rewardVideoReady());
  restoreIAPButton = addButton(*PopUpMap, "restoreIAPButton.png", SELECTOR(heartPopup, restoreIAP), {}, 6);
  restoreIAPButton->runAction(softPulse());
  restoreIAPButton->setVisible(!edition.dusk());

  // Has to follow the creation of the buttons, because arrangeOffers uses them unchecked.
  calculateHearts();
  dropIn({PopUpMap});
  becomeSharedInstance();
  return true;
}

void heartPopup::addCaptions() {
  const bool sad = edition.dusk() && key::lives.asInt() == 0;
  place(*PopUpMap, fileSprite("heartHeadline.png"), at(-2, edition.dusk() ? 122 : 120), 6);
  place(*PopUpMap, fileSprite(sad ? "heart_preview_Sad.png" : "heart_preview.png"), at(-91, 34), 6);
  place(*PopUpMap, fileSprite("timeToNext.png"), at(40, 85), 6);
  place(*PopUpMap, fileSprite("heartTimeBack.png"), at(40, 60), 6)->setOpacity(120);
  place(*PopUpMap, fileSprite("Notification.png"), at(40, 30), 6);
}

heartPopup::Offer heartPopup::addOffer(std::string_view picture, int price) {
  const Offer offer{place(*PopUpMap, fileSprite(picture), {}, 6),
                    addButton(*PopUpMap, buyButtonPicture(), SELECTOR(heartPopup, buyHeart), {}, 6)};
  // buyHeart charges what the tag says, so the price shown and the price paid come from one
  // number.
  offer.button->setTag(price);
  offer.button->runAction(softPulse());
  place(*offer.button, numberLabel(groupedDigits(price)),
        offer.button->contentSize().centre() + layout.scaled(edition.dusk() ? -6 : -12.5, 1.5))
      ->setScale(0.95f);
  return offer;
}

void heartPopup::arrangeOffers() {
  // The pack has to fit whole: with 8 hearts available, 3 lives leave room for it and 4 don't.
  const bool packFits = key::lives.asInt() <= key::availableHearts.asInt() - packOfLives;
  // An offer that was refused stays refused while the popup is open, though the day of unlimited lives ends.
  if (edition.dusk() && unlimited) endless.button->setOpacity(refused);
  if (edition.dusk() && !packFits) five.button->setOpacity(refused);

  // Dusk keeps a pack that doesn't fit in view, dimmed; elsewhere it disappears and the unlimited
  // offer moves into the freed space.
  const bool both = packFits || edition.dusk();
  tib::setVisible({five.picture, five.button}, both);
  five.picture->setPosition(at(-40, -73));
  five.button->setPosition(at(60, -80));
  endless.picture->setPosition(both ? at(-40, -32) : at(-70, -47));
  endless.button->setPosition(both ? at(60, -38) : at(30, -52));
  restoreIAPButton->setPosition(at(-73, both ? -127 : -107));
  watchFreeVideo->setPosition(at(both ? 175 : 155, -20));
}

void heartPopup::calculateHearts() {
  // Stopped first and scheduled again just by the displays that count, so full or free lives leave
  // no timer running.
  unschedule(SELECTOR(heartPopup, sekundenTick));
  const int unlimitedLeft = unlimited ? unlimitedSecondsLeft() : 0;
  // This can turn the member off but not on: once it is false, the time left is no longer asked
  // for.
  unlimited = unlimitedLeft > 0;

  if (unlimited) {
    showUnlimitedTime(unlimitedLeft);
  } else if (livesAreFree(edition, key::highestLevel.asInt())) {
    showTime("∞", 23, 0.95f);
    heartTimeLeftLabel->runAction(pulse(1.04f, 0.96f));
  } else {
    showRefillTime();
  }
  arrangeOffers();
}

void heartPopup::showRefillTime() {
  // An overdue life is left to the hub to credit, which is why fullness is tested afresh
  // afterwards.
  if (!livesAreFull() && secondsToNextLife(edition) < 0) {
    if (HubScreen* hub = liveHub()) hub->calculateHearts();
  }
  if (livesAreFull()) return showTime("-", 20, 1);
  // At least 1, so with a life still overdue the next tick brings the count to 0 and runs
  // calculateHearts again.
  Zeitdifferenz = std::max(secondsToNextLife(edition), 1);
  showTime(minutesAndSeconds(Zeitdifferenz), 20, 0.75f);
  schedule(SELECTOR(heartPopup, sekundenTick), 1);
}

void heartPopup::showUnlimitedTime(int seconds) {
  showTime("∞", 23, 0.95f);
  // Moved left from 40 to 21 to make room for the remaining time. That text is a child of the
  // label, so it goes when showTime removes the label.
  heartTimeLeftLabel->setPosition(at(21, 60));
  heartTimeLeftLabel->setCascadeOpacityEnabled(true);
  place(*heartTimeLeftLabel,
        CCLabelTTF::labelWithString(unlimitedTimeText(seconds), font, 14.5 * layout.iPadFactor),
        layout.scaled(37, 13.5), 12);
  schedule(SELECTOR(heartPopup, sekundenTick), 1);
}

void heartPopup::showTime(std::string_view text, double fontSize, float scale) {
  // The label is replaced, not altered, which also discards the pulse or child text of the
  // previous display.
  if (heartTimeLeftLabel) heartTimeLeftLabel->removeFromParent();
  heartTimeLeftLabel =
      place(*PopUpMap, CCLabelTTF::labelWithString(text, font, fontSize * layout.iPadFactor), at(40, 60), 12);
  heartTimeLeftLabel->setScale(scale);
}

void heartPopup::sekundenTick() {
  // Unlimited time isn't counted down here; it is read anew on each tick, which also notices its
  // end.
  if (unlimited) return calculateHearts();
  // From 2 the count drops to 1 and is shown; from 1 it drops to 0, and the display is worked out
  // again instead.
  if (--Zeitdifferenz > 0) return heartTimeLeftLabel->setString(minutesAndSeconds(Zeitdifferenz));
  logProgress("Add a Herz");
  calculateHearts();
}

void heartPopup::buyHeart(CCMenuItem* button) {
  if (unlimited || isClosing()) return;
  const int price = static_cast<int>(button->tag());
  const bool isPack = button == five.button.get();
  logProgress("buyBoost {}", price);
  // The refusal must be tested first: the short circuit keeps a dimmed offer from reaching the
  // payment.
  if (button->opacity() == refused || !payOrOpenCoinShop(price, isPack ? "Herz Five" : "Herz Unlimited")) {
    if (edition.dusk()) playEffect("heroEnableDisable.caf");
    return;
  }

  if (isPack) {
    addLives(packOfLives);
  } else {
    // A day of unlimited lives also sets the count to the limit, whatever it was before.
    key::lives.setAsText(key::availableHearts.asInt());
    key::unlimitedHearts.set(true);
    key::unlimitedHeartsStart.setToNow();
  }
  pushClosePopup();
  if (edition.dusk()) playEffect("hearts.caf");
}

void heartPopup::watchVideo() {
  logProgress("WatchVideo");
  if (!isClosing()) MyNavigationController::current()->openRewardVideo();
}

void heartPopup::getReward() {
  // At the limit no life is added, but the video is still marked as used.
  if (!livesAreFull()) addLives(1);
  key::heartVideoAvailable.set(false);
  pushClosePopup();
}

void heartPopup::restoreIAP() {
  logProgress("restoreIAP");
  playButtonSound();
  restorePurchases();
}

void heartPopup::pushNotificaton() {
  logProgress("pushNotificaton");
  playButtonSound();
  const bool enabled = !key::notificationEnabled.asBool();
  key::notificationEnabled.set(enabled);
  // switchPicture reads the stored setting, so the key has to be written before this.
  NotiButton->setNormalImage(fileSprite(switchPicture()));
  // Permission is requested just when the switch goes on.
  if (!enabled) return;
  LocalNotifications::shared().requestPermission();
  LocalNotifications::shared().registerForRemoteNotifications();
}

void heartPopup::pushClosePopup() {
  if (!beginClosing()) return;
  playCloseSound();
  fadeAway();
  resignSharedInstance();
  if (PopupHost* host = liveHost()) host->updateCoins();
  if (HubScreen* hub = hubOutsideLevel()) hub->calculateHearts();
}

}  // namespace tib
