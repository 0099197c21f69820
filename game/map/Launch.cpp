/*
 * Leads from a tap on the map to a level's preview, and from the preview into the level. The
 * "BonusLevel" key ties the steps together: `pushBonusLevel` sets it, `pushLevel` chooses the
 * layout by it, and `startSelectedLevel` waives the need for a life.
 */
#include "game/map/Launch.h"

#include <cmath>

#include "game/common/Keys.h"
#include "game/common/Routes.h"
#include "game/common/Sounds.h"
#include "game/hub/Preview.h"
#include "game/hub/Shops.h"
#include "game/map/Camera.h"
#include "game/map/LevelPreview.h"
#include "game/map/Pots.h"
#include "game/map/Progress.h"
#include "game/map/Tournament.h"

namespace tib::worldmap {

void pushPlaySofort(MapScene& map) {
  // The order is the priority: a new mode comes before a bonus level, and that before the next
  // ordinary level.
  if (map.progress.newModeAvailable) return createNewModePopup(map);
  if (map.preview.PopUpMap) return;
  key::selectedLevel.setAsText(map.iLevel);
  if (const int bonus = map.progress.allPotsCollected)
    return pushBonusLevel(map, bonus, map.fromCentre(0, -45));
  pushLevel(map, currentLevel(map), map.progress.comeFromAlternative);
}

void pushLocate(MapScene& map) {
  if (!map.touchEnabledVariable || map.preview.PopUpMap) return;
  CCNode& world = *map.land.WorldMap;
  const Point goal = centredOn(map, map.markers.playersHead->position());
  const Point way = (goal - world.position()) / map.layout.iPadFactor;
  // Measured without the iPad factor: at a factor of 2, a map 18 points off counts as 9 and is
  // near enough for the preview.
  if (std::abs(way.x) < 10 && std::abs(way.y) < 10) {
    const int replayed = map.progress.gotoSelectedLevel;
    pushLevel(map, replayed != 0 ? replayed : map.iLevel, map.progress.comeFromAlternative);
  } else {
    map.edition.dusk() ? void(playEffect("Button.caf")) : playButtonSound();
    world.setPosition(goal);
    // Or the same touch would tap whatever has just moved under the button.
    map.fingers.movingEnabled = true;
  }
  map.view.bounceSrollingSpeed = {};
  calculateBorders(map);
}

void pushBonusLevel(MapScene& map, int bonus, Point position) {
  if (!map.touchEnabledVariable || map.preview.PopUpMap) return;
  playButtonSound();
  if (bonus == 0 || isBonusPlayed(map, bonus)) {
    return showNotice(map, *map.land.WorldMap, bonus == 0 ? "notEnoughText.png" : "onlyOneText.png", position,
                      20);
  }
  key::bonusLevel.set(bonus);
  // The key must be set before the call, which reads it. If no preview opens it is cleared again,
  // or the next ordinary level would be shown as a bonus level.
  if (!pushLevel(map, bonus)) key::bonusLevel.set(0);
}

void startSelectedLevel(MapScene& map) {
  const int level = map.selectedLevel;
  const bool isBonus = key::bonusLevel.asInt() != 0;
  if (!MapScene::sharedInstance()) return;
  if (level > map.iLevel && !isTutorial(level) && !map.edition.dusk()) return;
  // The refusals come before the first write to the save, so a refused start leaves the selected
  // level and the boosts as they were.
  if (key::lives.asInt() == 0 && !isBonus) return pushHeart(map);

  key::selectedLevel.setAsText(level);
  if (isBonus) setAll({selectedKey(Boost::A), selectedKey(Boost::B), selectedKey(Boost::C)}, false);
  leaveForLevel(map);
  fadeToScene(1, routes().levelScene({.level = level}));
}

}  // namespace tib::worldmap
