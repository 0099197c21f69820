#pragma once

#include "game/gui/Gui.h"

// What the interface shows during play.

namespace tib {

// Display.cpp

void buildDisplay(Gui& gui);
/// Adds a node that leaves by `out` when a panel comes.
void addSliding(Gui& gui, CCNode* node, Point home, Point out, int64_t z = 0);
void startEffectOut(Gui& gui);
void startEffectIn(Gui& gui);
/// Puts a sliding node where the display would have it now, and ends its actions.
void returnToDisplay(const Gui& gui, CCNode& node);
/// The top middle of the display, which the raised gem counter covers over a shop.
void showClockAndPots(const Gui& gui, bool shown);
/// The lives counter's picture of the costume that is worn.
std::string livesHead(const Gui& gui);

// Counters.cpp

int mostHearts(const Gui& gui);
int mostPineCones();
void showHearts(Gui& gui);
void showLives(const Gui& gui);
void showTime(const Gui& gui);
void showPineCones(const Gui& gui);
void showCoins(const Gui& gui);
void showGems(const Gui& gui);
void showPots(const Gui& gui);
void rollUpScore(Gui& gui);

// Purse.cpp

void buildPurse(Gui& gui);
/// Gives the coin and gem counters back to the display.
void returnPurse(const Gui& gui);
/// The gem counter above an end panel, with the coins hidden. It fades in with the panel.
void showPurseOnPanel(const Gui& gui);
void placeGemsOnPanel(const Gui& gui);
void placeGemsOverShop(const Gui& gui);
void placeGemsInRestartPopup(const Gui& gui);

// Clock.cpp

/// Twelve times a second.
void tickClock(Gui& gui);

// Intro.cpp

void startIntro(Gui& gui);
/// Does nothing while music is playing or switched off.
void playTune(const Gui& gui);

// ProgressBar.cpp

void buildProgressBar(Gui& gui);
Point progressBarHome(const Gui& gui);
void updateProgressBar(const Gui& gui);

// BossBar.cpp

void buildBossBar(Gui& gui);
/// Touches only the bar of a fight that is going on.
void fadeBossBar(const Gui& gui, bool in);

// Controls.cpp

void buildControls(Gui& gui);
/// Once the map is known.
void shadeControls(const Gui& gui);
void showControls(const Gui& gui);

// MiniGame.cpp

void updateMiniGame(Gui& gui);
void endMiniGame(Gui& gui);

// Hints.cpp

void closeHint(Gui& gui);

}  // namespace tib
