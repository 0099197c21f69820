/*
 * Shows the result of a race between two players: both times side by side under a headline, with
 * the buttons that fit the outcome. MultiplayerView first replaces the board, then compares the
 * times, and places the buttons and the headline before it hangs the times on that headline. All
 * times are whole sixtieths of a second. The buttons are those made by buildSharedNodes, which has
 * to have run before.
 */
#include "game/gui/Widgets.h"
#include "game/gui/outside/Outside.h"
#include "game/gui/panels/Panels.h"
#include "game/shell/TibAppDelegate.h"

namespace tib {
namespace {

/// 999 seconds.
constexpr int didNotFinish = 59940;

/// At a point of the window, but as the headline's child: a continue takes the headline down, and this with
/// it.
CCNode* addToPanel(const Gui& gui, CCNode* node, Point position) {
  // Turns a window point into the headline's own coordinates, which start at its lower left
  // corner. With a headline of 200 by 60 at (240, 283), the point (240, 210) becomes (100, -43).
  CCSprite& headline = *gui.shared.backGOHead;
  return place(headline, node, position - headline.position() + headline.contentSize().centre(), 1);
}

// Side is -1 for the left and 1 for the right. The second number counts sixtieths, not hundredths:
// 3725 gives "062 : 05".
void addRunner(const Gui& gui, int side, int sixtieths) {
  const std::string time = fmt::format("{:03} : {:02}", sixtieths / 60, sixtieths % 60);
  appear({addToPanel(gui, frameSprite("profilImageBackground.png"), gui.onPanel(61.5 * side, 215)),
          addToPanel(gui, scaledLabel(time, 0.8f), gui.onPanel(63 * side, 150))});
}

void placeButtons(const Gui& gui, bool isWon) {
  const Gui::Shared& shared = gui.shared;
  setPicture(*shared.Button_BuyLife, "BreakButtonShop.png");
  shared.Button_BuyLife->setPosition(gui.onPanel(isWon ? -40 : -70, 95));
  // After a win two buttons stand at -40 and 40; otherwise Restart fills the middle between -70
  // and 70.
  shared.Button_Restart->setPosition(isWon ? outOfSight : gui.onPanel(0, 95));
  shared.Button_Next->setPosition(gui.onPanel(isWon ? 40 : 70, 95));
  shared.Button_Resume->setPosition(outOfSight);
  appear({shared.Button_BuyLife, shared.Button_Restart, shared.Button_Next});
  shared.PauseMenu->setTouchEnabled(true);
  shared.PauseMenu->setVisible(true);
}

void addShareButton(Gui& gui) {
  CCMenuItem* share = button("shareFacebook.png", GUI_ACTION(gui, pushPostToFBTimeline));
  addButton(gui.layer, share, Point(gui.W(), gui.H() / 2) + gui.scaled(-60, 30), 4);
  appear({share});
  sway(*share);
}

void addTriesBadge(Gui& gui) {
  // As a child of the Restart button the badge moves with it.
  CCSprite* badge = place(*gui.shared.Button_Restart, frameSprite("triesLeft.png"), gui.scaled(51, 51), 1);
  gui.lost.LifeGOFonttemp2 =
      place(*badge, scaledLabel(std::to_string(gui.counters.iLife), 0.5f), gui.scaled(9, 12));
  appear({badge, gui.lost.LifeGOFonttemp2});
}

}  // namespace

void MultiplayerView(Gui& gui) {
  Gui::Shared& shared = gui.shared;
  gui.counters.iHerz = 2;
  gui.run.iCheckpointEnabled = 0;
  gui.level().addBlurScreen();
  dismiss(shared.GameOverBack);
  shared.GameOverBack = gui.add(frameSprite("GameOverBack.png"), gui.layout.centre(), 4);
  fitBoard(gui, *shared.GameOverBack, 1);
  shared.GameOverBack->setScaleX(0.93f);
  gui.display.BreakLeiste->setVisible(false);

  if (!gui.course.Gewonnen) gui.run.totalTime = didNotFinish;
  // The smaller time wins, and equal times count as lost.
  const bool isFaster = gui.run.request.time > gui.run.totalTime;
  const bool isWon = isFaster && gui.course.Gewonnen;
  placeButtons(gui, isWon);
  isFaster ? addShareButton(gui) : addTriesBadge(gui);

  // Has to exist before addToPanel is called, which reads its position and size.
  shared.backGOHead = gui.add(frameSprite(isWon ? "youWon.png" : "youLose.png"), gui.onPanel(0, 283), 5);
  CCSprite* versus =
      TibAppDelegate::labelWithString("VS", "Doctor Soos Bold", 35 * gui.t(), ccWHITE, 2 * gui.t(), ccBLACK);
  addToPanel(gui, versus, {gui.W() / 2, 210 * gui.t()});
  addRunner(gui, -1, gui.run.totalTime);
  addRunner(gui, 1, gui.run.request.time);
  appear({shared.GameOverBack, versus, shared.backGOHead});
}

}  // namespace tib
