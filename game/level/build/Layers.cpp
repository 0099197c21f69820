/*
 * Readies the tile layers of a level and then adjusts single tiles. prepareLayers measures the
 * map, adds the sprite batches, finds the named layers and sets their drawing order, and finally
 * applies the Duskvale look, the bonus layer and the daily scenery, which need those layers. The
 * other functions with a Site work on one cell, comparing the gids it carries with the layers in
 * Terrain. "Info" holds marks and stays hidden, while "Items" holds the terrain that is seen.
 */
#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/textures/CCTextureCache.h"
#include "engine/world/tilemap/CCTMXLayer.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/gui/gameGUI.h"
#include "game/level/build/Steps.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

/// From this many earlier starts on, a level gets the help of its "Bonus" layer.
constexpr int triesBeforeHelp = 3;
// Counted in rows: a map of 36 rows is a tower outside Duskvale.
constexpr int tallestPlainLevel = 35;

/// What the "Bonus" layer writes into "Info"; everything else in it is terrain.
constexpr Gid bonusMarks[] = {
    mark::pineCone,  mark::coin,          mark::pot,         mark::specialBeetle, mark::beetle,
    mark::blueSnail, mark::redSnail,      mark::stingBeetle, mark::wasp,          mark::treeBeetle,
    mark::fireball,  mark::pathPlatformA, mark::pathA,       mark::crossingA,     mark::fallingPlatform};

/// Slopes and walls that only collide where a back layer draws the ground.
constexpr Gid hiddenOverBackScenery[] = {28, 29, 44, 46, 47, 64, 65, 82, 83, 100, 101, 118, 119};

CCSpriteBatchNode* addBatch(Terrain& terrain, std::string_view file, int64_t z) {
  CCSpriteBatchNode* batch = CCSpriteBatchNode::batchNodeWithFile(file);
  terrain.Level_1->addChild(batch, z);
  return batch;
}

TileLayer fetchLayer(Terrain& terrain, std::string_view name, int64_t z) {
  CCTMXLayer* layer = terrain.Level_1->layerNamed(name);
  // A map need not have every layer. The empty TileLayer has no node, and useTileSet tests for
  // that.
  if (!layer) return {};
  if (layer->texture()) layer->texture()->setAntiAliasTexParameters();
  terrain.Level_1->reorderChild(layer, z);
  return {layer};
}

void fetchBonusLayer(Terrain& terrain) {
  terrain.BonusLayer = {terrain.Level_1->layerNamed("Bonus")};
  setVisible({terrain.BonusLayer.node}, false);
}

void useTileSet(uint32_t look, std::initializer_list<TileLayer> layers) {
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fmt::format("TileMap_{}.png", look));
  // If the picture cannot be loaded, the layers keep the texture they have. Otherwise the texture
  // alone is swapped and the gids stay, so the tile pictures have to share one arrangement.
  if (!texture) return;
  texture->setAntiAliasTexParameters();
  for (const TileLayer& layer : layers) {
    if (layer.node) layer.node->setTexture(texture);
  }
}

/// Counts this start, and answers whether the player has failed often enough to be helped.
bool countTry(Level& level) {
  // Edition 2 and tutorials neither count a start nor get help.
  if (level.edition.is(2) || level.gui().tutorialLevel() != 0) return false;
  const int index = level.gui().iLevel() - 1;
  // The cap leaves room for the + 1 below, which would otherwise overflow at the largest int.
  const int tries = std::min(key::levelTries.intAt(index), INT32_MAX - 1);
  key::levelTries.setAt(index, std::to_string(tries + 1));
  // Compares the count from before this start: the starts that find 0, 1 or 2 get no help, and the
  // one that finds 3 does.
  return tries >= triesBeforeHelp;
}

void readColourSwitches(Level& level) {
  // Outside Duskvale the switches are all on, whatever was saved.
  std::ranges::transform(key::specialTiles, level.objects.specialTile.begin(),
                         [&](SaveKey key) { return key.asBool() || !level.edition.dusk(); });
}

