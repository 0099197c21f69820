/*
 * Builds the panel that offers a continue after a death, and runs its countdown.
 * `timeBackGameOver` clears the stage, creates the buttons, arranges them for duskvale and only
 * then adds prices, bubbles and the countdown, which hang on those buttons as children. What it
 * decides about a free continue, a free first bubble or a video is left in `gui.offer`, where the
 * button handlers read it on a tap. `updateCountdown` is called from the frame step and gives up
 * for the player when the time is over.
 */
#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/display/Display.h"
#include "game/gui/panels/Panels.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

// 15 seconds at 60 frames a second.
constexpr int countdownFrames = 900;
constexpr int forwardBubbleTag = 16;
constexpr float countdownScale = 0.65f;

bool isFlagLesson(const Gui& gui) { return gui.run.tutorialLevel == 5; }

bool isFirstDeath(const Gui& gui) { return key::firstDeath.asInt() == 0 && gui.run.tutorialLevel == 0; }

void clearStage(Gui& gui) {
  Gui::Shared& shared = gui.shared;
  dropSocialButtons(gui, 1.6, 1000);
  shared.PauseMenu->setVisible(true);
  shared.PauseMenu->setTouchEnabled(true);
  for (CCNode* item :
       {shared.Button_Restart, shared.Button_Next, shared.Button_MainMenu, shared.Button_Resume}) {
    // These buttons are moved away rather than hidden, while their menu is made visible and
    // touchable.
    item->setPosition(outOfSight);
  }
  dimLevel(gui, 1.0);
}

void addHeadlineAndProgress(Gui& gui, int tries) {
  const bool hasParts = gui.dusk() && gui.run.levelPartsGlobal >= 2;
  gui.offer.backGOHeadTime =
      gui.add(fileSprite("timeBackHeadline.png"), gui.onPanel(0, hasParts ? 252 : 245), 5);
  CCSprite* bar = gui.display.progressBack;
  bar->stopAllActions();
  gui.layer.reorderChild(bar, 10);
  // Duskvale passes 0 tries, so it gets 202; the plain variant gets 187 at the first price and 203
  // from the next try on.
  bar->setPosition(gui.onPanel(0, tries != 0 ? 203 : gui.dusk() ? 202 : 187));
  appear({gui.offer.backGOHeadTime, bar});
}

void addButtons(Gui& gui) {
  Gui::ContinueOffer& offer = gui.offer;
  // The same test as in `pushPlayOn`. Only the picture looks disabled: the button still takes the
  // tap, and `pushPlayOn` answers it with a sound.
  const bool lacksFlag = gui.dusk() && !gui.display.progressFlag->visible();
  offer.timeBackPlayOn =
      button(lacksFlag ? "ButtonPlayOnDis.png" : "ButtonPlayOn.png", GUI_ACTION(gui, pushPlayOn));
  offer.timeBackGiveUp = button("ButtonGiveUp.png", GUI_ACTION(gui, pushGiveUp));
  if (gui.dusk())
    offer.timeForwardPlayOn = button("ButtonPlayOnForward.png", GUI_ACTION(gui, pushPlayOnForward));
  offer.timeBackMenu =
      gui.add(gui.dusk() ? menuOf({offer.timeBackGiveUp, offer.timeForwardPlayOn, offer.timeBackPlayOn})
                         : menuOf({offer.timeBackPlayOn, offer.timeBackGiveUp}),
              {}, 5);

  // A tower has no progress bar to leave room for.
  const bool isTower = gui.level().getLevelprogress() == LevelControl::towerProgress;
  offer.timeBackPlayOn->setPosition(gui.onPanel(0, isTower ? 175 : 130));
  offer.timeBackGiveUp->setPosition(gui.onPanel(0, isTower ? 120 : 88));
  appear({offer.timeBackPlayOn});
  if (gui.dusk()) return;

  appear({offer.timeBackGiveUp});
  for (CCNode* item : {offer.timeBackPlayOn, offer.timeBackGiveUp}) item->runAction(pulse(1.12f, 1.07f));
  if (gui.layout.iPhoneX && adsAreOn())
    nudge({offer.timeBackPlayOn, offer.timeBackGiveUp}, gui.scaled(0, 10));
}

