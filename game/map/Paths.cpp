/*
 * Shapes the way across the map cell by cell, from a cell's number and the level reached. The
 * numbering of secret routes comes first, since fog and path both judge a cell by its number. Fog
 * then swaps the tiles of locked cells, and the path step dims or hides what is left.
 */
#include "game/map/Paths.h"

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "game/map/Gids.h"
#include "game/map/Pots.h"
#include "game/map/Progress.h"

namespace tib::worldmap {
namespace {

constexpr uint8_t faint = 45;
// Stored as the number of a shut secret cell, so that the comparison with `iLevel` takes the cell
// for locked.
constexpr uint32_t neverReached = 700;

uint8_t lockedPathOpacity(const MapScene& map) { return map.edition.dusk() ? 0 : faint; }

void reveal(CCSprite* tile) {
  if (!tile) return;
  tile->setOpacity(0);
  tile->runAction(fadeIn(5));
}

// The background goes only where it is one of the path's supports, so ordinary ground stays.
void hideWay(const Land& land, Point cell) {
  land.Pfad.hide(cell);
  land.Bridge.hide(cell);
  land.Bridge.hide(cell + below);
  if (std::ranges::count(gid::pathSupports, land.BG.gid(cell)) != 0) land.BG.hide(cell);
}

void hideLandmark(const Land& land, Point cell) {
  const uint32_t tile = land.Deko.gid(cell);
  if (tile == gid::waymark || tile == gid::cave || tile == gid::castle) land.Deko.hide(cell);
  if (tile == gid::cave || tile == gid::castle) land.Deko.hide(cell + above);
}

// The cell's number is read as that of a bonus. With 20 levels a world in edition 3 a stretch is
// 10, so at level 21 the sum is 20 / 10 + 1 = 3: bonus 4 is hidden, and bonus 3 stays, faint while
// pots are missing.
void showBonusPath(const MapScene& map, Point cell) {
  const int bonus = map.land.number(cell);
  const int stretch = std::max(map.progress.levelPerWorld / (map.edition.is(3) ? 2 : 1), 1);
  if (bonus > std::max(map.iLevel - 1, 1) / stretch + 1) return hideWay(map.land, cell);
  if (potsFound(bonus) < potsNeeded(map, bonus)) map.land.Pfad.setOpacity(cell, faint);
}

}  // namespace

void numberSecretRoute(const MapScene& map, Point cell) {
  const int level = map.land.number(cell);
  if (!map.land.isAlternative(cell) || (level != 3 && level != 33)) return;
  const bool isOpen = (level == 3 ? map.progress.Alternativ1B : map.progress.Alternativ4B) != 0;
  map.land.Information.set(cell, isOpen ? level - 1 : neverReached);
}

void spreadFog(const MapScene& map, Point cell) {
  const Land& land = map.land;
  const int level = land.number(cell);
  if (level == 0 || isTutorial(level)) return;
  const uint32_t fog = land.DekoFog.gid(cell);
  if (fog != 0 && level > map.iLevel) {
    land.Deko.set(cell, fog);
    land.Pfad.set(cell, 0);
    const uint32_t marker = land.Levels.gid(cell);
    // Without its marker a fogged cell gets no story sign and no fog source later on.
    if (gid::comicOf(marker) != 0 || marker == gid::fogSource) land.Levels.set(cell, 0);
  } else if (level == map.iLevel && level != map.mapLevel) {
    reveal(land.Pfad.tile(cell));
    if (fog != 0) reveal(land.Deko.tile(cell));
  }
}

// With 20 levels a world and level 18 reached, level 20 is dimmed, while level 21 belongs to the
// next world and is hidden with its landmark.
void showPath(const MapScene& map, Point cell) {
  const Land& land = map.land;
  const int level = land.number(cell);
  if (level == 0) return;
  const bool isLocked = level > map.iLevel;
  const bool isOpenLesson = isTutorial(level) && (map.tutorialVar == 0 || level <= currentLevel(map));
  if (isLocked && nameOf(map, level).world == nameOf(map, map.iLevel).world) {
    land.Pfad.setOpacity(cell, lockedPathOpacity(map));
    if (map.edition.dusk() && land.Deko.gid(cell) == gid::waymark) land.Deko.hide(cell);
  } else if ((isLocked && map.tutorialVar == 0) || isOpenLesson) {
    hideWay(land, cell);
    hideLandmark(land, cell);
  }
  if (land.Levels.gid(cell) == gid::bonusPath) showBonusPath(map, cell);
  // This comes last, so on a tutorial cell it overrides the opacity set above.
  if (isTutorial(level)) land.Pfad.setOpacity(cell, isOpenLesson ? 255 : lockedPathOpacity(map));
}

}  // namespace tib::worldmap
