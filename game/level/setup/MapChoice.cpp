/*
 * Picks the tile map for a run and reads the look from it. `loadMap` takes the joined map of a
 * daily run, or else one file chosen in a fixed order: bonus level, tutorial, campaign. The
 * campaign path also settles which part of the level is played and leaves `levelParts` and
 * `selectedPart` in the run for later steps. The choice reads the level number from the interface,
 * so that must exist first.
 */
#include "game/level/setup/MapChoice.h"

#include "engine/render/textures/CCTextureCache.h"
#include "engine/world/tilemap/CCTMXLayer.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Keys.h"
#include "game/gui/gameGUI.h"
#include "game/level/setup/DailyRun.h"
#include "game/level/state/Level.h"
#include "platform/base/Log.h"
#include "platform/storage/Bundle.h"

namespace tib {
namespace {

constexpr const char* fallbackMap = "Level1.tmx";

std::string levelFile(int number, std::string_view suffix = "") {
  return fmt::format("Level{}{}.tmx", number, suffix);
}

bool isShipped(std::string_view file) { return Bundle::main().contains(file); }

std::string bonusFile(const Level& level) {
  // A count above a world's pots tells the map that its bonus level has been played.
  const int played = !level.edition.is(3) ? 25 : level.edition.dusk() ? 37 : 31;
  key::potsPerWorld.setAt(level.run.mLevelGlobal - 1, played);
  return fmt::format("Bonus{}.tmx", level.gui().iLevel() <= 0 ? 1 : level.run.mLevelGlobal);
}

std::string tutorialFile(int step) {
  // Steps 1 to 5 take consecutive files: step 3 gives `firstTutorialLevel` + 2. A step outside
  // that range plays the first one.
  return levelFile(firstTutorialLevel + (step >= 1 && step <= 5 ? step - 1 : 0));
}

/// Some early levels have changed places. These pairs come before any look at parts; 0 for other levels.
int fixedSwap(Edition edition, int number) {
  // Subtracting from the sum of a pair swaps it: 5 - 2 = 3 and 5 - 3 = 2.
  if (!edition.dusk() && isOneOf(number, 2, 3)) return 5 - number;
  return edition.isPlainThird() && isOneOf(number, 5, 6) ? 11 - number : 0;
}

// With a period of 4, levels 2 and 3 change places, then 6 and 7, and so on. Levels above 63 stay
// where they are.
int swapWithinEach(int period, int number) {
  if (number > 63) return number;
  return number + (number % period == 2 ? 1 : number % period == 3 ? -1 : 0);
}

std::string firstPartFile(Level& level, int number, bool isAlternative) {
  if (level.edition.is(2)) return levelFile(swapWithinEach(8, number));
  if (isAlternative) return levelFile(number, "-1");
  if (isShipped(levelFile(number))) return levelFile(number);
  // The number follows the map down to 1, so later steps that go by it match what is played.
  // Edition 1 keeps its number.
  if (!level.edition.is(1)) level.gui().setILevel(1);
  return fallbackMap;
}

std::string partFile(Level& level, int number) {
  Run& run = level.run;
  const bool isAlternative = level.edition.dusk() && key::alternativeLevel.asBool();
  const std::string second = levelFile(number, isAlternative ? "-1b" : "b");
  const std::string third = levelFile(number, isAlternative ? "-1c" : "c");
  run.levelParts = 1 + (isShipped(second) ? 1 : 0) + (isShipped(third) ? 1 : 0);

  const int wanted = key::levelPart.asInt();
  // A wish for part 1 or 2 is capped at the parts found; any other value, 0 included, means the
  // last part. With two parts, a stored 3 gives 2.
  run.selectedPart = wanted == 1 || wanted == 2 ? std::min(wanted, run.levelParts) : run.levelParts;
  if (run.selectedPart == 1) return firstPartFile(level, number, isAlternative);
  if (level.edition.dusk()) level.hero.powers.immortal = key::immortalTime.asInt();
  return run.selectedPart == 2 ? second : third;
}

std::string campaignFile(Level& level) {
  int number = level.gui().iLevel();
  // A swapped level returns before `partFile`, so its parts are not counted here.
  if (const int swapped = fixedSwap(level.edition, number)) return levelFile(swapped);
  if (level.edition.is(1)) number = swapWithinEach(4, number);
  const std::string file =
      number >= 1 && number <= level.run.maxLevels ? partFile(level, number) : fallbackMap;
  // This must follow `partFile`, which fills in both numbers.
  if (level.edition.dusk())
    level.gui().createLevelProgressParts(level.run.levelParts, level.run.selectedPart);
  return file;
}

std::string chooseFile(Level& level) {
  if (level.run.bonusLevelEnabled != 0) return bonusFile(level);
  if (const int step = level.gui().tutorialLevel()) return tutorialFile(step);
  return campaignFile(level);
}

}  // namespace

uint32_t lookOfTileSet(std::string_view tileSet, Edition edition) {
  for (uint32_t look = look::meadow; look <= (edition.is(1) ? look::cave : look::swamp); ++look) {
    if (tileSet == fmt::format("TileMap_{}.png", look)) return look;
  }
  return edition.is(1) ? look::sky : look::iceCave;
}

uint32_t lookOf(const CCTMXTiledMap& map, Edition edition) {
  const CCTMXLayer* terrain = map.layerNamed("Items");
  return lookOfTileSet(
      CCTextureCache::sharedTextureCache()->getTexturePath(terrain ? terrain->texture() : nullptr), edition);
}

void forgetAMissingSideRoute(const Level& level, int number) {
  if (!key::alternativeLevel.asBool()) return;
  if (!level.edition.dusk() || !isShipped(levelFile(number, "-1"))) key::alternativeLevel.set(false);
}

void loadMap(Level& level) {
  const bool isDaily = level.run.dailyChallengeAvailable;
  const std::string file = isDaily ? "The daily run" : chooseFile(level);
  CCTMXTiledMap* map = isDaily ? assembleDailyRun(level) : CCTMXTiledMap::tiledMapWithTMXFile(file);
  if (!map->layerNamed("Items")) {
    logError("{} is missing or has no terrain; playing {} instead", file, fallbackMap);
    level.run.mapSizeSaved = 0;
    map = CCTMXTiledMap::tiledMapWithTMXFile(fallbackMap);
  }
  level.terrain.Level_1 = map;
  // Read after the fallback, so the look fits the map really in use. A daily run in edition 1
  // keeps the look it already has.
  if (!isDaily || !level.edition.is(1)) level.run.levelType = lookOf(*map, level.edition);
  if (level.run.levelType == look::water) level.hero.isSwimming = 1;
}

}  // namespace tib