void addHaze(Level& level, ccColor4B colour, int64_t z) {
  const LevelLayout& layout = level.layout;
  level.layer.addChild(
      CCLayerColor::layerWithColor(colour, 1.5f * layout.ScreenWidth, 1.5f * layout.ScreenHeight), z);
}

// Changes backdrop sprites and layers that must exist by now, as the pointers are used without a
// test. The shifts add up: level 3 in the meadow look is raised by 60 and lowered by 60, so its
// far backdrop ends where it began.
void adjustDuskvaleLook(Level& level) {
  const Terrain& terrain = level.terrain;
  const Backdrop& backdrop = level.backdrop;
  const auto raise = [&](CCSprite* sprite, double points) {
    shiftBy(*sprite, level.layout.scaled(0, points));
  };
  const auto retile = [&](uint32_t look) {
    useTileSet(look, {terrain.itemLayer, terrain.Back1Layer, terrain.Back2Layer, terrain.Back3Layer});
  };
  const int number = level.run.mLevelGlobal;

  if (level.run.levelType == look::meadow) {
    backdrop.BG_1->setScaleY(backdrop.BG_1->scaleY() * 1.85f);
    raise(backdrop.BG_1, 60);
  }
  if (number == firstTutorialLevel + 1) retile(look::meadow);
  // The special look is for the ordinary form of these two levels, not for their bonus or
  // alternative form.
  if (isOneOf(number, 3, 12) && level.run.bonusLevelEnabled == 0 && !key::alternativeLevel.asBool()) {
    constexpr ccColor4B green{0, 255, 168, 71};
    raise(backdrop.BG_1, number == 3 ? -60 : -40);
    raise(backdrop.BG_2a, -120);
    raise(backdrop.BG_2b, -120);
    // The two hazes lie at different depths, so what is drawn between them is covered by one and
    // what is behind them by both.
    addHaze(level, number == 3 ? ccColor4B{162, 104, 97, 63} : green, -9);
    addHaze(level, number == 3 ? ccColor4B{219, 76, 58, 76} : green, -11);
    retile(number == 3 ? look::castle : look::swamp);
  }
  if (number == 55) {
    raise(backdrop.BG_1, -20);
    backdrop.BG_1->setScaleX(backdrop.BG_1->scaleX() * 1.1f);
    backdrop.BG_1->setScaleY(backdrop.BG_1->scaleY() * 1.1f);
    setVisible({backdrop.BG_2a, backdrop.BG_2b}, false);
  }
}

// Copies the bonus layer over the level for good. A mark goes to "Info" and clears the terrain in
// its cell, terrain goes to "Items" and leaves "Info" alone, and the erase mark clears both. Empty
// cells change nothing.
void mergeBonusLayer(const Terrain& terrain) {
  for (int x = 0; x < terrain.columns; ++x) {
    for (int y = terrain.rows - 1; y >= 0; --y) {
      const Cell cell{x, y};
      const Gid gid = terrain.BonusLayer.at(cell);
      if (gid == 0) continue;
      const bool isMark = std::ranges::count(bonusMarks, gid) != 0;
      if (!isBonusTerrain(gid)) terrain.dekoLayer.set(cell, isMark ? gid : 0);
      terrain.itemLayer.set(cell, isBonusTerrain(gid) ? gid : 0);
    }
  }
}

// The parts of a daily run hold one scenery layer for each look, and are drawn in whichever look was chosen.
void dressDailyRun(Level& level) {
  Terrain& terrain = level.terrain;
  const uint32_t chosen = level.run.levelType;
  for (const uint32_t look : {look::meadow, look::snow, look::desert, look::castle, look::cave, look::sky}) {
    setVisible({terrain.Level_1->layerNamed(fmt::format("TileMap_{}", look))}, look == chosen);
  }
  // Fetched before the tile set is swapped, so that the chosen scenery is among the layers that
  // get the new texture.
  terrain.dailyChallengeDekoLayer = fetchLayer(terrain, fmt::format("TileMap_{}", chosen), 0);
  useTileSet(chosen,
             {terrain.itemLayer, terrain.Back1Layer, terrain.Back2Layer, terrain.Back3Layer,
              terrain.bridgeLayer, terrain.dekoLayer, terrain.BonusLayer, terrain.dailyChallengeDekoLayer});
}

