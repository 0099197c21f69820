/*
 * Picks the head's starting point and its goal while the level cells are passed in one by one. A
 * cell is compared with the saved progress and may set the start, the goal, both or neither.
 */
#include "game/map/Head.h"

#include "game/map/Paths.h"
#include "game/map/Progress.h"

namespace tib::worldmap {

void HeadPlacement::consider(MapScene& map, Point cell) {
  const Progress& progress = map.progress;
  const int level = map.land.number(cell);
  const auto start = [&] { map.markers.playersHead->setPosition(map.land.pathCentre(cell)); };
  const auto aim = [&] { map.markers.PlayersHeadGoToPositon = map.land.pathCentre(cell); };

  if (map.tutorialVar != 0) {
    if (level == firstTutorialLevel + map.mapLevel) start();
    if (level == currentLevel(map)) aim();
    return;
  }

  const bool isAlternative = map.edition.dusk() && map.land.isAlternative(cell);
  const bool isOnPlayersRoute = isAlternative == progress.comeFromAlternative;
  const int secret = !progress.comeFromAlternative ? 0
                     : cell == secretCell1B        ? progress.Alternativ1B
                     : cell == secretCell4B        ? progress.Alternativ4B
                                                   : 0;
  const bool hasReplayed = progress.gotoSelectedLevel != 0;
  // The flag keeps later cells from taking the start, and this branch overrules earlier ones, so
  // the order of the cells does not matter.
  if (secret == routeJustPlayed) {
    start();
    _standsOnSecretRoute = true;
  } else if (level == (hasReplayed ? progress.gotoSelectedLevel : map.mapLevel)) {
    if (isOnPlayersRoute && !_standsOnSecretRoute) start();
  }
  // After a replay no goal is set here.
  if (!hasReplayed && isOnPlayersRoute && (level == map.iLevel || secret != 0)) aim();
}

}  // namespace tib::worldmap
