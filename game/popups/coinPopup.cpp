/*
 * Builds a strip of packs, a bar with the day's deal and sometimes a free video, then sees a
 * purchase through from tap to result. A tap carries just the button's tag, which productCode
 * turns into the code handed to the app delegate. While the order runs, the veil is down and the
 * close button is off; stopPayment reverses both, and showError reaches it through a callback
 * given to the veil. The gemUpdate setting picks gem or coin wares for pictures, prices and orders
 * alike.
 */
#include "game/popups/coinPopup.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/render/labels/CCLabelBMFont.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Screens.h"
#include "game/common/Sounds.h"
#include "game/common/Wallet.h"
#include "game/shell/MyNavigationController.h"
#include "game/shell/TibAppDelegate.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

struct Pack {
  int tag;
  std::string_view coinCode;
  std::string_view gemCode;
  double x;  ///< Design points from the frame's middle.
  double priceWidth;
  std::string_view picture = "buyGoldButton.png";
};

// Tag 6 is left out because dealTag uses it: a pack with that tag would be found first and bought
// in place of the deal.
constexpr Pack packs[] = {
    {1, "30a", "34a", -136.5, 80}, {2, "30b", "34b", -51.5, 80},
    {3, "30c", "34c", 33, 85},     {4, "30d", "34d", 117, 85, "buyGoldButtonSpecial.png"},
    {5, "30e", "34e", 201, 85},    {7, "30f", "34f", 285.5, 85},
};
// Picked by position, not by tag, so inserting or reordering rows moves the rays and the glow:
// packs[3] has tag 4, packs[5] has tag 7.
constexpr const Pack& popularPack = packs[3];
constexpr const Pack& biggestPack = packs[5];
constexpr int dealTag = 6;
constexpr double packButtonY = -92;

// Tag 3 gives "34c" in gems and "30c" in coins. A tag that no pack has, such as dealTag, falls
// through to the deal's code.
std::string_view productCode(int64_t tag, bool inGems) {
  for (const Pack& pack : packs) {
    if (pack.tag == tag) return inGems ? pack.gemCode : pack.coinCode;
  }
  return dealCode;
}

bool showsAds() { return key::adsEnabled.asInt() == 1; }

}  // namespace

bool coinPopup::init() {
  if (!initPopup(key::coinPopup)) return false;
  MyNavigationController::current()->disableAds();
  // Kept from before anything can be bought, so that pushClosePopup can tell whether the balance
  // has changed.
  iCoins = wallet::balance();

  addShopFrames("popupCoinsB.png", "popupCoinsInfosCards.png", {8, 22}, 22);
  addPacks();
  addHighlights();
  addDealBar();
  veil.addTo(*this, layout.size() * 2, 0.5);
  if (showsAds() && !edition.dusk() && !layout.iPhoneX) addSpeechBubble();
  if (showsAds() && key::tutorialFinish.asBool() && key::highestLevel.asInt() >= firstLevelWithVideos &&
      MyNavigationController::current()->rewardVideoReady()) {
    addFreeVideo();
  }
  dropShopIn();
  becomeSharedInstance();
  return true;
}

void coinPopup::addPacks() {
  place(*strip(), fileSprite(gemUpdate ? "popupGemsInfosSix.png" : "popupCoinsInfosSix.png"),
        strip()->contentSize().centre(), 22);
  for (const Pack& pack : packs) {
    CCMenuItem* button =
        addButton(*strip(), pack.picture, SELECTOR(coinPopup, buyGold), at(pack.x, packButtonY), 6);
    button->setTag(pack.tag);
    button->setScale(0.88f);
    button->runAction(pulse(1, 0.97f));
    // The code is looked up as in buyGold, so the price on the button belongs to the product that
    // a tap orders.
    addPrice(*button, productCode(pack.tag, gemUpdate), {}, 17.5, {pack.priceWidth, 30});
  }
}

void coinPopup::addPrice(CCNode& button, std::string_view code, Point offset, double fontSize,
                         Size box) const {
  // Offset, font size and box are scaled here, so callers pass plain design points; a value
  // already scaled would be scaled twice.
  const double f = layout.iPadFactor;
  ShadowedText::addTo(button, priceOf(code), button.contentSize().centre() + offset * f,
                      {.fontSize = fontSize * f, .shadowOffset = layout.scaled(0.95, -0.95), .box = box * f});
}

void coinPopup::addHighlights() {
  const auto addBadge = [&](std::string_view file, Point position, float scale, int64_t z) {
    CCSprite* badge = place(*strip(), fileSprite(file), position, z);
    badge->setScale(scale);
    badge->runAction(throb(scale, scale + 0.05f));
  };
  // At 11 the badge lies beneath the information picture, which addPacks puts at 22; at 111 it
  // lies above it.
  addBadge("bestOffer.png", at(259.5, 31), 0.6f, edition.dusk() ? 111 : 11);
  if (edition.is(1)) addBadge("mostPopular.png", at(92, 29.5), 0.7f, 111);

  const double raysY = packButtonY + 78;
  addRays(*strip(), 1, {.opacity = 180, .z = 2})->setPosition(at(popularPack.x, raysY));
  addGlowAt(*strip(), at(biggestPack.x, raysY), {.scale = 1.1f, .opacity = 220, .z = 2});
}

