/*
 * Reads from the save how the campaign is divided and where the player stands, and turns level
 * numbers into worlds and places. Some marks in the save are meant for a single visit and are
 * reset as they are read, so reading twice gives a different answer.
 */
#include "game/map/Progress.h"

#include "game/common/Keys.h"

namespace tib::worldmap {
namespace {

// The caller gets the state from before the reset, so a route counts as just played for one visit
// and as merely open from then on.
int readRoute(SaveKey route) {
  const int state = route.asInt();
  if (state == routeJustPlayed) route.set(1);
  return state;
}

}  // namespace

void readProgress(MapScene& map) {
  Progress& progress = map.progress;
  const int storedPerBonus = key::levelPerBonus.asInt();
  progress.maxLevels = key::maxLevels.asInt();
  // A stored size of zero or less, or one that reaches into the tutorial's numbers, is replaced by
  // the edition's default.
  progress.levelPerBonus =
      storedPerBonus > 0 && storedPerBonus < firstTutorialLevel ? storedPerBonus : levelsPerStretch(map);
  progress.levelPerWorld = progress.levelPerBonus * (map.edition.isPlainThird() ? 2 : 1);

  if (map.edition.dusk()) {
    progress.comeFromAlternative = key::alternativeLevel.asBool();
    progress.Alternativ1B = readRoute(key::alternativeRoute1);
    progress.Alternativ4B = readRoute(key::alternativeRoute4);
  }
  key::alternativeLevel.set(false);

  key::mapLevelAnimation.setAsText(map.iLevel);
  const int lastPlayed = key::selectedLevel.asInt();
  // Stays 0 when a new level has just been reached, because then `mapLevel` and `iLevel` differ.
  if (lastPlayed < map.iLevel && map.mapLevel == map.iLevel) progress.gotoSelectedLevel = lastPlayed;
}

// The last level of a world must not slip into the next. With 20 levels a world, 20 is world 1,
// place 20, and 21 is world 2, place 1. `readProgress` must have run, or the size is 0 and the
// division fails.
LevelName nameOf(const MapScene& map, int level) {
  const int size = map.progress.levelPerWorld;
  return {(level + size - 1) / size, level % size == 0 ? size : level % size};
}

int currentLevel(const MapScene& map) { return map.iLevel + (map.tutorialVar != 0 ? firstTutorialLevel : 0); }

int levelsPerStretch(const MapScene& map) { return map.edition.is(3) ? 10 : 8; }

}  // namespace tib::worldmap
