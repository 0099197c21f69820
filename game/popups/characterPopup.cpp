/*
 * Shows the costumes as cards on the shop's strip and lets the player wear, take off or buy them.
 * The saved owned and worn keys are the state; the cards and the rays behind the worn one are
 * renewed from them after a change. Opening first grants what has been earned, then builds the
 * cards, and then looks for the worn one. A press finds its card through the button's tag.
 */
#include "game/popups/characterPopup.h"

#include <algorithm>

#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/PotCodes.h"
#include "game/common/Screens.h"
#include "game/common/Sounds.h"
#include "game/popups/Prices.h"
#include "game/shell/GameSettings.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

/// The order in which the rays look for the worn costume.
constexpr Costume wornOrder[] = {Costume::original, Costume::super, Costume::girl,   Costume::kid,
                                 Costume::robot,    Costume::angel, Costume::zombie, Costume::pirate};

int64_t potsCollected() { return potsOfLevels(0, key::maxLevels.asInt()) + potsOfTutorial(); }

int64_t medalsCollected() {
  constexpr int alternativeLevels = 6;
  // Limited by the length of the saved list too, so a save with fewer entries than levels is not
  // read past its end.
  const int levels = std::min<int>(key::maxLevels.asInt(), std::ssize(key::medals.value().asArray()));
  int64_t medals = 0;
  for (int i = 0; i < levels; ++i) medals += key::medals.intAt(i);
  // The comparison counts as 0 or 1, so an alternative level adds one medal at most, however high
  // its code is.
  for (int i = 0; i < alternativeLevels; ++i) medals += key::alternativePotCodes.intAt(i) >= medalMark;
  return medals;
}

void grantEarnedCostumes(int collected) {
  key::characterInfoUpdate.set(0);
  for (const CostumeOffer& offer : costumeOffers()) {
    // Sets keys but does not clear them, so a costume once owned stays owned when the count is
    // below its need.
    if (offer.isEarned() && collected >= offer.needed()) ownedKey(offer.costume).set(true);
  }
}

void grantCompanionCostume() {
  const bool installed = settings::hasCompanionApp();
  logProgress("companion app installed: {}", installed);
  if (installed) ownedKey(Costume::angel).set(true);
}

}  // namespace

bool characterPopup::init() {
  if (!initPopup(key::charPopup)) return false;
  if (edition.dusk()) {
    grantCompanionCostume();
    loadSheet("ShopCharacters.plist");
  }
  logProgress("starte Character popup;");
  const int collected = truncated(static_cast<double>(edition.dusk() ? medalsCollected() : potsCollected()));
  // Comes before the cards are built, so that they start from the ownership this visit has
  // brought.
  grantEarnedCostumes(collected);

  addShopFrames("popupCharacter.png", "popupCoinsA.png", {}, 10);
  for (const CostumeOffer& offer : costumeOffers()) {
    const int index = static_cast<int>(cards.size());
    const CostumeCard& card =
        cards.emplace_back(offer, collected, this, SELECTOR(characterPopup, pushCharacter));
    // Tags start at 1, and `pushCharacter` takes the 1 off again: the third card has tag 3 and is
    // `cards[2]`.
    card.button().setTag(index + 1);
    // Cards stand 110 design points apart, so the third, with index 2, is at 64 + 220 = 284.
    place(*strip(), &card.node(), layout.scaled(64 + 110 * index, 117), 2);
  }
  setStarAnimation();
  dropShopIn();
  becomeSharedInstance();
  return true;
}

void characterPopup::pushCharacter(CCMenuItem* button) {
  logProgress("pushCharacter {}", button->tag());
  CostumeCard& card = cards[button->tag() - 1];
  const Costume costume = card.offer().costume;
  if (card.offer().isOwned()) {
    // Pressing the costume already worn takes it off, which means going back to the original.
    wear(wornKey(costume).asBool() ? Costume::original : costume);
  } else if (card.offer().isForSale()) {
    buy(card);
  } else {
    if (edition.dusk()) playEffect("heroEnableDisable.caf");
    // Nothing has changed for a costume not yet earned, so the hub and the rays are left alone.
    return;
  }
  if (HubScreen* hub = liveHub()) hub->changeCharacter();
  // Reached after a refused purchase as well; the worn costume is then the same, and the rays are
  // renewed on the same card.
  setStarAnimation();
}

void characterPopup::buy(CostumeCard& card) {
  const CostumeOffer& offer = card.offer();
  // A price such as 49 stands for the round figure above it.
  if (!payOrOpenCoinShop(offer.price(), offer.itemName, /*mustRemain=*/1)) {
    if (edition.dusk()) playEffect("heroPurchaseFailed.caf");
    return;
  }
  // Must come before `wear`, whose refresh takes the lock and price off costumes that are owned.
  ownedKey(offer.costume).set(true);
  wear(offer.costume);
  if (PopupHost* host = liveHost()) host->updateCoins();
}

void characterPopup::wear(Costume costume) {
  // Sets the chosen key and clears the others in one pass, before any card is refreshed, so the
  // cards see a single worn costume.
  for (const Costume other : allCostumes) wornKey(other).set(other == costume);
  for (CostumeCard& card : cards) card.refresh();
  edition.dusk() ? playEffect("heroPurchase.caf") : playEffect("purchase_successful.caf", 1, 0.5f);
}

void characterPopup::setStarAnimation() {
  // A save in which no costume is marked as worn counts as wearing the original.
  const Costume worn = wornCostume(wornOrder).value_or(Costume::original);
  CCSprite& card =
      std::ranges::find(cards, worn, [](const CostumeCard& each) { return each.offer().costume; })->node();
  const auto renew = [&](Ref<CCSprite>& rays, int number) {
    // The old rays belong to the card worn before. Without their removal they would stay there and
    // pile up with each change.
    if (rays) rays->removeFromParent();
    rays = addRays(card, number, {.scale = 1.15f, .opacity = 75, .z = 0});
    rays->setPosition(rays->position() + layout.scaled(edition.dusk() ? 0 : -5, 24));
  };
  renew(effectSpriteA, 1);
  renew(effectSpriteB, 2);
}

void characterPopup::pushClosePopup() {
  if (!beginClosing()) return;
  playCloseSound();
  // Given up before the fade, so menus looking for a live shop no longer pass their drags to this
  // one.
  resignSharedInstance();
  fadeShopAway([] {
    // This runs after the fade, so the hub and the host are looked up then and not captured, as
    // either may have gone in the meantime.
    if (HubScreen* hub = hubOutsideLevel()) hub->newCharPopupToNil();
    if (PopupHost* host = liveHost()) host->updateCoins();
  });
}

}  // namespace tib
