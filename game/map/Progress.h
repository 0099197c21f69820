#pragma once

#include "game/map/MapScene.h"

// How the campaign is divided, and where the player stands in it.

namespace tib::worldmap {

/// Also notes in the save that this level has been shown.
void readProgress(MapScene& map);

struct LevelName {
  int world = 0;
  int place = 0;  ///< Within the world, from 1.
};

LevelName nameOf(const MapScene& map, int level);
inline bool isTutorial(int level) { return level >= firstTutorialLevel; }
/// The level that is to be played next; during the tutorial, its step's.
int currentLevel(const MapScene& map);
/// The levels from one bonus button to the next.
int levelsPerStretch(const MapScene& map);

}  // namespace tib::worldmap
