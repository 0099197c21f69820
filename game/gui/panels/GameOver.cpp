/*
 * Decides what a lost try leads to, and undoes it when play goes on. gameOver gives a bonus level
 * its won ending; otherwise it charges a life where due and either opens the continue offer or
 * calls endForGood, which settles hearts, offers and league points around the final panel. The
 * flag timeBackpopup links two calls: set when the offer opens, it makes the next call count as a
 * refusal. removeGameOver clears the flags, takes the panels down and brings the display back.
 */
#include <algorithm>

#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/gui/display/Display.h"
#include "game/gui/outside/Outside.h"
#include "game/gui/panels/Panels.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

constexpr int tournamentContinueSeconds = 30;
constexpr int lastTutorialLevel = 5;

// Outside Duskvale a single remaining life gets no offer. A tutorial needs to be at its last level
// with the flag showing, and a speed level is ruled out altogether.
bool offersContinue(const Gui& gui, int lives) {
  const int tutorial = gui.run.tutorialLevel;
  return (lives > 1 || gui.dusk()) && !gui.run.speedLevelVar && !gui.display.Balken_Green->visible() &&
         (tutorial == 0 || (tutorial == lastTutorialLevel && gui.display.progressFlag->visible())) &&
         gui.offer.dailyChallengeTimeBack >= 1;
}

void fadeOutOffer(const Gui::ContinueOffer& offer) {
  for (CCNode* node :
       NodeList{offer.timeBackPlayOn, offer.timeForwardPlayOn, offer.timeBackGiveUp, offer.backGOHeadTime}) {
    if (!node) continue;
    // Given up early, it may still be waiting to fade in.
    node->stopAllActions();
    // Hidden, not removed: takeDownPanels dismisses these nodes later.
    node->runAction(sequence(fadeTo(0.65, 0), hide()));
  }
}

/// The panel's next button becomes the costume shop's, and a free continue is set aside.
void openCostumeOffer(Gui& gui) {
  key::videoOffer.set(0);
  gui.course.charShopEnabled = true;
  // Two stored continues become one plus the flag, and zero stays zero. Duskvale sets none aside
  // but still writes the count back, now limited to 0 to 3.
  const int free = freeContinues();
  gui.offer.freeTimeBack = free > 0 && !gui.dusk();
  key::freeTimeBacks.set(gui.offer.freeTimeBack ? free - 1 : free);
}

void recordLoss(Gui& gui) {
  key::gameOverTracking.add(1);
  gui.level().saveDailyMissionsValues();
  if (!gui.playsForLeague()) return;
  shell().enableAds();
  // A boost lowers the loss from 15 points to 10, and the picture is exchanged for that case
  // alone.
  key::newEloPoints.set(gui.run.boostUsedElo ? -10 : -15);
  if (gui.run.boostUsedElo) showTexture(*gui.shared.minusHeartMain, "-10LE.png");
}

void endForGood(Gui& gui, int lives, bool lostALife) {
  if (!gui.run.dailyChallengeAvailable) setVisible({gui.shared.minusHeart, gui.shared.minusHeartMain}, false);
  gui.display.progressBack->stopAllActions();
  gui.display.progressBack->runAction(fadeTo(0.65, 0));
  // A restart from the final panel then costs no further life, because pushRestart charges one
  // just while this is set.
  gui.course.realRestart = false;
  gui.course.Pause = true;
  // A race turns off to its own result here, before the costume offer, the final panel and the
  // refilled hearts.
  if (key::multiplayer.asBool()) return MultiplayerView(gui);

  const bool isLastLife = lives == 0 && !gui.dusk();
  gui.shared.PauseMenu->setTouchEnabled(false);
  createCrossPromotionMenu(gui);
  // The offer and totalGameOver must be settled before buildFinalPanel, which reads them for the
  // next button, the price bubble and the purchase offer.
  if (!isLastLife && !gui.run.speedLevelVar) openCostumeOffer(gui);
  if (isLastLife) key::videoOffer.set(0);
  gui.course.totalGameOver = isLastLife && !gui.run.speedLevelVar;
  audio().stopBackgroundMusic();
  shell().calculateAchievements();
  buildFinalPanel(gui, lives, lostALife);

  if (gui.dusk()) {
    gui.counters.iHerz = 1;
  } else {
    giveTwoHearts(gui);
  }
  gui.level().addBlurScreen();
  recordLoss(gui);
}