void coinPopup::addDealBar() {
  const auto addBar = [&](std::string_view file, double y) {
    CCSprite* bar = place(*PopUpMap, fileSprite(file), {at(0, 0).x, y * layout.iPadFactor}, 1);
    // Lets a fade of the bar carry over to the button and pictures placed on it.
    bar->setCascadeOpacityEnabled(true);
    return bar;
  };
  bottomBar = addBar("noEventBottom.png", 31.5);
  // Hidden until OneSecTimer finds the countdown over and swaps the two bars.
  bottomBar->setVisible(false);
  bottomBarEvent = addBar(dealPicture("eventBottom", gemUpdate), 35);
  place(*bottomBarEvent, fileSprite("newIAPEffect.png"), layout.scaled(22.5, 28.25), 1)
      ->runAction(throb(1.1f, 1));

  CCMenuItem* button = addButton(*bottomBarEvent, "button_blue_small.png", SELECTOR(coinPopup, buyGold),
                                 layout.scaled(403, 27), 6);
  button->setTag(dealTag);
  button->runAction(pulse(1, 0.96f));
  addPrice(*button, dealCode, {-1, -5}, 18);
  countdown.addTo(
      *button, button->contentSize().centre() + layout.scaled(-1, 11),
      {.fontSize = 11.5 * layout.iPadFactor, .shadowOffset = layout.scaled(0.95, -0.95), .z = 11});
  schedule(SELECTOR(coinPopup, OneSecTimer), 1);
}

void coinPopup::addSpeechBubble() {
  CCSprite* bubble = place(*PopUpMapB, fileSprite(gemUpdate ? "bubbleSpechAdsGem.png" : "bubbleSpechAds.png"),
                           {at(-103, 0).x, 323.5 * layout.iPadFactor}, 99);
  bubble->setScale(0.6f);
  // Both times are drawn once, so a bubble keeps its own rhythm: a draw of 40 gives 0.25 + 40 /
  // 200 = 0.45 seconds.
  const double grow = 0.25 + randomBelow(100) / 200.0;
  const double shrink = 0.25 + randomBelow(100) / 200.0;
  bubble->runAction(forever(sequence(delay(2.5), scaleTo(grow, 0.62f), delay(0.5), scaleTo(shrink, 0.58f))));
}

void coinPopup::addFreeVideo() {
  CCMenuItem* button =
      addButton(*PopUpMapB, "dailyGiftButtonFree.png", SELECTOR(coinPopup, pushReward), at(165, 206), 6);
  button->runAction(pulse(1.04f, 0.96f));
  const int amount = MyNavigationController::current()->rewardVideoInfo("IAP_Store");
  // giftPopup reads this key for the size of its gift when gemUpdate is set, so it has to match
  // the number on the button.
  key::currentReward.set(amount);
  logProgress("currentReward {}", amount);
  place(*button, numberLabel(std::to_string(amount)), layout.scaled(26, 12));
}

void coinPopup::visit() {
  // The condition turns false as soon as pushClosePopup resigns the shared instance, even though
  // the shop is still fading away.
  veil.drawOver([this] { StripShop::visit(); }, visible() && sharedInstance() == this);
}

void coinPopup::cleanup() {
  veil.stopSpinner();
  Findable::cleanup();
}

void coinPopup::OneSecTimer() {
  countdown.tick();
  bottomBar->setVisible(countdown.isOver());
  bottomBarEvent->setVisible(!countdown.isOver());
}

void coinPopup::buyGold(CCMenuItem* button) {
  logProgress("push buy gold");
  // A lowered veil means that an order is under way, so a second tap doesn't start another.
  if (veil.isDown() || isClosing()) return;
  logProgress("buyGold {}", button->tag());
  TibAppDelegate::shared()->buyShopIAP(productCode(button->tag(), gemUpdate));
  veil.lower();
  PopupCloseButton->setIsEnabled(false);
}

void coinPopup::pushReward() {
  if (!veil.isDown() && !isClosing()) MyNavigationController::current()->openRewardVideo();
}

void coinPopup::stopPayment() {
  logProgress("stopPayment aufruf?");
  veil.lift();
  // If the shop is already closing when the payment ends, the button stays off.
  PopupCloseButton->setIsEnabled(!isClosing());
}

void coinPopup::showError() {
  veil.showError(layout.centre(), [this] { stopPayment(); });
  playEffect("purchase_fail.caf", 1, 0.5f);
}

void coinPopup::pushClosePopup() {
  if (!beginClosing()) return;
  // Balances are compared rather than purchase results: opened at 500 and closed at 700, the shop
  // plays the sound; closed at 500, it stays quiet.
  if (wallet::balance() != iCoins) playEffect("purchase_successful.caf", 1, 0.5f);
  resignSharedInstance();
  playCloseSound();
  fadeShopAway();
  if (PopupHost* host = liveHost()) host->updateCoins();
}

}  // namespace tib
