/*
 * Turns store transactions into grants in the save and tells the open screens about them. Each
 * paid or restored transaction is matched to a product, passes through checkInAppCoins and then
 * checkInApp, and is finished and written to disk last. A product has one kind of goods, so its
 * grant comes from one of those two steps, while the end of ads applies to them all. A level skip
 * that can't be carried out yet is left open and asked for again a second later. A failed
 * transaction grants nothing, but releases the waiting screen and is finished too.
 */
#include "game/shell/PaymentObserver.h"

#include <algorithm>

#include "engine/world/transitions/CCTransitionScene.h"
#include "game/common/Popups.h"
#include "game/common/Wallet.h"
#include "game/shell/GameSettings.h"
#include "game/shell/MyNavigationController.h"
#include "game/shell/ShownScreens.h"
#include "platform/base/Log.h"
#include "platform/services/Analytics.h"
#include "platform/storage/SaveStore.h"

namespace tib {
namespace {

constexpr double secondsBetweenTries = 1;

// A skip acts on the level screen itself, so one must exist and no transition may be running.
bool levelCanBeSkipped() {
  return LevelScreen::sharedInstance() &&
         !isKindOf<CCTransitionScene>(CCDirector::sharedDirector()->runningScene());
}

// Reports once per save, with the current game-over count as the group. The flag is shared by
// purchases and restores, so whichever comes first is the one reported.
void logFirstPurchase() {
  if (key::hasPurchased.asBool()) return;
  key::hasPurchased.set(true);
  logAnalyticsEvent("join_group", {{"group_id", std::to_string(key::gameOverTracking.asInt())}});
}

void addSpending(int units) {
  key::totalMoney.add(units);
  const int total = key::totalMoney.asInt();
  // A first 30a adds 1 unit and gives "Minnows"; a 30b after it adds 5, and the total of 6 gives
  // "Dolphins". From 31 on it is "Whales".
  const char* grade = total == 1 ? "Minnows" : total < 31 ? "Dolphins" : "Whales";
  setAnalyticsUserProperty("MoneyUser",
                           settings::listsThisBundle("analytics.moneyUsers") ? grade : "Paid-User");
}

void grantPack(const Product& pack) {
  // The last letter of the code gives the pack's number: "30c" logs 'c' - 'a' + 1 = 3. Every
  // currency code must therefore end in a small letter.
  logProgress("buy IAP {}", pack.code.back() - 'a' + 1);
  wallet::credit(wallet::usesGems() ? pack.amount : pack.coins);
}

void grantMostLives(int count) {
  logProgress("buy IAP 7");
  // Set rather than added, so restoring this product again doesn't raise the number further.
  key::availableHearts.set(count);
}

void grantLives(int count) {
  key::lives.add(count);
  key::lives.setAsText(key::lives.asInt());
  if (LevelScreen* level = shownLevel()) {
    level->extraLifeBuyed();
    level->stopPayment();
  }
}

void grantWeeklyDeal() {
  logProgress("buy IAP 6");
  const WeeklyDeal& deal = WeeklyDeal::current();
  wallet::credit(wallet::usesGems() ? deal.gems : deal.coins);
  for (const Boost boost : {Boost::A, Boost::B, Boost::C, Boost::D}) {
    // The enumerators count from 1 and the array from 0, hence the shift.
    countKey(boost).add(deal.boosts[static_cast<int>(boost) - 1]);
    availableKey(boost).set(true);
  }
  if (LevelScreen* level = shownLevel()) {
    // Buying none only brings the buttons up to date.
    level->buyBoostA(0);
    level->buyBoostB(0);
    level->buyBoostC(0);
    level->buyBoostD(0);
  }
  key::spins.add(1);
}

void grantSlotLives(int count) {
  const int number = key::currentSlot.asInt();
  // A current slot outside 1 to multiplayerSlot - 1 has no lives of its own to top up here, so
  // slot 1 gets them.
  slot(number >= 1 && number < multiplayerSlot ? number : 1).lifes.add(count);
  if (LevelScreen* level = shownLevel()) level->changeLifeLabel();
}

void unlockLevels(const Slot& keys, int level) {
  // Never lowers progress: with an unlock of 64, a slot at level 20 goes to 64 and one at 80 stays
  // at 80.
  keys.level.set(std::max(keys.level.asInt(), level));
  keys.endStory.set(true);
}

// Does nothing unless the popup is on screen by its flag. Otherwise it closes the popup and ends
// its payment state.
template <class Popup>
void endPayment(SaveKey flag) {
  if (Popup* popup = shown<Popup>(flag)) {
    popup->pushClosePopup();
    popup->stopPayment();
  }
}

void refreshScreens() {
  if (LevelScreen* level = shownLevel()) level->updateCoins();
  if (MapScreen* map = shown<MapScreen>(key::mapScene)) map->updateCoins();
  endPayment<OpenDeal>(key::eventPopup);
  endPayment<OpenCoinShop>(key::coinPopup);
}

template <class Screen>
void showErrorOn() {
  if (Screen* screen = Screen::sharedInstance()) screen->showError();
}

}  // namespace

void PaymentObserver::updatedTransactions(std::span<const Transaction> transactions) {
  for (const Transaction& transaction : transactions) {
    switch (transaction.state) {
      case TransactionState::purchasing: logProgress("new object in Payment Queue"); break;
      case TransactionState::purchased:
      case TransactionState::restored: fulfil(transaction); break;
      case TransactionState::failed: failedTransaction(transaction); break;
    }
  }
}

void PaymentObserver::fulfil(const Transaction& transaction) {
  const Product product = productWithIdentifier(transaction.productIdentifier);
  // Returning here leaves the transaction unfinished, so the store can deliver it again. Nothing
  // may be granted before this check, or each new try would grant it once more.
  if (product.goods == Goods::nextLevel && !levelCanBeSkipped()) return tryAgainLater();

  const bool isRestored = transaction.state == TransactionState::restored;
  logProgress("{} {}", isRestored ? "Restored" : "Purchased", transaction.productIdentifier);
  checkInAppCoins(product);
  checkInApp(product);
  if (isRestored) key::somethingRestored.set(1);
  // The grant and the end of its transaction reach the disk together or not at all.
  Store::shared().finishTransaction(transaction);
  SaveStore::standard().synchronize();
  logProgress("payment completed");
}

void PaymentObserver::tryAgainLater() {
  // Several waiting transactions share one timer, as a single delivery covers all the open ones.
  if (std::exchange(_isWaiting, true)) return;
  RunLoop::main().after(secondsBetweenTries, _lifetime.guard([this] {
    // Cleared before the delivery, because a skip that is still impossible must be able to arm the
    // next try.
    _isWaiting = false;
    Store::shared().deliverOpenTransactions();
  }));
}

void PaymentObserver::checkInAppCoins(const Product& product) {
  // Every product ends the ads, even one that grants nothing else. The key is written first
  // because createAdView goes by the save.
  key::adsEnabled.set(0);
  if (MyNavigationController* controller = MyNavigationController::sharedInstance())
    controller->createAdView();
  logFirstPurchase();
  // Lives leave early: they add no spending and refresh no coin displays, and grantLives itself
  // updates the level.
  if (product.goods == Goods::lives) return grantLives(product.amount);

  if (product.goods == Goods::currency) grantPack(product);
  if (product.goods == Goods::weeklyDeal) grantWeeklyDeal();
  if (product.goods == Goods::mostLives) grantMostLives(product.amount);
  addSpending(product.units);
  refreshScreens();
}

void PaymentObserver::checkInApp(const Product& product) {
  // The pointer needs no check because fulfil lets a skip through only while a level screen
  // exists.
  if (product.goods == Goods::nextLevel) LevelScreen::sharedInstance()->buyNext();
  if (product.goods == Goods::levels) unlockLevels(slot(product.slot), product.amount);
  if (product.goods == Goods::slotLives || product.goods == Goods::restartLives)
    grantSlotLives(product.amount);
  if (LevelScreen* level = shownLevel(); level && product.goods == Goods::restartLives) level->stopPayment();
}

void PaymentObserver::failedTransaction(const Transaction& transaction) {
  // A payment that the player cancelled is not logged as an error, but the screens below are still
  // told.
  if (transaction.error != StoreError::paymentCancelled)
    logError("Error: {}", transaction.errorDescription());
  // Only the first flag that is set gets the error, so a popup goes before the level that may lie
  // under it.
  if (key::eventPopup.asBool()) {
    showErrorOn<OpenDeal>();
  } else if (key::coinPopup.asBool()) {
    showErrorOn<OpenCoinShop>();
  } else if (key::inGame.asBool()) {
    showErrorOn<LevelScreen>();
  }
  if (LevelScreen* level = shownLevel()) level->stopPayment();
  Store::shared().finishTransaction(transaction);
  logProgress("Failed");
}

void restorePurchases() { Store::shared().restoreCompletedTransactions(); }

}  // namespace tib
