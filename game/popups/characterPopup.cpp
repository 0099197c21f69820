#include "game/popups/characterPopup.h"

#include <algorithm>

#include "game/common/Keys.h"
#include "game/common/Nodes.h"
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

/// A level's entry also tells which of its three pots were found.
int potsOfCode(int code) {
  if (code == 4 || code == 5) return 1;
  return code == 6 || code == 7 ? 2 : code;
}

/// The sum of what `worth` makes of the first `count` entries of a saved array.
int sumOver(SaveKey array, int count, auto&& worth) {
  const int stored = static_cast<int>(array.value().asArray().size());
  int sum = 0;
  for (int i = 0; i < std::min(count, stored); ++i) sum += worth(array.intAt(i));
  return sum;
}

int potsCollected() {
  int pots = sumOver(key::potCodes, key::maxLevels.asInt(), potsOfCode);
  for (const SaveKey level :
       {key::tutLevelA, key::tutLevelB, key::tutLevelC, key::tutLevelD, key::tutLevelE}) {
    pots += potsOfCode(level.asInt());
  }
  return pots;
}

int medalsCollected() {
  constexpr int sideLevels = 6;
  return sumOver(key::medals, key::maxLevels.asInt(), std::identity()) +
         sumOver(key::alternativePotCodes, sideLevels, [](int code) { return code > 9 ? 1 : 0; });
}

void grantEarnedCostumes(int collected) {
  key::characterInfoUpdate.set(0);
  for (const CostumeOffer& offer : costumeOffers()) {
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
  const int collected = edition.dusk() ? medalsCollected() : potsCollected();
  grantEarnedCostumes(collected);

  addShopFrames("popupCharacter.png", "popupCoinsA.png", {}, 10);
  for (const CostumeOffer& offer : costumeOffers()) {
    const int index = static_cast<int>(cards.size());
    const CostumeCard& card =
        cards.emplace_back(offer, collected, this, SELECTOR(characterPopup, pushCharacter));
    card.button().setTag(index + 1);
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
    wear(wornKey(costume).asBool() ? Costume::original : costume);
  } else if (card.offer().isForSale()) {
    buy(card);
  } else {
    if (edition.dusk()) playEffect("heroEnableDisable.caf");
    return;
  }
  if (HubScreen* hub = liveHub()) hub->changeCharacter();
  setStarAnimation();
}

void characterPopup::buy(CostumeCard& card) {
  const CostumeOffer& offer = card.offer();
  // A price such as 49 stands for the round figure above it.
  if (!payOrOpenCoinShop(offer.price(), offer.itemName, /*mustRemain=*/1)) {
    if (edition.dusk()) playEffect("heroPurchaseFailed.caf");
    return;
  }
  ownedKey(offer.costume).set(true);
  wear(offer.costume);
  if (PopupHost* host = liveHost()) host->updateCoins();
}

void characterPopup::wear(Costume costume) {
  for (const Costume other : allCostumes) wornKey(other).set(other == costume);
  for (CostumeCard& card : cards) card.refresh();
  edition.dusk() ? playEffect("heroPurchase.caf") : playEffect("purchase_successful.caf", 1, 0.5f);
}

void characterPopup::setStarAnimation() {
  const Costume worn = wornCostume(wornOrder).value_or(Costume::original);
  CCSprite& card =
      std::ranges::find(cards, worn, [](const CostumeCard& each) { return each.offer().costume; })->node();
  const auto renew = [&](Ref<CCSprite>& rays, int number) {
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
  resignSharedInstance();
  fadeShopAway([] {
    if (HubScreen* hub = hubOutsideLevel()) hub->newCharPopupToNil();
    if (PopupHost* host = liveHost()) host->updateCoins();
  });
}

}  // namespace tib
