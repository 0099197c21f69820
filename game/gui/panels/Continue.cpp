/*
 * Carries out the player's choice after a death: back in time, forward in a bubble, or giving up.
 * `pushPlayOn` goes through `pushNext` to `buyContinue`, which tries a free continue, then a
 * video, then gems. `pushPlayOnForward` tries a video, then the free first bubble, then gems.
 * Opening a video does not yet continue the run; `getReward` does so when the reward arrives. The
 * flags in `gui.offer` carry the choice from one call to the next.
 */
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Wallet.h"
#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/display/Display.h"
#include "game/gui/panels/Panels.h"
#include "game/popups/characterPopup.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

constexpr int forwardPrice = 18;
constexpr int forwardHint = 7;

/// Opens the coin shop instead when the gems do not suffice.
bool pay(Gui& gui, int price) {
  // Gems equal to the price suffice: 18 pay for 18 and leave 0.
  if (price > key::gems.asInt()) {
    saveCoins(gui);
    gui.layer.pushCoin();
    return false;
  }
  key::gems.add(-price);
  showGems(gui);
  return true;
}

void rewind(Gui& gui) {
  removeGameOver(gui);
  gui.level().buytimeBack();
}

/// From the second paid continue on, boosts come with it.
void rewindWithBoosts(Gui& gui) {
  rewind(gui);
  const int tries = key::timeTries.asInt();
  // 2 tries bring boost A, 3 or more bring A and C.
  if (tries >= 2) gui.level().activateBoostA();
  if (tries >= 3) gui.level().activateBoostC();
}

void floatForward(Gui& gui) {
  gui.level().calculatePlayOnForward();
  removeGameOver(gui);
  playTune(gui);
}

void buyContinue(Gui& gui) {
  if (gui.offer.freeTimeBack) return rewindWithBoosts(gui);
  if (videosAreOffered() && shell().rewardVideoReady()) {
    gui.offer.videoRewardTime = true;
    shell().openRewardVideo();
    audio().stopBackgroundMusic();
    return;
  }
  const int price = continuePrice(gui.counters.iHerz == 3 ? 0 : key::timeTries.asInt());
  if (!pay(gui, gui.dusk() ? 0 : price)) return;
  rewindWithBoosts(gui);
  wallet::logSpending("Booster TimeBack", gui.dusk() ? forwardPrice : price);
}

void openCostumeShop(Gui& gui) {
  // The pointer can still be set after the popup was closed, so its parent tells whether it is
  // showing.
  if (gui.shared.newCharPopup && gui.shared.newCharPopup->parent()) return;
  saveCoins(gui);
  gui.shared.newCharPopup = characterPopup::newCharacterPopup();
  gui.layer.addChild(gui.shared.newCharPopup, shopZ);
  shell().disableAds();
}

}  // namespace

int continuePrice(int tries) { return tries == 0 ? 18 : tries == 1 ? 26 : 33; }

int freeContinues() {
  const int stored = key::freeTimeBacks.asInt();
  // A stored count outside 0 to 3 is taken as none: 4 and -1 both give 0.
  return stored >= 0 && stored <= 3 ? stored : 0;
}

bool videosAreOffered() { return adsAreOn() && key::highestLevel.asInt() >= firstLevelWithVideos; }

void pushPlayOn(Gui& gui) {
  Gui::ContinueOffer& offer = gui.offer;
  offer.fiveSecLeftNumberValue = -1;
  setVisible({offer.fiveSecLeftBG, offer.fiveSecLeftNumber}, false);
  if (gui.dusk() && !gui.display.progressFlag->visible()) {
    logProgress("pushPlayOn keine Flag");
    playEffect("heroEnableDisable.caf");
    return;
  }
  logProgress("pushPlayOn");
  click();
  if (!gui.dusk()) offer.videoRewardTime = true;
  pushNext(gui);
}

void pushPlayOnForward(Gui& gui) {
  logProgress("pushPlayOnForward");
  click();
  if (gui.offer.videoRewardTime) return shell().openRewardVideo();
  // The exchange uses up the free bubble, so the next forward continue has to be paid for.
  const bool isFirst = std::exchange(gui.offer.firstFreeBubbleBoost, false);
  if (!isFirst && !pay(gui, forwardPrice)) return;
  floatForward(gui);
  if (!isFirst) return;
  gui.layer.addChild(routes().tutorialHint(forwardHint), 150);
  gui.course.Pause = true;
}

void pushGiveUp(Gui& gui) {
  logProgress("pushGiveUp");
  Gui::ContinueOffer& offer = gui.offer;
  offer.fiveSecLeftNumberValue = -1;
  click();
  gui.course.bGameOver = false;
  gameOver(gui);
  for (CCMenuItem* item : {offer.timeBackPlayOn, offer.timeBackGiveUp, offer.timeForwardPlayOn}) {
    // `timeForwardPlayOn` is built in duskvale only.
    if (item) item->setIsEnabled(false);
  }
}

void pushNext(Gui& gui) {
  const int leaguePoints = gui.run.newTibEloNumberValue;
  if (gui.edition.is(1) && leaguePoints != 0) key::newEloPoints.set(leaguePoints);
  if (gui.course.charShopEnabled) return openCostumeShop(gui);
  if (!gui.course.bGameOver) {
    // Keeps a second tap from restarting twice.
    gui.shared.PauseMenu->setTouchEnabled(false);
    return pushRestart(gui);
  }
  click();
  if (!gui.run.speedLevelVar) buyContinue(gui);
}

void gameGUI::getReward() {
  Gui& gui = *_gui;
  // Cleared before the checks, so a reward that arrives while the run is alive does not count for
  // a later offer.
  const bool wasAwaited = std::exchange(gui.offer.videoRewardTime, false);
  if (!bGameOver()) return;
  // Duskvale moves on for a reward whether or not it was awaited; the plain variant rewinds for an
  // awaited one only, and without boosts.
  if (gui.dusk()) {
    floatForward(gui);
    gui.offer.firstFreeBubbleBoost = false;
  } else if (wasAwaited) {
    rewind(gui);
  }
}

}  // namespace tib
