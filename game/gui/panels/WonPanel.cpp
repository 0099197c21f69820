/*
 * Puts up the panel after a won level and clears the playing display around it. buildWonPanel sets
 * the order, and later steps rely on earlier ones: placeButtons lays out the shared menu buttons,
 * leaveOnlyNext then shifts one of them from where it stands, and addLeagueLine reuses the score
 * label that addHeadings made. Nodes that other code needs are kept in gui.shared, gui.won and
 * gui.video.
 */
#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/display/Display.h"
#include "game/gui/outside/Outside.h"
#include "game/gui/panels/Panels.h"

namespace tib {
namespace {

void pushImageShare(Gui& gui) { pushPostToFBTimeline(gui); }

void addBackground(Gui& gui) {
  const std::string picture = gui.edition.is(1) ? "CompleteBack.png" : gui.skinned("GameOverBack");
  CCSprite& back = *gui.add(frameSprite(picture), gui.layout.centre());
  gui.shared.GameOverBack = &back;
  if (!gui.dusk()) back.setScaleX(0.93f);
  fitBoard(gui, back, gui.edition.is(3) ? 1 : 1.05f);
  appear({&back});
  dimLevel(gui, 1.0);
}

void addHeadings(Gui& gui) {
  const bool isGerman = key::language.asText() == "GER";
  CCSprite* score = gui.add(frameSprite(translated(gui, "Score")), gui.onPanel(isGerman ? -50 : -60, 142), 1);
  CCSprite* heading = gui.add(frameSprite(translated(gui, "WonHead")), gui.onPanel(0, 264), 1);
  // The score is padded with zeros to eight digits, so 1250 reads 00001250. A longer number is
  // shown in full.
  gui.won.tempPunkteLabel =
      gui.add(scaledLabel(fmt::format("{:08}", gui.counters.iPunkte), 0.86f), gui.onPanel(43, 140), 1);
  appear({score, heading, gui.won.tempPunkteLabel});
  if (!gui.dusk()) return;

  nudge({heading}, gui.scaled(0, gui.layout.isTablet ? 10 : 15));
  if (!gui.layout.isTablet) gui.layer.reorderChild(heading, 4);
  nudge({score}, gui.scaled(-2, -28));
  score->runAction(forever(sequence(scaleTo(2.3, 1, 1.05f), scaleTo(2.3, 1, 1))));
  gui.won.tempPunkteLabel->setVisible(false);
}

void placeButtons(const Gui& gui) {
  const Gui::Shared& shared = gui.shared;
  const double height = key::brindlemas.asBool() ? 100 : 90;
  // On the last level there is no next one to go to, so the menu button moves to the middle and
  // Button_Next is hidden. Otherwise the two stand 40 points to either side.
  const bool isLastLevel = key::maxLevels.asInt() == gui.run.iLevel;
  for (CCNode* item : {shared.Button_BuyLife, shared.Button_Restart, shared.Button_Resume})
    item->setPosition(outOfSight);
  shared.Button_MainMenu->setPosition(gui.onPanel(isLastLevel ? 0 : -40, height));
  shared.Button_MainMenu->setScale(1);
  shared.Button_Next->setPosition(gui.onPanel(40, height));
  shared.Button_Next->setVisible(!isLastLevel);
  if (gui.layout.iPhoneX && !gui.dusk() && adsAreOn()) {
    nudge({shared.Button_MainMenu, shared.Button_Next}, gui.scaled(0, 10));
  }
  // The buttons are in place but fully transparent, and the menu takes no touches yet.
  // Button_Resume needs no fade here because it was moved off the screen.
  setOpacity({shared.Button_BuyLife, shared.Button_MainMenu, shared.Button_Restart, shared.Button_Next}, 0);
  shared.PauseMenu->setVisible(true);
  shared.PauseMenu->setTouchEnabled(false);
}

/// Edition 1 and duskvale have one wide button, `drop` below the row.
void leaveOnlyNext(const Gui& gui, std::string_view picture, double drop) {
  CCMenuItemSprite& next = *gui.shared.Button_Next;
  gui.shared.Button_MainMenu->setPosition(outOfSight);
  // The drop is taken from the present height, so placeButtons must have run first, and a second
  // call lowers the button again.
  next.setPosition({gui.W() / 2, next.position().y - drop * gui.t()});
  // Undoes the hiding that placeButtons does on the last level. Without it no button would be
  // left, as the menu button has just gone off the screen.
  next.setVisible(true);
  setPicture(next, picture);
}

void addLeagueLine(Gui& gui) {
  CCSprite* line = gui.add(fileSprite("LP-Gewonnen.png"), gui.onPanel(0, 145), 1);
  line->setScale(0.92f);
  appear({line});
  // This is the label that addHeadings filled with the score. Its text, place and scale are
  // replaced here, so addHeadings has to come first.
  CCLabelBMFont& total = *gui.won.tempPunkteLabel;
  total.setString(std::to_string(key::leaguePoints.asInt()));
  total.setPosition(gui.onPanel(50, 145));
  total.setScale(0.9f);
  gui.layer.reorderChild(&total, 1);

  const int points = gui.run.newTibEloNumberValue;
  // Only a gain gets the first picture. With 0 the button stays without a number, while a loss
  // such as -12 takes the second picture and still shows its number.
  leaveOnlyNext(gui, points > 0 ? "BreakButtonContinue.png" : "BreakButtonResume2.png", 2);
  if (points == 0) return;
  CCNode& next = *gui.shared.Button_Next;
  gui.won.newTibEloNumber = place(next, numberLabel(std::to_string(points)),
                                  next.contentSize().centre() + gui.scaled(-63.5, 2), 12);
  appear({gui.won.newTibEloNumber}, 1.5, 0.3);
  // Waits the same 1.5 s as the number above, so the button dims just as the number appears.
  next.runAction(sequence(delay(1.5), fadeTo(0.3, 175)));
}

void addPreview(Gui& gui) {
  stopScreenRecording(gui);
  CCMenuItem* play =
      showVideoPreview(gui, gui.dusk() ? gui.fromCentre(-190, -50) : gui.fromCentre(190, -20), 23, 24);
  gui.shared.Button_GameCenter->setVisible(false);
  CCSprite& frame = *gui.video.videoFrame;
  // With no recording there is nothing to play, so the play button is hidden and a button that
  // shares a picture takes its place in the frame.
  if (!gui.video.recording) {
    play->setVisible(false);
    CCMenuItem* share = button("videoFrameShare.png", GUI_ACTION(gui, pushImageShare));
    addButton(frame, share, frame.contentSize().centre(), 1);
    appear({share});
  }
  // The present scale is multiplied rather than replaced, so 1.2 becomes 1.08. Nodes that were not
  // created are null and are skipped.
  for (CCNode* node : {gui.video.videoFrame, gui.video.videoPreviewSprite, gui.video.emptyPreview}) {
    if (node) node->setScale(node->scale() * 0.9f);
  }
  frame.runAction(pulseBetween({1, 0.99}, {0.97, 0.99}));
}

void clearDisplay(Gui& gui) {
  Gui::Display& display = gui.display;
  dismiss(gui.boosts.BoostMenuQuickChoose);
  setVisible({gui.shared.minusHeart, gui.shared.minusHeartMain, display.progressHide}, false);
  fadeBossBar(gui, false);
  display.progressBack->runAction(fadeOut(0.65));
  // Running actions are stopped first, since one that still faded the label could bring it back
  // after the opacity is set to 0.
  display.ZapfenLabel->stopAllActions();
  display.ZapfenLabel->setOpacity(0);
}

}  // namespace

void buildWonPanel(Gui& gui) {
  addBackground(gui);
  addHeadings(gui);
  placeButtons(gui);
  if (hasScreenRecorder()) addPreview(gui);
  clearDisplay(gui);
  const int pots = flyInPots(gui);
  // The wait grows with the number of pots flying in: 2.5 s for none, 4.6 s for three. The button
  // merely carries the action, so stopping its actions before then would also cancel TimePoints.
  gui.shared.Button_MainMenu->runAction(
      sequence(delay(1.8 + 0.7 * (pots + 1)), call([&gui] { TimePoints(gui); })));
  if (gui.dusk()) leaveOnlyNext(gui, "ButtonNewNext.png", gui.layout.isTablet ? 35 : 45);
  if (gui.edition.hasTournament()) addLeagueLine(gui);
}

}  // namespace tib
