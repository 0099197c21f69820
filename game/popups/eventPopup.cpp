/*
 * Sells a single product, the deal, and counts down the time left for it. The same dealCode
 * supplies the price on the button, the base of the crossed-out price and the order itself. An
 * order lowers the veil and turns off the close button until stopPayment restores both, called
 * directly or through the callback that showError gives to the veil.
 */
#include "game/popups/eventPopup.h"

#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Screens.h"
#include "game/shell/Products.h"
#include "game/shell/TibAppDelegate.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

/// On a phone the popup makes room for the map's counters, by this many design points.
constexpr double shiftRight = 35;

/// The device has no currency other than its store's.
std::string localCurrencySymbol() {
  // The first product's symbol stands for the whole catalogue. An empty catalogue falls back to a
  // default product, since front() of an empty vector is undefined.
  const std::vector<StoreProduct>& products = Store::shared().catalogue;
  return (products.empty() ? StoreProduct() : products.front()).currencySymbol;
}

}  // namespace

bool eventPopup::init() {
  if (!initPopup(key::eventPopup)) return false;
  // Raises the frame, and is taken off the close button's height within it (112 - 5.5 = 106.5), so
  // that the button doesn't rise along with the frame.
  const double lift = layout.iPhoneX ? 5.5 : 0;
  addFrame("eventPopup.png", layout.centre() + (layout.isTablet ? Point() : layout.scaled(shiftRight, lift)),
           10);
  addBackdrop({.position = at(0, 0), .scale = 199});
  addCloseButton(*PopUpMap, at(116, 112 - lift), 6);
  addGlow(*PopUpMap, {.scale = 2.3f, .opacity = 70, .z = 1});
  place(*PopUpMap, fileSprite(dealPicture("SpecialDeal_", gemUpdate)), at(0, edition.dusk() ? 4 : -1), 2);
  addBuyButton();
  addCrossedOutPrice();
  veil.addTo(*this, layout.size(), layout.isTablet ? 0.5 : 0.5625);
  countdown.addTo(*PopUpMap, at(56, -66),
                  {12.5 * layout.iPadFactor, layout.scaled(0.75, -0.75), /*z=*/6, /*shadowZ=*/6});
  schedule(SELECTOR(eventPopup, OneSecTimer), 1);
  becomeSharedInstance();
  return true;
}

void eventPopup::addBuyButton() {
  CCMenuItem* button =
      addButton(*PopUpMap, "buyGoldButtonSpecial.png", SELECTOR(eventPopup, buyGold), at(45, -89), 6);
  button->runAction(pulse(1.08f, 1.04f));
  ShadowedText::addTo(*button, priceOf(dealCode), button->contentSize().centre() + layout.scaled(1, -1),
                      {.fontSize = 18 * layout.iPadFactor, .shadowOffset = layout.scaled(0.95, -0.95)});
}

void eventPopup::addCrossedOutPrice() {
  // The crossed-out price is computed as double the deal's: 4.99 is shown as 9.98. A price that
  // isn't known counts as 0.
  const double price =
      TibAppDelegate::shared()->getProductPriceFloat(productIdentifier(dealCode)).value_or(0);
  logProgress("deal price {} {}", priceOf(dealCode), price);
  const Point position = at(-45, -89);
  ShadowedText::addTo(*PopUpMap, formatPrice(2 * price, localCurrencySymbol()), position,
                      {.fontSize = 18 * layout.iPadFactor, .shadowOffset = layout.scaled(-0.95, -0.95)})
      .label->setColor({250, 250, 250});
  CCSprite* stroke = place(*PopUpMap, fileSprite("SpecialDealShadow.png"), position, 12);
  stroke->setScaleX(0.64f);
  stroke->setScaleY(0.79f);
}

void eventPopup::cleanup() {
  veil.stopSpinner();
  Findable::cleanup();
}

void eventPopup::buyGold() {
  // A lowered veil marks an order under way, so further taps are dropped until stopPayment lifts
  // it.
  if (veil.isDown() || isClosing()) return;
  TibAppDelegate::shared()->buyShopIAP(dealCode);
  veil.lower();
  PopupCloseButton->setIsEnabled(false);
}

void eventPopup::stopPayment() {
  veil.lift();
  PopupCloseButton->setIsEnabled(!isClosing());
}

void eventPopup::showError() {
  veil.showError(layout.centre() + layout.scaled(shiftRight, 0), [this] { stopPayment(); });
}

void eventPopup::pushClosePopup() {
  if (!beginClosing()) return;
  playCloseSound();
  // The hub is looked up when the callback runs, not when closing starts, so one that has gone by
  // then is skipped.
  fadeAway([] {
    if (HubScreen* hub = liveHub()) hub->updateFromEventPopup();
  });
}

}  // namespace tib
