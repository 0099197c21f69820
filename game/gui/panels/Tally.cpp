/*
 * Counts the time left and the pine cones into points after a win, then brings in the buttons and
 * moves on to the next level. TimePoints is the heart of it: its first call schedules it to
 * repeat, and each later call takes one step, first through the time and then through the cones,
 * until endTally stops it. In dusk nothing is counted, so the first call already ends the tally.
 * The menu stays closed to touches until the end, or until a comic that follows the level is
 * removed.
 */
#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/display/Display.h"
#include "game/gui/outside/Outside.h"
#include "game/gui/panels/Panels.h"
#include "game/menu/StoryLayer.h"
#include "game/popups/ratePopup.h"
#include "platform/services/LocalNotifications.h"

namespace tib {
namespace {

constexpr double stepSeconds = 0.0125;
constexpr int secondsPerStep = 2;
constexpr int pointsPerStep = 173;

void startTally(Gui& gui) {
  const bool countsTime = (gui.run.dailyChallengeAvailable || gui.run.bonusLevelEnabled) && !gui.dusk();
  // Only a daily challenge or a bonus level outside dusk turns its time into points; elsewhere the
  // tally goes straight to the cones.
  if (!countsTime) gui.counters.iTime = 0;
  gui.layer.schedule(SELECTOR(gameGUI, TimePoints), stepSeconds);
  gui.display.TimeAnimation->setPosition(dp(235, 297));
  gui.display.TimeLabel->setPosition(dp(258, 295));
  gui.display.TimeLabel->setColor(ccWHITE);
  setVisible({gui.display.TimeAnimation, gui.display.TimeLabel}, true);
  appear({gui.display.TimeAnimation, gui.display.TimeLabel}, 0, 0.5);
}

void countStep(Gui& gui) {
  playEffect("countWon.caf", 1, 0.5f, 0.7f);
  const int before = gui.counters.iTime;
  gui.counters.iTime -= secondsPerStep;
  for (const int mark : {50, 100, 150}) {
    // Tests for crossing a mark, not for meeting it, since steps of 2 can jump over one: from 151
    // to 149 passes 150 and gives one point.
    if (gui.run.dailyChallengeAvailable && before > mark && gui.counters.iTime <= mark) awardLeaguePoint(gui);
  }
  gui.counters.iPunkte += pointsPerStep;
}

void hideClock(const Gui::Display& display) {
  // A fade still running would bring the clock back, so the actions stop before the opacity is
  // set.
  stopActions({display.TimeLabel, display.TimeAnimation});
  setOpacity({display.TimeLabel, display.TimeAnimation}, 0);
}

void countPineCone(Gui& gui) {
  const Gui::Display& display = gui.display;
  // Opacity 0 marks the first cone, which takes over the clock's place. Setting it to 1 at once
  // keeps the next step from entering here again and turning the picture back.
  if (display.ZapfenLabel->opacity() == 0) {
    hideClock(display);
    display.ZapfenLabel->setOpacity(1);
    display.ZapfenLabel->runAction(fadeTo(0.1, 255));
    display.ZapfenLabel->setPosition(display.TimeLabel->position());
    display.ZapfenAnimation->runAction(fadeIn(0.1));
    display.ZapfenAnimation->setPosition(display.TimeAnimation->position());
    display.ZapfenAnimation->setScaleX(-display.ZapfenAnimation->scaleX());
  }
  --gui.counters.iZapfen;
  showPineCones(gui);
}

void addShareButton(Gui& gui) {
  const char* picture = gui.dusk()          ? "buttonPlayShareA.png"
                        : gui.edition.is(1) ? "FacebookShare.png"
                                            : "shareFacebook.png";
  const Point spot = gui.dusk() ? Point(0, gui.H()) + gui.scaled(gui.layout.isTablet ? 55 : 75, -37)
                                : Point(gui.W() / 2, gui.H() - 25 * gui.t());
  CCMenuItem* share = button(picture, GUI_ACTION(gui, pushPostToFBTimeline));
  addButton(gui.layer, share, spot, 4);
  appear({share}, 0.4);
  share->setVisible(!gui.playsForLeague());
  share->runAction(pulse(1.03f, 0.97f));
}

void revealButtons(Gui& gui) {
  const Gui::Shared& shared = gui.shared;
  const Gui::Run& run = gui.run;
  const int lastLevel = key::maxLevels.asInt();
  setPicture(*shared.Button_BuyLife, "BreakButtonShop.png");
  appear({shared.Button_BuyLife}, 0.1);
  shared.Button_BuyLife->runAction(sequence(delay(1.6), scaleTo(0.6, 1.2f), scaleTo(0.6, 1)));
  appear({shared.Button_Restart}, 0.3);
  appear({shared.Button_MainMenu}, 0.5);

  // On the last level there is no share button, and the video button takes the middle.
  const bool canShare = run.iLevel < lastLevel;
  shared.Button_ShareVideo->setPosition(Point(gui.W() / 2, gui.H()) + gui.scaled(canShare ? 55 : 0, -25));
  appear({shared.Button_ShareVideo}, 0.4);
  sway(*shared.Button_ShareVideo);
  if (canShare) addShareButton(gui);

  if (run.iLevel <= lastLevel || run.tutorialLevel != 0 || run.dailyChallengeAvailable) {
    shared.Button_Next->runAction(sequence(delay(0.7), fadeTo(0.3, 255)));
  } else {
    shared.Button_Next->setPosition(outOfSight);
  }
  dropSocialButtons(gui, 1.15, 0);
  // dropSocialButtons has just placed this one too, so it is hidden afterwards.
  shared.Button_Multiplayer->setVisible(false);
}

void askForRating(const Gui& gui) {
  constexpr std::pair<int, SaveKey> prompts[] = {
      {8, key::lvl8Rate}, {16, key::lvl16Rate}, {35, key::lvl35Rate}, {60, key::lvl60Rate}};
  for (const auto& [level, wasAsked] : prompts) {
    if (gui.run.iLevel != level || wasAsked.asBool()) continue;
    // Each level has its own key, so the question comes once for each of them.
    wasAsked.set(true);
    CCDirector::sharedDirector()->runningScene()->addChild(ratePopup::sceneWithState(2), 10000);
    if (level == 8) gui.shared.PauseMenu->setEnabled(false);
  }
}

/// The comic that follows this level, or 0.
int comicAfter(const Gui& gui) {
  const int level = gui.run.iLevel;
  if (gui.edition.is(2)) return level == wizardLevel ? 8 : level == 8 && !gui.run.bonusLevelEnabled ? 2 : 0;
  return gui.edition.isPlainThird() && level % 20 == 0 && level <= 100 ? level / 20 + 1 : 0;
}

void tellStoryOrRelease(Gui& gui) {
  if (const int comic = comicAfter(gui)) {
    gui.won.storyPop = StoryLayer::newStoryLayerWithState(comic);
    gui.layer.addChild(gui.won.storyPop, 25);
    gui.shared.PauseMenu->setTouchEnabled(false);
    return;
  }
  // The release is an action of Button_MainMenu, so stopping that button's actions within 1.1
  // seconds would lose it.
  gui.shared.Button_MainMenu->runAction(
      sequence(delay(1.1), call([&gui] { gui.shared.PauseMenu->setTouchEnabled(true); })));
}

void endTally(Gui& gui) {
  Gui::Counters& counters = gui.counters;
  counters.iPunktetemp = counters.iPunkte;
  // The last steps can take the time below zero, so it is put back before it is shown.
  counters.iTime = 0;
  stopTally(gui);
  if (gui.dusk()) hideClock(gui.display);
  for (CCNode* node : NodeList{gui.display.ZapfenLabel, gui.display.ZapfenAnimation}) {
    node->stopAllActions();
    node->runAction(fadeTo(0.5, 0));
  }
  LocalNotifications::shared().requestPermission();
  LocalNotifications::shared().registerForRemoteNotifications();
  revealButtons(gui);
  askForRating(gui);
  tellStoryOrRelease(gui);

  counters.Topf = {};
  // The buttons, the rating question and the comic above go by the level just finished, so the
  // number rises only after them and before the save.
  ++gui.run.iLevel;
  gui.run.iCheckpointEnabled = 0;
  gui.course.isTallied = true;
  saveToUserDefaults(gui);
  showTime(gui);
}

}  // namespace

// Outside dusk each call adds 173 points, also while cones are counted. With no time and 3 cones
// it takes four calls, three for the cones and one to end, which makes 692 points.
void TimePoints(Gui& gui) {
  // The flag is cleared as it is read, so the tally is set up only once.
  if (std::exchange(gui.won.startTimePoints, false)) startTally(gui);
  if (gui.dusk()) {
    gui.won.WonSound = audio().playEffectKorvo("winScoreLoop.caf", 1, 0, 1, true);
  } else {
    countStep(gui);
  }
  if (!gui.edition.is(1)) gui.won.tempPunkteLabel->setString(fmt::format("{:08}", gui.counters.iPunkte));

  if (gui.counters.iTime > 0) return showTime(gui);
  if (!gui.dusk() && gui.counters.iZapfen >= 1) return countPineCone(gui);
  endTally(gui);
}

// Has to name the same selector that startTally scheduled.
void stopTally(const Gui& gui) { gui.layer.unschedule(SELECTOR(gameGUI, TimePoints)); }

void gameGUI::removeStoryLayer() {
  dismiss(_gui->won.storyPop);
  // Undoes the lock that tellStoryOrRelease put on the menu while the comic was open.
  _gui->shared.PauseMenu->setTouchEnabled(true);
}

}  // namespace tib