void takeDownPanels(Gui& gui) {
  Gui::Shared& shared = gui.shared;
  Gui::FinalPanel& lost = gui.lost;
  Gui::ContinueOffer& offer = gui.offer;
  // After a race the count of tries sits on a badge, which goes with it.
  CCNode* holder = lost.LifeGOFonttemp2 ? lost.LifeGOFonttemp2->parent() : nullptr;
  // On the final panel the label hangs on the layer itself, and removing that parent would take
  // the whole interface with it; hence the comparison.
  if (holder && holder != &gui.layer) holder->removeFromParent();
  dismiss(shared.FDCrossPromoMenu, shared.Button_FD_II, shared.GameOverBack, shared.backGOHead);
  dismiss(lost.turnBackBubble, lost.GameOverWelt, lost.FontMinus, lost.TibsHead, lost.LifeGOFonttemp2);
  dismiss(lost.heartFull, lost.heartBrokeLeft, lost.heartBrokeRight, lost.lock, lost.finger,
          lost.BuyExtraLifeMenu);
  dismiss(gui.video.videoFrame, gui.video.emptyPreview, gui.video.buttonPlayShareMenu);
  dismiss(offer.timeBackMenu, offer.backGOHeadTime, offer.fiveSecLeftBG, offer.fiveSecLeftNumber);
  dismiss(offer.timeBackPlayOn, offer.timeForwardPlayOn, offer.timeBackGiveUp);
  offer.fiveSecLeftNumberValue = -1;

  shared.PauseMenu->setTouchEnabled(false);
  stopActions({shared.LifeGOFont, shared.LevelGOFont, shared.WorldGOFont});
  setVisible({shared.backPause, shared.PauseMenu, shared.LifeGOFont, shared.LevelGOFont, shared.WorldGOFont,
              shared.Button_Promo, gui.video.videoPreviewSprite},
             false);
  // The pause menu needs these buttons again, so they are parked, not removed. Full opacity and
  // the enabled state undo the dimming by placeButtons and pointAtRestart, which the next pause
  // would otherwise show.
  for (CCMenuItem* item :
       {shared.Button_MainMenu, shared.Button_Restart, shared.Button_Next, shared.Button_Resume,
        shared.Button_BuyLife, shared.Button_Facebook, shared.Button_Twitter}) {
    item->stopAllActions();
    item->setPosition(outOfSight);
    item->setOpacity(255);
    item->setIsEnabled(true);
  }
  resetNextButton(gui);
}

void bringBackDisplay(Gui& gui) {
  Gui::Display& display = gui.display;
  display.BreakLeiste->setVisible(true);
  showLives(gui);
  showTime(gui);
  fadeBossBar(gui, true);
  const bool costsLife = gui.course.noMoveNoLife && !gui.run.bonusLevelEnabled;
  gui.shared.minusHeart->setVisible(costsLife);
  gui.shared.minusHeartMain->setVisible(costsLife || gui.run.dailyChallengeAvailable);
  returnPurse(gui);
  // endForGood refills the hearts on its way to the final panel, but after the continue offer
  // alone they can still be 0.
  if (gui.counters.iHerz == 0) gui.layer.addHerz();
  showHearts(gui);
  startEffectIn(gui);

  // Ends the fade-out that endForGood may have started, which would otherwise work against the
  // fade-in below.
  display.progressBack->stopAllActions();
  display.progressBack->setPosition(progressBarHome(gui));
  display.progressBack->runAction(fadeIn(0.65));
  display.progressHide->setOpacity(255);
  display.progressHide->setIsEnabled(true);
  reopenQuickChooser(gui);
}

}  // namespace

void gameOver(Gui& gui) {
  if (gui.run.bonusLevelEnabled) {
    if (!gui.course.Gewonnen) gui.level().WonEnd();
    return;
  }
  gui.run.request.state = false;
  if (gui.course.hasEnded()) return;
  dismiss(gui.boosts.BoostMenuQuickChoose);
  if (gui.hint.tutorialPause != 0) closeHint(gui);
  gui.course.bGameOver = true;
  // A tournament adds to what is left, so 12 becomes 42; other levels get the full clock.
  gui.counters.iTime =
      gui.run.dailyChallengeAvailable ? gui.counters.iTime + tournamentContinueSeconds : fullClock();
  gui.display.progressHide->setOpacity(0);
  gui.display.progressHide->setIsEnabled(false);

  const bool wasRefused = gui.offer.timeBackpopup;
  const int before = std::max(key::lives.asInt(), 0);
  // With two or more lives the charge waits for a refusal, so 3 stay 3 while the offer is open.
  // With fewer it is made at once. Comparing the result with `before` later tells the panel
  // whether the count has to fall.
  const int lives = before < 2 || wasRefused ? chargeLife(gui) : before;
  // The board and the sound belong to the call that opened the offer, so a refusal just fades the
  // offer and keeps the board.
  if (wasRefused) {
    fadeOutOffer(gui.offer);
    return endForGood(gui, lives, lives < before);
  }
  playEffect("GameOver.caf");
  addGameOverBack(gui);
  if (!offersContinue(gui, lives)) return endForGood(gui, lives, lives < before);
  gui.offer.timeBackpopup = true;
  timeBackGameOver(gui);
}

void removeGameOver(Gui& gui) {
  logProgress("removeGameOver");
  // continuePrice works from timeTries. A free continue leaves the count alone, another raises it
  // by one, and Duskvale starts again from 0.
  if (gui.dusk()) {
    key::timeTries.set(0);
  } else if (!gui.offer.freeTimeBack) {
    key::timeTries.add(1);
  }
  // pushRestart ignores presses as long as this layer is not fully clear.
  gui.shared.blackLayer->setOpacity(0);
  shell().disableAds();
  click();

  Gui::Course& course = gui.course;
  course.Pause = course.bGameOver = course.timeOver = course.totalGameOver = course.charShopEnabled = false;
  // Left set, it would make the next loss count as a refused offer.
  gui.offer.timeBackpopup = false;
  stopRecordBreak(gui);
  takeDownPanels(gui);
  bringBackDisplay(gui);
  gui.level().removeBlurScreen();
}

void giveTwoHearts(Gui& gui) {
  if (gui.counters.iHerz != 3) gui.counters.iHerz = 2;
  showHearts(gui);
}

}  // namespace tib
