/*
 * Connects purchases with the running level: the continue bought in the store, the coin shop, and
 * the coins and gems that come from it. `pushextraTrialAndHeart` darkens the screen until
 * `stopPayment` clears it, and `extraLifeBuyed` rewinds the run. `pushCoin` pauses and opens the
 * shop; `updateCoins` refreshes the counters and works out anew whether the run stays paused.
 */
#include "game/common/Wallet.h"
#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/gui/display/Display.h"
#include "game/gui/outside/Outside.h"
#include "game/gui/panels/Panels.h"
#include "game/popups/coinPopup.h"
#include "game/shell/MyNavigationController.h"
#include "game/shell/TibAppDelegate.h"

namespace tib {
namespace {

constexpr std::string_view continueProduct = "31";
constexpr int gemsPerVideo = 4;

bool isHalted(const Gui& gui) {
  const Gui::Course& course = gui.course;
  return (course.Pause && gui.boosts.createRestartBoostMenuVar()) || gui.shared.PauseMenu->isTouchEnabled() ||
         course.boostPopupOpen || course.Intro || key::coinPopup.asBool();
}

}  // namespace

void pushextraTrialAndHeart(Gui& gui) {
  // The opacity doubles as the sign of a purchase under way: a second tap finds 150 and buys
  // nothing, until `stopPayment` sets 0.
  if (gui.shared.blackLayer->opacity() != 0) return;
  gui.shared.blackLayer->setOpacity(150);
  gui.shared.spinner->startAnimating();
  TibAppDelegate::shared()->buyShopIAP(continueProduct);
}

void gameGUI::extraLifeBuyed() {
  Gui& gui = *_gui;
  // A restored or late purchase must not rewind a run that is alive, or one that is being restarted.
  if (!bGameOver() || gui.boosts.createRestartBoostMenuVar()) return showLives(gui);
  saveCoins(gui);
  showCoins(gui);
  removeGameOver(gui);
  gui.level().buytimeBack();
}

void gameGUI::stopPayment() {
  _gui->shared.blackLayer->setOpacity(0);
  _gui->shared.spinner->stopAnimating();
}

void gameGUI::showError() {
  const Gui& gui = *_gui;
  CCSprite* message = gui.add(fileSprite("errorIAP.png"), gui.layout.centre(), 100);
  // A child's position counts from the picture's corner, so the dark layer starts a whole screen
  // further left and down and is four screens wide and high, to cover everything.
  place(*message, CCLayerColor::layerWithColor({0, 0, 0, 150}, 4 * gui.W(), 4 * gui.H()),
        {-gui.W(), -gui.H()}, -1);
  message->setOpacity(0);
  message->runAction(sequence(fadeIn(0.25), delay(2.5), removeSelf()));
}

void gameGUI::pushCoin() {
  setPause(true);
  click();
  // `updateCountdown` ignores values of 0 and below, so the offer does not give up by itself
  // behind the shop.
  _gui->offer.fiveSecLeftNumberValue = -1;
  addChild(coinPopup::newgameCoinPopup(), shopZ);
}

void gameGUI::updateCoinsReward() {
  key::gems.add(gemsPerVideo);
  showGems(*_gui);
}

void gameGUI::updateCoins() {
  Gui& gui = *_gui;
  gui.shared.PauseMenu->setEnabled(true);
  // Gems never touch the stored purse, which lags behind the run when a pack arrives in mid-play.
  if (!wallet::usesGems()) gui.counters.iCoin = key::coinPurse.asInt();
  showCoins(gui);
  showGems(gui);
  // `Pause` alone does not count as halted, since `pushCoin` set it: with no popup, menu or intro
  // in the way, the run goes on.
  setPause(isHalted(gui));
  if (!gui.dusk()) createQuickButton(gui);

  if (gui.boosts.createRestartBoostMenuVar()) {
    placeGemsInRestartPopup(gui);
  } else if (bGameOver() || gui.course.boostPopupOpen) {
    placeGemsOnPanel(gui);
  } else {
    returnPurse(gui);
  }
}

void gameGUI::updateBannerPosition() {
  if (_gui->course.hasEnded()) {
    shell().enableAds();
  } else if (Pause() && !Intro()) {
    shell().enableAdsBreak();
  }
}

}  // namespace tib