void tint(CCSprite* tile, uint8_t grey) {
  // A cell without a tile has no sprite to colour.
  if (tile) tile->setColor({grey, grey, grey});
}

}  // namespace

// Does not sort out 0, so mergeBonusLayer skips empty cells before it asks.
bool isBonusTerrain(Gid gid) { return gid != mark::erase && std::ranges::count(bonusMarks, gid) == 0; }

void prepareLayers(Site& site) {
  Level& level = site.level;
  Terrain& terrain = level.terrain;
  Batches& batches = level.batches;
  terrain.tileSize = level.ts();
  terrain.columns = truncated(terrain.Level_1->mapSize().width);
  terrain.rows = truncated(terrain.Level_1->mapSize().height);
  // Column and row limits, not sizes: a map of 200 by 20 gives 199 and 18.
  terrain.Breite = static_cast<float>(terrain.columns - 1);
  terrain.Height = static_cast<float>(terrain.rows - 2);
  terrain.TowerLevel = !site.dusk() && terrain.rows > tallestPlainLevel;
  terrain.useSolidTilesOf(site.edition);

  batches.waterBatch = addBatch(terrain, "bubble.png", 1);
  terrain.Level_1->setAnchorPoint({0, 0});
  // The map is set one tile to the left of its scroll, and resumeAtFlag takes the same tile off
  // the hero's saved place.
  place(level.layer, terrain.Level_1.get(), terrain.scroll() - Point(level.ts(), 0), 1);
  batches.assetsBatch = addBatch(terrain, "FD3_Assets.png", 3);
  batches.assetsBatchT = addBatch(terrain, "FD3_AssetsT.png", 3);
  if (site.dusk())
    level.view.kameraOben = (terrain.Height + 1.9f) * level.ts() + level.layout.ScreenHeight / 2;

  fetchBonusLayer(terrain);
  // This also writes the raised count to the saved data, so calling prepareLayers twice for one
  // start would count it twice.
  site.BonusLayerEnabled = countTry(level);
  readColourSwitches(level);
  if (site.edition.is(1)) {
    batches.Wassersheet = addBatch(terrain, "Water.png", 0);
    batches.Candlesheet = addBatch(terrain, "Candle.png", 0);
  }
  // The order from back to front is -3 to -1 for the back layers, 0 for bridges and 2 for the
  // terrain. Enemies added at z 0 rely on this to be covered by the ground.
  terrain.Back1Layer = fetchLayer(terrain, "BackCol1", -1);
  terrain.Back2Layer = fetchLayer(terrain, "BackCol2", -2);
  terrain.Back3Layer = fetchLayer(terrain, "BackCol3", -3);
  terrain.dekoLayer = fetchLayer(terrain, "Info", 0);
  terrain.bridgeLayer = fetchLayer(terrain, "Waterbridge", 0);
  terrain.itemLayer = fetchLayer(terrain, "Items", 2);
  setVisible({terrain.dekoLayer.node}, false);

  if (site.dusk()) adjustDuskvaleLook(level);
  // Must follow the fetching of "Info" and "Items", as it writes into both.
  if (site.BonusLayerEnabled) mergeBonusLayer(terrain);
  if (level.run.dailyChallengeAvailable) dressDailyRun(level);
}

