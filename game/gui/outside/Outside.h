#pragma once

#include "game/gui/Gui.h"

// The buttons that reach beyond the game: recorder, sharing, store and controllers.

namespace tib {

// Recording.cpp

/// Older systems have none.
bool hasScreenRecorder();
std::string recordPicture(const Gui& gui);
void pushRecord(Gui& gui);
/// Keeps the recording for the end panel's play button.
void stopScreenRecording(Gui& gui);
void stopRecordBreak(Gui& gui);
void makeScreenForVideo(Gui& gui);
/// The last picture of the level, if there is one.
std::optional<Image> levelPicture(const Gui& gui);
/// Once a frame: a kill is the moment for the level's picture.
void watchForKills(Gui& gui);
/// The level's picture in its frame, with a play button above it, which it answers.
CCMenuItem* showVideoPreview(Gui& gui, Point position, int64_t frameZ, int64_t buttonZ);

// Sharing.cpp

void pushPostToFBTimeline(Gui& gui);
void pushFacebook(Gui& gui);
void pushTwitter(Gui& gui);
void pushGameCenter(Gui& gui);
void pushMultiplayer(Gui& gui);

// Promotion.cpp

void createCrossPromotionMenu(Gui& gui);

// Purchases.cpp

void pushextraTrialAndHeart(Gui& gui);

// Controllers.cpp

void pushSearchController(Gui& gui);

}  // namespace tib
