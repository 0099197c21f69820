/*
 * Builds the panel that closes a lost try, from the price bubble and title to the button row,
 * heading, breaking heart and count of lives. buildFinalPanel runs the helpers in a fixed order,
 * and they pass nodes on through gui.lost and gui.shared; addTitle, for one, must precede
 * addHeading, which fades the title in. Base positions are set first, and the banner, Duskvale,
 * edition and league steps then shift what is already there. Touches wait until the next button
 * has faded in, except where the tutorial's finger appears.
 */
#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/display/Display.h"
#include "game/gui/outside/Outside.h"
#include "game/gui/panels/Panels.h"

namespace tib {
namespace {

// Seconds until the buttons begin to fade in. With the 0.6 of the next button's own fade, the menu
// opens to touches after 2.5.
constexpr double buttonsWait = 1.9;

/// The banner takes the bottom of the screen.
double buttonRowShift() { return adsAreOn() ? 0 : -25; }

Point inButtonRow(const Gui& gui, double x) { return gui.onPanel(x, 107) + gui.scaled(0, buttonRowShift()); }

/// This panel sells no continue for gems, so the bubble stays hidden.
void addPriceBubble(Gui& gui) {
  const bool isVideo = videosAreOffered() && key::freeTimeBacks.asInt() == 0;
  CCSprite& bubble = *gui.add(fileSprite(isVideo ? "bubbleSpechVideo.png" : "bubbleSpechGem.png"),
                              gui.onPanel(130, 142) + gui.scaled(0, adsAreOn() ? 15 : -10), 10);
  gui.lost.turnBackBubble = &bubble;
  bubble.setVisible(false);
  if (!gui.course.charShopEnabled) return;
  // openCostumeOffer has already taken this continue off the stored count, so the flag decides
  // here: with one in store, freeTimeBacks reads 0 by now although the continue is free.
  if (gui.offer.freeTimeBack) {
    place(bubble, fileSprite("freeLabel.png"), gui.scaled(38, 23.5));
  } else if (!videosAreOffered()) {
    place(bubble, scaledLabel(std::to_string(continuePrice(key::timeTries.asInt())), 0.8f),
          gui.scaled(38, 25));
  }
}

// Must run before placeButtons starts the fade of the same button, because stopAllActions would
// cancel that as well.
void dressCostumeButton(CCMenuItemSprite& next) {
  setPicture(next, "CharButtonGreenAll.png");
  next.stopAllActions();
  next.runAction(pulse(1.32f, 1.26f));
  // The turns add up to nothing, so the button ends upright: -15, twice 30 and -30, then 30 and
  // -15 make 0.
  next.runAction(sequence(delay(2.0), rotateBy(0.1, -15),
                          repeat(sequence(rotateBy(0.2, 30), rotateBy(0.2, -30)), 2), rotateBy(0.2, 30),
                          rotateBy(0.1, -15)));
}

void addVideoPreview(Gui& gui, bool isLastLife) {
  if (!gui.video.recording || !hasScreenRecorder()) return;
  // Comes before the check for the last life, so a recording ends here even when no preview
  // follows.
  stopScreenRecording(gui);
  if (isLastLife) return;
  // Duskvale gives -15 on a tablet and 25 on a phone; elsewhere it is -55 and -15.
  const double height = (gui.dusk() ? -15 : -55) + (gui.layout.isTablet ? 0 : 40);
  showVideoPreview(gui, gui.fromCentre(-185, height), 99, 11);
}

void addTitle(Gui& gui) {
  const bool isTutorial = gui.run.tutorialLevel != 0;
  // The anchor says which point of the picture lies on the fixed spot. With {0.6, 0.89} the
  // picture hangs mostly below it and a little to the left; the default centres it.
  const auto add = [&](std::string_view picture, float scale = 1, Point anchor = {0.5, 0.5}) {
    gui.lost.GameOverWelt = gui.add(frameSprite(picture), gui.onPanel(-55, 207), 7);
    gui.lost.GameOverWelt->setScale(scale);
    gui.lost.GameOverWelt->setAnchorPoint(anchor);
  };
  if (!gui.edition.is(1))
    return add(gui.dusk() && isTutorial ? "Tutorial_English.png" : translated(gui, "Welt"));
  if (isTutorial) return add("Tutorial_English.png", 0.55f, {0.6, 0.89});
  if (gui.run.dailyChallengeAvailable) return add("Tournament_English.png", 0.85f, {0.28, 0.54});
  add("Welt_English.png", 0.6f, {0.57, 0.89});
}

void addPurchaseOffer(Gui& gui) {
  CCMenuItem* item = button("ButtonTimeBack.png", GUI_ACTION(gui, pushextraTrialAndHeart));
  const Point lift = gui.scaled(0, adsAreOn() && gui.layout.iPhoneX ? 8 : 0);
  // At 40 it mirrors the main menu button, which placeButtons puts at -40 on the last life.
  gui.lost.BuyExtraLifeMenu = addButton(gui.layer, item, inButtonRow(gui, 40) + lift, 9);
  item->runAction(pulse(1.02f, 0.98f));
  const double half = item->contentSize().width / 2;
  CCSprite* bubble =
      place(*item, fileSprite("bubbleSpechLife.png"), Point(half, half) + gui.scaled(62, 27), 10);
  bubble->setRotation(35);
  appear({bubble});
  // There is no safe place to rewind to in a fight.
  const bool isFight = gui.display.Balken_Red->visible();
  appearDimly({item}, isFight ? 100 : 255);
  item->setIsEnabled(!isFight);
}

// The pause menu uses these buttons too, so they are placed and faded afresh. The usual row is
// -70, 0 and 70. On the last life restart and next go out of sight, and the main menu moves to
// -40.
void placeButtons(Gui& gui, int lives) {
  Gui::Shared& shared = gui.shared;
  const bool isLastLife = lives == 0 && !gui.dusk();
  if (gui.course.charShopEnabled) dressCostumeButton(*shared.Button_Next);
  shared.Button_Next->setVisible(!gui.run.speedLevelVar);
  setVisible({shared.Button_Multiplayer, shared.Button_GameCenter, shared.Button_FD_II}, false);
  gui.lost.lock = gui.add(frameSprite("Lock.png"), outOfSight, 7);
  if (gui.course.totalGameOver) addPurchaseOffer(gui);

  shared.Button_BuyLife->setPosition(outOfSight);
  shared.Button_Resume->setPosition(outOfSight);
  shared.Button_MainMenu->setPosition(inButtonRow(gui, isLastLife ? -40 : -70));
  shared.Button_Restart->setPosition(isLastLife ? outOfSight : inButtonRow(gui, 0));
  shared.Button_Next->setPosition(isLastLife ? outOfSight : inButtonRow(gui, 70));

  shared.Button_Next->setIsEnabled(true);
  shared.Button_Next->setOpacity(0);
  // endForGood switched touches off, and this call switches them on again after the fade. Code
  // that stops the button's actions earlier has to do so itself, as pointAtRestart does.
  shared.Button_Next->runAction(sequence(delay(buttonsWait), fadeIn(0.6),
                                         call([&gui] { gui.shared.PauseMenu->setTouchEnabled(true); })));
  appear({shared.Button_MainMenu}, buttonsWait);
  // In Duskvale the row stays complete at zero lives, so the restart button is then dim and
  // disabled rather than gone.
  appearDimly({shared.Button_Restart}, lives > 0 ? 255 : 100, buttonsWait);
  shared.Button_Restart->setIsEnabled(lives > 0);
  shared.PauseMenu->setVisible(true);
}

void addHeading(Gui& gui, bool isLastLife) {
  Gui::Shared& shared = gui.shared;
  const bool first = gui.edition.is(1);
  // The last life outranks the clock: if time runs out on it, the heading is still GameOverMenu.
  const char* heading = isLastLife ? "GameOverMenu" : gui.course.timeOver ? "TimeOverMenu" : "LifeOverMenu";
  shared.backGOHead = gui.add(frameSprite(gui.skinned(heading)), gui.onPanel(0, first ? 196 : 253), 5);
  // Multiplies the present scale, so it relies on a fresh board from addGameOverBack. Done twice
  // on one board, 1.2 would grow to 1.44.
  if (first) shared.GameOverBack->setScaleY(shared.GameOverBack->scaleY() * 1.2f);

  showLevelNumber(gui);
  shared.LevelGOFont->setPosition(gui.onPanel(66, first ? 193 : 208));
  shared.WorldGOFont->setPosition(gui.onPanel(15, first ? 193 : 208));
  shared.LevelGOFont->setScale(0.9f);
  shared.WorldGOFont->setScale(0.9f);
  setVisible({shared.LevelGOFont, shared.WorldGOFont}, !gui.playsForLeague());
  gui.lost.FontMinus = gui.add(numberLabel("-"), gui.onPanel(42, 208), 7);
  gui.lost.FontMinus->setVisible(!first);
  appear(
      {shared.backGOHead, shared.LevelGOFont, shared.WorldGOFont, gui.lost.GameOverWelt, gui.lost.FontMinus});
}

// From 2 seconds on the whole heart fades in to a faint 30 of 255 while the halves appear over it,
// to part at 3. If no life was taken the halves stay hidden and the faint heart stands alone.
void addBreakingHeart(Gui& gui, bool lostALife) {
  Gui::FinalPanel& lost = gui.lost;
  const Point spot = gui.fromCentre(-85, -3);
  lost.heartFull = gui.add(fileSprite("heartFull.png"), spot, 9);
  lost.heartFull->setScale(1.55f);
  lost.heartFull->setOpacity(0);
  lost.heartFull->runAction(sequence(delay(2.0), fadeTo(1.0, 30)));
  lost.heartBrokeLeft = gui.add(heartHalf(gui, -1, 3.0, 355), spot, 9);
  lost.heartBrokeRight = gui.add(heartHalf(gui, 1, 3.0, 355), spot, 9);
  // The crack is still heard.
  setVisible({lost.heartBrokeLeft, lost.heartBrokeRight}, lostALife);
  appear({lost.heartBrokeLeft, lost.heartBrokeRight}, 2.0, 1.0);
}

/// The old count blinks away, and the new one drops into its place.
void addLivesCount(Gui& gui, int lives, bool lostALife) {
  // The shared label plays the old count and a new label the count that is left. After a loss that
  // leaves three they read 04 and 03; if nothing was taken, both read 03.
  CCLabelBMFont& before = *gui.shared.LifeGOFont;
  // Only a loss that took a heart life shows the count falling.
  before.setString(fmt::format("{:02}", lostALife ? lives + 1 : lives));
  before.setPosition(gui.onPanel(45, 142));
  before.setScale(1.1f);
  before.setVisible(true);
  appear({&before});

  CCLabelBMFont& after = *gui.add(scaledLabel(fmt::format("{:02}", lives), 1.1f), gui.onPanel(45, 172), 7);
  gui.lost.LifeGOFonttemp2 = &after;
  appear({&after}, 3.0, 0.3);
  // A relative move, so the shifts that buildFinalPanel makes during the wait carry over to the
  // place where the label lands.
  after.runAction(sequence(delay(3.0), moveBy(0.5, dp(0, -30))));
  // With unlimited hearts the first label simply stays: returning here skips the sound, the
  // blinking and the final hiding.
  if (gui.dusk() && key::unlimitedHearts.asBool()) return after.setVisible(false);
  // The blinking ends at 3.1 seconds, just after the new count has begun to appear at 3.0.
  before.runAction(sequence(delay(2.1), call([] { playEffect("LostALife.caf"); }), blink(1.0, 3),
                            call([&before] { before.setOpacity(0); })));
}

void addLivesHead(Gui& gui) {
  const Point spot = gui.edition.is(2)     ? gui.onPanel(2, 148)
                     : !gui.edition.is(1)  ? gui.onPanel(-10, 155)
                     : gui.layout.isTablet ? gui.onPanel(-27, 157)
                                           : gui.onPanel(-29, 153);
  gui.lost.TibsHead = gui.add(frameSprite(livesHead(gui)), spot, 7);
  // Hangs level with the count beside it.
  gui.lost.TibsHead->setAnchorPoint({0.5, gui.edition.is(3) ? 0.8 : 0.6});
  appear({gui.lost.TibsHead});
}

void makeRoomForBanner(const Gui& gui, int lives) {
  const Gui::Shared& shared = gui.shared;
  const Gui::FinalPanel& lost = gui.lost;
  nudge({shared.LifeGOFont, shared.LevelGOFont, shared.WorldGOFont, shared.GameOverBack, lost.TibsHead,
         lost.FontMinus, lost.GameOverWelt, lost.LifeGOFonttemp2, lost.heartFull, lost.heartBrokeLeft,
         lost.heartBrokeRight},
        dp(0, 22));
  nudge({shared.backGOHead}, dp(0, gui.edition.is(1) ? 22 : 15));
  // With ads on the row already stands higher, since inButtonRow lowers it by 25 without them.
  // These layouts get another 8 on top.
  if ((gui.layout.iPhoneX || gui.edition.is(1)) && !gui.dusk() && lives != 0) {
    nudge({shared.Button_Restart, shared.Button_Next, shared.Button_MainMenu}, gui.scaled(0, 8));
  }
}

void arrangeForDuskvale(const Gui& gui) {
  const Gui::Shared& shared = gui.shared;
  const Gui::FinalPanel& lost = gui.lost;
  nudge({shared.Button_Next, shared.Button_Restart, shared.Button_MainMenu}, dp(0, -35) + gui.scaled(0, -12));
  nudge({lost.heartBrokeLeft, lost.heartBrokeRight, lost.heartFull}, dp(0, -40));
  nudge({lost.TibsHead, shared.LifeGOFont, lost.LifeGOFonttemp2}, dp(0, -45));
  nudge({lost.GameOverWelt, shared.LevelGOFont, shared.WorldGOFont, lost.FontMinus}, dp(0, -30));
  nudge({shared.backGOHead}, dp(0, -25));
  // Set outright rather than nudged, which also cancels the lift that makeRoomForBanner gave the
  // board.
  shared.GameOverBack->setPosition(gui.layout.centre());
  if (gui.run.tutorialLevel != 0) {
    // The tutorial shows one number, so the dash's label takes over the level's text and the two
    // usual labels are hidden. showLevelNumber must have filled that text in before.
    lost.FontMinus->setString(shared.LevelGOFont->string());
    setVisible({shared.LevelGOFont, shared.WorldGOFont}, false);
    nudge({lost.FontMinus}, gui.scaled(15, 0));
    nudge({lost.GameOverWelt}, gui.scaled(30, 0));
  }
  for (CCNode* label : {lost.FontMinus, shared.LevelGOFont, shared.WorldGOFont})
    label->setScale(label->scale() * 1.15f);
}

/// The last tutorial level teaches that a restart begins at the flag.
void pointAtRestart(Gui& gui) {
  Gui::Shared& shared = gui.shared;
  gui.lost.finger = addFinger(*shared.Button_Restart,
                              shared.Button_Restart->contentSize().centre() + gui.scaled(7, -65), 0);
  // Stopping the actions drops the fades that placeButtons queued, which would otherwise bring
  // both buttons up to full opacity.
  for (CCMenuItem* item : {shared.Button_MainMenu, shared.Button_Next}) {
    item->setIsEnabled(false);
    item->stopAllActions();
    appearDimly({item}, 80, 2.3);
  }
  // The call that would have done this was among the actions just stopped on the next button.
  shared.PauseMenu->setTouchEnabled(true);
}

}  // namespace

// Expects the board from addGameOverBack to exist, and charShopEnabled, freeTimeBack and
// totalGameOver to be set, because the helpers read them.
void buildFinalPanel(Gui& gui, int lives, bool lostALife) {
  const Gui::Shared& shared = gui.shared;
  const bool isLastLife = lives == 0 && !gui.dusk();
  fadeBossBar(gui, false);
  dimLevel(gui, 1.0);
  addPriceBubble(gui);
  addVideoPreview(gui, isLastLife);
  addTitle(gui);
  placeButtons(gui, lives);
  addHeading(gui, isLastLife);
  addBreakingHeart(gui, lostALife);
  showPurseOnPanel(gui);
  addLivesCount(gui, lives, lostALife);
  addLivesHead(gui);

  if (adsAreOn()) makeRoomForBanner(gui, lives);
  if (gui.dusk()) arrangeForDuskvale(gui);
  if (gui.edition.is(1)) nudge({shared.LifeGOFont, gui.lost.LifeGOFonttemp2}, dp(-8, 8));
  // On the last life the restart button is out of sight, so a finger attached to it would point at
  // nothing.
  if (gui.run.tutorialLevel == 5 && !gui.dusk() && gui.display.mapFlagPole->visible() && !isLastLife)
    pointAtRestart(gui);
  // A league game offers no restart, so the two remaining buttons close the gap by the same amount
  // from either side.
  if (gui.playsForLeague() && lives != 0) {
    shared.Button_Restart->setPosition(outOfSight);
    nudge({shared.Button_Next}, gui.scaled(-33, 0));
    nudge({shared.Button_MainMenu}, gui.scaled(33, 0));
  }
}

}  // namespace tib
