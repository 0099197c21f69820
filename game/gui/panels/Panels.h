#pragma once

#include "game/gui/Gui.h"

// What the interface shows when play stops.

namespace tib {

// Shared.cpp

void buildSharedNodes(Gui& gui);

struct LevelNumber {
  int world = 0;
  int level = 0;
  /// "A" or "B" on an alternative route, else empty.
  std::string_view route;
};
LevelNumber levelNumber(const Gui& gui);
/// "02-01"
std::string levelTitle(const Gui& gui);
/// Fills in `WorldGOFont` and `LevelGOFont`.
void showLevelNumber(const Gui& gui);
/// Makes a board of 320 points as high as a tablet's screen, or `onPhone` times its own height.
void fitBoard(const Gui& gui, CCSprite& board, float onPhone);
/// `GameOverBack`, behind the continue offer or the final panel.
void addGameOverBack(Gui& gui);
void dimLevel(const Gui& gui, double seconds);
void resetNextButton(const Gui& gui);
/// Slides the links down into the top right corner. The last two come from `extraHeight` further up.
void dropSocialButtons(const Gui& gui, double wait, double extraHeight);
/// A half of a breaking heart, which leaps to `side` (-1 or 1) after `wait` and falls by `drop`.
CCSprite* heartHalf(const Gui& gui, int side, double wait, double drop);
/// The restless swaying of a button that wants to share something.
void sway(CCNode& item);
/// Below `item`, pointing at it.
CCSprite* addFinger(CCNode& item, Point position, float rotation);

// GameOver.cpp

void gameOver(Gui& gui);
/// Takes the continue offer and the final panel down, so that play can go on.
void removeGameOver(Gui& gui);
/// A try that follows a lost one starts with two hearts, unless it was lost with three.
void giveTwoHearts(Gui& gui);

// FinalPanel.cpp

/// `lostALife` when this loss took one of the heart lives, of which `lives` are left.
void buildFinalPanel(Gui& gui, int lives, bool lostALife);

// ContinuePopup.cpp

void timeBackGameOver(Gui& gui);
/// Once a frame.
void updateCountdown(Gui& gui);

// Continue.cpp

/// In gems, after `tries` paid continues.
int continuePrice(int tries);
/// 0 to 3, whatever is stored.
int freeContinues();
bool videosAreOffered();
void pushPlayOn(Gui& gui);
void pushPlayOnForward(Gui& gui);
void pushGiveUp(Gui& gui);
void pushNext(Gui& gui);

// Results.cpp

/// Which pots were found, as the save keeps it. It is no bit mask.
int potPatternCode(const std::array<bool, 3>& pots);
void gewonnen(Gui& gui);

// WonPanel.cpp

void buildWonPanel(Gui& gui);

// Pots.cpp

/// Answers how many there are to fly in.
int flyInPots(Gui& gui);
void awardLeaguePoint(Gui& gui);

// Tally.cpp

void TimePoints(Gui& gui);
void stopTally(const Gui& gui);

// RaceResult.cpp

void MultiplayerView(Gui& gui);

// PauseMenu.cpp

void pushBreak(Gui& gui);
void pushResume(Gui& gui);

// Switches.cpp

std::string soundPicture(const Gui& gui);
std::string musicPicture(const Gui& gui);
const char* autoPausePicture();
void pushSound(Gui& gui);
void pushMusic(Gui& gui);
void enableTapToContinue(Gui& gui);

// Leaving.cpp

void pushRestart(Gui& gui);
void pushMainMenu(Gui& gui);

}  // namespace tib