void arrangeForDuskvale(Gui& gui) {
  CCMenuItem* back = gui.offer.timeBackPlayOn;
  CCMenuItem* forward = gui.offer.timeForwardPlayOn;
  CCMenuItem* giveUp = gui.offer.timeBackGiveUp;
  nudge({back}, gui.scaled(-49, -10));
  // Needs the nudge above: 49 to the left and then 98 to the right puts the two buttons evenly
  // about the place chosen in `addButtons`.
  forward->setPosition(back->position() + gui.scaled(98, 0));
  nudge({giveUp}, gui.scaled(0, gui.layout.isTablet ? -17 : -26));
  for (CCNode* item : {back, giveUp, forward}) item->runAction(pulse(0.95f, 0.87f));
  // Give-up starts disabled, and the delayed sequence below enables it after 3.1 seconds, so a
  // hasty tap cannot end the run.
  giveUp->setIsEnabled(false);

  // Returning here means that sequence never runs: in this lesson only the way back to the flag
  // can be pressed.
  if (isFlagLesson(gui)) {
    appearDimly({giveUp, forward}, 100);
    forward->setIsEnabled(false);
    addFinger(*back, gui.shared.Button_Restart->contentSize().centre() + gui.scaled(62, -60), -30);
    return;
  }
  appear({forward});
  giveUp->setOpacity(0);
  giveUp->runAction(sequence(delay(3.1), call([giveUp] { giveUp->setIsEnabled(true); }), fadeIn(0.6)));
  CCSprite* bubble = fileSprite(isFirstDeath(gui) ? "bubbleSpechFree.png" : "bubbleSpechGem.png");
  // The tag lets `addVideoBubble` find this bubble again and remove it.
  bubble->setTag(forwardBubbleTag);
  bubble->setRotation(17);
  appear({place(*forward, bubble, gui.scaled(133, 72), -1)}, 2.9);
}

/// The first death teaches the forward bubble: it is free, and nothing else can be pressed.
void giveFirstBubble(Gui& gui) {
  Gui::ContinueOffer& offer = gui.offer;
  key::firstDeath.set(1);
  offer.firstFreeBubbleBoost = true;
  // Lower, the hand would lie over the give-up button, which stands right under it.
  addFinger(*offer.timeBackPlayOn, offer.timeForwardPlayOn->contentSize().centre() + gui.scaled(62, -6), 30);
  for (CCMenuItem* item : {offer.timeBackPlayOn, offer.timeBackGiveUp}) {
    item->setIsEnabled(false);
    // Also cancels the sequence from `arrangeForDuskvale` that would enable give-up after 3.1
    // seconds, so this has to run after it.
    item->stopAllActions();
    appearDimly({item}, 100);
  }
}

void addVideoBubble(Gui& gui) {
  const Point spot = gui.dusk() ? gui.scaled(225, 57) : gui.scaled(215, 47);
  CCSprite* bubble = place(*gui.offer.timeBackPlayOn, fileSprite("bubbleSpechVideo.png"), spot, 10);
  bubble->setRotation(15);
  appear({bubble}, 2.0);
  if (!gui.dusk()) return;
  // The video takes the place of the gem price, so the gem bubble must go.
  gui.offer.timeForwardPlayOn->removeChildByTag(forwardBubbleTag);
  // Makes `pushPlayOnForward` open the video instead of charging gems.
  gui.offer.videoRewardTime = true;
}

void addBoostHint(const Gui& gui, std::string_view file, double x, double rise, double wait) {
  // Depth -1 puts the hint behind the button, from where it rises after the wait.
  CCSprite* hint = place(*gui.offer.timeBackPlayOn, fileSprite(file), gui.scaled(x, 10), -1);
  hint->runAction(sequence(delay(wait), moveBy(0.5, gui.scaled(0, rise))));
  appear({hint}, wait, 0.5);
}

/// A free continue is spent by being offered.
void showCost(Gui& gui, int tries) {
  Gui::ContinueOffer& offer = gui.offer;
  CCNode& playOn = *offer.timeBackPlayOn;
  // Read before the stored count is rewritten below; a video is offered only when no free continue
  // was stored.
  const bool hasVideo = videosAreOffered() && key::freeTimeBacks.asInt() == 0 && shell().rewardVideoReady();
  const int free = gui.dusk() ? 0 : freeContinues();
  offer.freeTimeBack = free > 0 || (gui.run.tutorialLevel != 0 && !gui.dusk());
  // 3 stored continues become 2 as the panel opens, whatever the player then chooses. A free
  // tutorial try with none stored writes -1, which `freeContinues` takes as none.
  key::freeTimeBacks.set(offer.freeTimeBack ? free - 1 : 0);

  if (offer.freeTimeBack) {
    appear({place(playOn, fileSprite("freeLabel.png"), gui.scaled(136, 20), 1)});
  } else if (!gui.dusk()) {
    // A dash stands for the price when a video can pay for the continue.
    const std::string price = hasVideo ? "-" : std::to_string(continuePrice(tries));
    appear({place(playOn, scaledLabel(price, 1.15f), gui.scaled(133, 21), 1)});
  }
  // The free first bubble is not to be paid for with a video.
  if (hasVideo && !offer.freeTimeBack && !offer.firstFreeBubbleBoost) return addVideoBubble(gui);
  // 1 try shows the first hint, 2 or more show both. With a video on offer the return above leaves
  // them out.
  if (tries >= 1) addBoostHint(gui, "TimeBackBoostA.png", 60, 37, 1.6);
  if (tries >= 2) addBoostHint(gui, "TimeBackBoostB.png", 120, 39, 1.9);
}

