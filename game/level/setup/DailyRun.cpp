#include "game/level/setup/DailyRun.h"

#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "engine/world/tilemap/LayerJoining.h"
#include "game/common/Keys.h"
#include "game/gui/gameGUI.h"
#include "game/level/state/Level.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

constexpr int partRows = 18;
constexpr int highestTier = 9;

/// By tier: how many openings (A), middles (B) and endings (C) there are.
constexpr int eloVariantCounts[highestTier + 1][3] = {{20, 18, 14}, {24, 18, 12}, {18, 12, 12}, {18, 12, 12},
                                                      {18, 12, 12}, {12, 12, 12}, {12, 12, 12}, {12, 12, 12},
                                                      {12, 12, 12}, {12, 12, 12}};

void forgetJoinedLayers() {
  const auto forget = [](std::string_view layer) { SaveKey{joinedLayerKey(layer)}.remove(); };
  for (const char* layer : {"Info", "Bonus", "Items", "Waterbridge", "BackCol1", "BackCol2", "BackCol3"})
    forget(layer);
  for (uint32_t look = look::meadow; look <= look::iceCave; ++look) forget(fmt::format("TileMap_{}", look));
}

/// A hundred points are a tier. The rest is the chance of the next one, and now and then a part is easier.
int drawTier(int leaguePoints) {
  const int base = leaguePoints / 100;
  int tier = randomBelow(100) <= leaguePoints % 100 ? base + 1 : base;
  if (randomBelow(10000) < (base > 8 ? 3500 : 2000)) tier = base - 1;
  return std::clamp(tier, 0, highestTier);
}

}  // namespace

CCTMXTiledMap* assembleDailyRun(Level& level) {
  constexpr uint32_t looks[] = {look::meadow, look::snow, look::desert, look::castle, look::cave, look::sky};
  Run& run = level.run;
  forgetJoinedLayers();
  run.levelType = looks[randomBelow(std::size(looks))];
  run.dailyChallengeAnimation = true;
  run.tibEloValue = key::leaguePoints.asInt();
  level.gui().addTime(-(run.tibEloValue / 40));
  if (run.tibEloValue > 900) run.dailyChallengeEnemySpeed = static_cast<float>(run.tibEloValue - 900) / 5500;

  // Loading a part is what joins it to those before it, so only the last map is kept.
  CCTMXTiledMap* map = nullptr;
  int lastMiddle = 0;
  for (const char part : {'A', 'B', 'B', 'C'}) {
    const int tier = drawTier(run.tibEloValue);
    int variant = 1 + randomBelow(eloVariantCounts[tier][part - 'A']);
    if (part == 'B') {
      if (variant == lastMiddle) variant = variant == 1 ? 2 : variant - 1;
      lastMiddle = variant;
    }
    map = CCTMXTiledMap::tiledMapWithTMXFile(fmt::format("Level{}_{}_{}.tmx", part, tier, variant));
  }
  map->setMapSize({static_cast<double>(run.mapSizeSaved / partRows), map->mapSize().height});
  forgetJoinedLayers();
  return map;
}

}  // namespace tib
