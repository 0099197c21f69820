#include "game/level/build/MakeLevel.h"

#include <fmt/core.h>

#include "game/common/Keys.h"
#include "game/gui/gameGUI.h"
#include "game/level/build/Steps.h"
#include "platform/services/Analytics.h"

namespace tib {
namespace {

void reportLevelStart(const Level& level) {
  if (!key::analyticsTestUser.asBool() || level.run.bonusLevelEnabled != 0) return;
  logAnalyticsEvent("Level_Start", {{"Level_Start", fmt::format("Level_{}", key::currentLevel.asInt())}});

  // The five tutorial levels count as −4 to 0.
  const int tutorial = level.gui().tutorialLevel();
  const int number = level.gui().iLevel();
  const int reached = tutorial != 0 ? tutorial - 5 : number;
  if (reached <= key::successLevel.asInt()) return;
  if (tutorial == 0 && (number < 1 || number > std::min(level.run.maxLevels, 1000))) return;

  logAnalyticsEvent("level_up", {{"level", number}, {"character", std::to_string(number)}});
  key::successLevel.set(reached);
  if (tutorial == 1) logAnalyticsEvent("tutorial_begin");
}

// The order matters: a step sees the neighbouring cells as the steps before it left them.
void visit(Site& site) {
  site.info = site.infoAt(0, 0);
  site.item = site.itemAt(0, 0);
  site.bridge = site.bridgeAt(0, 0);

  fadeInDailyTiles(site);
  markRocketLevel(site);
  varyGroundTop(site);
  hideTilesOverBackScenery(site);
  swayPlank(site);
  placeTerrainCandle(site);
  overlayBonusMark(site);
  placeHelpSign(site);
  placeFinish(site);
  clearUnusedTiles(site);
  tintBridge(site);
  ++site.tag;
  placeSignPost(site);
  placeCannons(site);
  varyFill(site);
  markCamera(site);
  placeSwarm(site);
  placeRopePoint(site);
  placeDecoration(site);
  placeWater(site);
  placeFence(site);
  placeLava(site);
  placeIce(site);
  placePortal(site);
  placePlatforms(site);
  placeHero(site);
  placeBlock(site);
  placeEnemy(site);
  placeHazard(site);
  placeEndEnemy(site);
  placePickup(site);
  placePlunger(site);
  placeCheckpoint(site);
}

}  // namespace

void makeLevel(Level& level) {
  reportLevelStart(level);
  Site site(level);
  prepareLayers(site);
  // Upwards, so that a block can write the mark of what it hides into the cell above it. The walk starts
  // one row below the map, and every tag counts that row.
  for (int x = 0; x < level.terrain.columns; ++x) {
    for (int y = level.terrain.rows; y >= 0; --y) {
      site.cell = {x, y};
      visit(site);
    }
  }
  removeFoundPots(level);
  closeConstruction(level);
}

}  // namespace tib