void addLeagueSign(Gui& gui) {
  CCSprite* sign = fileSprite(gui.run.boostUsedElo ? "-10LE.png" : "-15LE.png");
  place(*gui.offer.timeBackGiveUp, sign, gui.scaled(125, -4.5), 1)->setScale(0.85f);
  // Counted for each offer shown, not for each one accepted.
  --gui.offer.dailyChallengeTimeBack;
}

void startCountdown(Gui& gui) {
  Gui::ContinueOffer& offer = gui.offer;
  offer.fiveSecLeftNumberValue = countdownFrames;
  offer.fiveSecLeftBG = place(*offer.timeBackPlayOn, fileSprite("fiveSecLeftBG.png"), gui.scaled(5, 35), 1);
  offer.fiveSecLeftBG->setScale(countdownScale);
  offer.fiveSecLeftNumber =
      place(*offer.timeBackPlayOn, scaledLabel("15", countdownScale), gui.scaled(4, 36.5), 1);
}

}  // namespace

void timeBackGameOver(Gui& gui) {
  logProgress("starte TimeBack Popup");
  // Read before `giveTwoHearts`, so that the price follows the hearts at the moment of death.
  const bool isFirstPrice = gui.dusk() || gui.counters.iHerz == 3;
  const int tries = isFirstPrice ? 0 : key::timeTries.asInt();
  if (!gui.dusk()) giveTwoHearts(gui);

  clearStage(gui);
  addHeadlineAndProgress(gui, tries);
  addButtons(gui);
  if (gui.dusk()) {
    // An earlier offer's video, never watched, does not pay for this one.
    gui.offer.videoRewardTime = false;
    arrangeForDuskvale(gui);
    // Follows `arrangeForDuskvale`, whose actions it stops, and precedes `showCost`, which checks
    // the flag for the free bubble.
    if (isFirstDeath(gui)) giveFirstBubble(gui);
  }
  showCost(gui, tries);
  if (gui.playsForLeague()) addLeagueSign(gui);
  if (gui.edition.is(1)) startCountdown(gui);
  // Passes the transparency on to what was added to the buttons.
  setOpacity({gui.offer.timeBackPlayOn, gui.offer.timeBackGiveUp}, 0);
  showPurseOnPanel(gui);
}

void updateCountdown(Gui& gui) {
  Gui::ContinueOffer& offer = gui.offer;
  // Covers a countdown that was stopped with -1 by a tap or by the coin shop.
  if (offer.fiveSecLeftNumberValue <= 0) return;
  const int frames = --offer.fiveSecLeftNumberValue;
  // Giving up sets the value to -1, so this happens once; the return leaves the countdown's
  // sprites alone afterwards.
  if (frames == 0) return pushGiveUp(gui);

  const int beat = frames % 60;
  CCSprite& bubble = *offer.fiveSecLeftBG;
  // The bubble beats once a second. Over beats 9 to 0 it grows in ten steps from 0.65 to 0.75,
  // over 59 to 51 it shrinks to 0.66, and beat 50 sets 0.65 exactly, so rounding errors do not add
  // up.
  bubble.setScale(beat <= 9 ? bubble.scale() + 0.01f : beat <= 50 ? countdownScale : bubble.scale() - 0.01f);
  // The fade starts with the last second, while the label reads 1, and hides most of the 0 that
  // follows.
  if (frames == 60) {
    bubble.runAction(fadeOut(0.75));
    offer.fiveSecLeftNumber->runAction(fadeOut(0.75));
  }
  // Whole seconds, rounded down: the first call has 899 frames left and already shows 14.
  offer.fiveSecLeftNumber->setString(std::to_string(frames / 60));
}

}  // namespace tib