void fadeInDailyTiles(const Site& site) {
  const Run& run = site.level.run;
  const bool isOnFirstScreen = site.cell.x < (site.level.layout.iPhoneX ? 28 : 22);
  // Tiles past the first screen take part only if the animation of the end is on as well.
  if (!run.dailyChallengeAnimation || (!isOnFirstScreen && !run.dailyChallengeAnimationEnd)) return;

  const Terrain& terrain = site.terrain;
  for (const TileLayer& layer : {terrain.itemLayer, terrain.dekoLayer, terrain.bridgeLayer,
                                 terrain.Back1Layer, terrain.dailyChallengeDekoLayer}) {
    CCSprite* tile = layer.tileAt(site.cell);
    if (!tile) continue;
    if (isOnFirstScreen) {
      tile->setOpacity(0);
      // Columns appear from left to right: column 10 starts between 1.95 and 2.175 seconds.
      const double start = site.cell.x * 0.02 + randomBelow(10) / 40.0 + 1.75;
      tile->runAction(sequence(delay(start), fadeIn(0.05)));
    } else {
      // Later tiles are not started here. They are left partly transparent, marked and collected
      // in an array.
      tile->setOpacity(100);
      tile->animationVar = 1;
      site.level.objects.dailyChallengeTilesArray.addObject(tile);
    }
  }
}

void varyGroundTop(const Site& site) {
  // Of 100 draws, 21 to 99 replace the tile, so about a fifth of the ornate tops remain.
  if (site.dusk() && site.item == gid::ornateTop && randomBelow(100) >= 21) {
    site.terrain.itemLayer.set(site.cell, gid::plainTop);
  }
}

void hideTilesOverBackScenery(const Site& site) {
  const Terrain& terrain = site.terrain;
  if (site.item == 0 || std::ranges::count(hiddenOverBackScenery, site.item) == 0) return;
  if (terrain.Back1Layer.at(site.cell) || terrain.Back2Layer.at(site.cell) ||
      terrain.Back3Layer.at(site.cell)) {
    // The sprite is hidden but the gid stays in the layer, so the tile still collides.
    setVisible({terrain.itemLayer.tileAt(site.cell)}, false);
  }
}

void overlayBonusMark(Site& site) {
  const Gid gid = site.BonusLayerEnabled ? site.terrain.BonusLayer.at(site.cell) : 0;
  if (gid == 0) return;
  // The site and the layer are given the same value, so code that reads either one sees the same
  // mark. An erase mark becomes 0 in both.
  site.info = gid == mark::erase ? 0 : gid;
  site.terrain.dekoLayer.set(site.cell, site.info);
}

void clearUnusedTiles(const Site& site) {
  if (site.level.run.isPlainVariant()) return;
  const TileLayer& items = site.terrain.itemLayer;
  if (isOneOf(site.item, gid::variantMarkA, gid::variantMarkB)) items.set(site.cell, 0);
  if (site.item == gid::lastLateLedge && site.edition.is(1)) items.set(site.cell, 0);
  // Hidden and not cleared, unlike the tiles above, so its gid can still be read from the layer.
  if (site.item == gid::duskHint) setVisible({items.tileAt(site.cell)}, false);
}

// Ground that is drawn in this layer cannot be stood on, and is darkened to say so.
void tintBridge(const Site& site) {
  // Edition 1 is left as it is, and so are empty cells, ledges and deadly tiles. A lower grey is
  // darker: 120 of 255 leaves about 47 percent of the brightness, and 150 about 59.
  if (site.edition.is(1) || isOneOf(site.bridge, 0, gid::ledge, bridge::deadly)) return;
  const TileLayer& layer = site.terrain.bridgeLayer;
  if (site.edition.is(2)) {
    if (isOneOf(site.bridge, 20, 21, 22, 23, 39)) tint(layer.tileAt(site.cell), 150);
  } else if (isOneOf(site.bridge, 26, 27, 45)) {
    tint(layer.tileAt(site.cell), 120);
  } else if (!site.dusk()) {
    tint(layer.tileAt(site.cell), 140);
  }
}

void varyFill(const Site& site) {
  const auto vary = [&](const TileLayer& layer, Gid gid) {
    // Draws of 0 to 9 go on, so about one fill tile in ten changes, and the second draw splits
    // those evenly between the two variants.
    if (gid != gid::fill || randomBelow(100) > 9) return;
    layer.set(site.cell, randomBelow(100) <= 49 ? gid::fillVariantA : gid::fillVariantB);
  };
  vary(site.terrain.itemLayer, site.item);
  vary(site.terrain.bridgeLayer, site.bridge);
}

}  // namespace tib
