/*
 * Lays the water and lava of a level, one cell at a time. placeWater and placeLava compare the
 * cell's bridge gid with their own and leave other cells alone. In edition 1 a water cell becomes
 * one sprite in the water sheet; in the others the first cell of a run measures the whole body,
 * then lays colour bands on the level's layer and a waving surface on the map. Measuring,
 * colouring and positioning take plain values instead of a Site, so they also work without a
 * level.
 */
#include "game/level/build/Liquids.h"

#include <optional>

#include "engine/core/nodes/CCLayerGradient.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/common/Performance.h"
#include "game/level/build/Steps.h"
#include "game/level/objects/gameWater.h"

namespace tib {
namespace {

/// From the lower edge to the upper.
struct Fade {
  ccColor4B from;
  ccColor4B to;
};

struct WaterColours {
  Fade bottom;
  Fade middle;
  Fade top;
};

// Neighbouring bands share the colour at their seam, so the body fades without a step. Palettes
// written out in full may jump there: lagoon goes from red 52 to red 27 between bottom and middle.
constexpr WaterColours evenly(ccColor4B deepest, ccColor4B deep, ccColor4B shallow, ccColor4B surface) {
  return {{deepest, deep}, {deep, shallow}, {shallow, surface}};
}

constexpr WaterColours lagoon{{{52, 79, 208, 60}, {52, 137, 182, 160}},
                              {{27, 137, 182, 160}, {32, 169, 169, 200}},
                              {{32, 169, 169, 200}, {13, 208, 233, 0}}};
constexpr WaterColours pond{{{52, 79, 208, 220}, {52, 137, 182, 190}},
                            {{27, 137, 182, 190}, {32, 169, 169, 150}},
                            {{32, 169, 169, 150}, {}}};
constexpr WaterColours moat{{{44, 67, 176, 220}, {44, 116, 154, 190}},
                            {{23, 116, 154, 190}, {27, 143, 143, 150}},
                            {{27, 143, 143, 150}, {}}};
constexpr WaterColours meltWater =
    evenly({71, 80, 140, 70}, {83, 92, 176, 160}, {97, 106, 215, 190}, {85, 131, 227, 0});
constexpr WaterColours oasis =
    evenly({44, 137, 200, 60}, {54, 157, 247, 160}, {65, 167, 255, 200}, {65, 188, 250, 0});
constexpr WaterColours cavePool = evenly({22, 102, 130, 220}, {28, 115, 160, 190}, {35, 121, 165, 150}, {});
constexpr WaterColours skyPool =
    evenly({44, 147, 195, 40}, {54, 167, 242, 140}, {65, 177, 250, 180}, {65, 198, 245, 0});
constexpr WaterColours bog =
    evenly({19, 90, 70, 70}, {24, 111, 79, 160}, {29, 114, 84, 210}, {30, 109, 86, 0});

constexpr Fade lowerShade{{90, 90, 90, 70}, {45, 45, 45, 25}};
constexpr Fade upperShade{{45, 45, 45, 25}, {}};

// Looks without a case of their own get the moat. The reference points to a constant, so a caller
// may keep it.
const WaterColours& coloursOf(Edition edition, uint32_t look) {
  switch (look) {
    case look::meadow: return edition.is(2) ? pond : lagoon;
    case look::snow: return meltWater;
    case look::desert: return oasis;
    case look::cave: return cavePool;
    case look::sky: return skyPool;
    case look::swamp: return edition.dusk() ? lagoon : bog;
    default: return moat;
  }
}

// Counts the cells beyond the given one, which is itself neither tested nor counted. With equal
// cells in columns 4 to 7, a start at 4 and dx = 1 give 3. `longest` bounds the walk.
int runLength(const TileLayer& bridges, Cell cell, Gid gid, int dx, int dy, int longest) {
  int length = 0;
  while (length < longest && bridges.at(cell.offset(dx * (length + 1), dy * (length + 1))) == gid) ++length;
  return length;
}

void placeWaterTile(const Site& site) {
  CCSpriteBatchNode& sheet = *site.level.batches.Wassersheet;
  // A batch node draws its children from one texture, so the sprite must be cut from the sheet's
  // own.
  CCSprite* water = CCSprite::spriteWithTexture(sheet.texture(), waterTileRect(site.tf()));
  water->Type = prop::liquid;
  place(sheet, water, waterTilePosition(site.cell, site.tf()), 2);
  site.level.objects.animationArray.addObject(water);
}

void placeWaterRegion(const Site& site, const WaterRegion& region) {
  // A run of one cell has no further cells, and its bands would be 0 - 0.46 tiles wide, so it gets
  // none.
  if (region.furtherCells > 0) {
    for (const WaterBand& band : waterBands(region, site.edition, site.look(), site.performance(), site.ts()))
      site.level.objects.waterBackArray.addObject(
          place(site.level.layer, band.layer.get(), site.at(band.at.x, band.at.y), band.z));
  }
  gameWater* surface = waterSurface(region, site.look(), site.ts(), WaterSetting::current());
  if (!surface) return;
  site.level.objects.waterArray.addObject(
      place(*site.terrain.Level_1, surface, site.at(waterSurfaceAt.x, waterSurfaceAt.y), region.z));
}

}  // namespace

std::optional<WaterRegion> waterRegionAt(const TileLayer& bridges, Cell cell, Edition edition,
                                         uint32_t look) {
  // Only a cell without surface to its left begins a region; otherwise each cell of a run would
  // lay the body again.
  if (edition.is(1) || look == look::water || bridges.at(cell) != bridge::waterSurface ||
      bridges.at(cell.left()) == bridge::waterSurface)
    return std::nullopt;
  WaterRegion region;
  region.z = edition.is(2) || bridges.at(cell.above()) == bridge::waterfall ? -1 : 2;
  // Only the first column is measured, and its depth holds for the whole run. Four body cells
  // below the surface give 5, or 10 at dusk, where the body reaches five tiles further down.
  region.depth = runLength(bridges, cell, bridge::waterBody, 0, 1, 100) + (edition.dusk() ? 6 : 1);
  region.furtherCells = runLength(bridges, cell, bridge::waterSurface, 1, 0, 500);
  return region;
}

std::vector<WaterBand> waterBands(const WaterRegion& region, Edition edition, uint32_t look, int performance,
                                  float ts) {
  std::vector<WaterBand> bands;
  // A band hangs by its lower edge: it starts `tilesDown` below the top of the region and reaches
  // up by `tilesHigh`.
  const auto addBand = [&](const Fade& fade, double tilesDown, double tilesHigh, int64_t z) {
    CCLayerGradient* band = CCLayerGradient::layerWithColor(fade.from, fade.to, {0, 1});
    band->setContentSize(Size(region.furtherCells - 0.46, tilesHigh) * ts);
    bands.push_back({band, Point(-0.26, -tilesDown), z});
  };

  const WaterColours& colours = coloursOf(edition, look);
  const int depth = region.depth;
  // The bands must meet without gaps. At depth 5 `middle` is 1, so the bottom band covers 5 to 2
  // tiles down, the middle one 2 to 1 and the top one the last tile. From depth 3 on the division
  // gives at least 1, so no band is empty.
  if (depth > 2) {
    const int middle = depth / 3;
    addBand(colours.bottom, depth, depth - middle - 1, -3);
    addBand(colours.middle, middle + 1, middle, -3);
  } else {
    addBand(colours.middle, depth, 1, -3);
  }
  addBand(colours.top, 1, 1, -3);
  if (performance < performance::strong) return bands;
  // The shade ends one tile down, where the upper shade takes over: at depth 5 it starts 5.5 tiles
  // down and is 4.5 high. Both use the region's z, -1 or 2, and so lie over the colours at -3.
  addBand(lowerShade, depth / 2.0 + 3, depth / 2.0 + 2, region.z);
  addBand(upperShade, 1, 1, region.z);
  return bands;
}

gameWater* waterSurface(const WaterRegion& region, uint32_t look, float ts, const WaterSetting& setting) {
  gameWater* surface =
      gameWater::createWavesWithBounds(Rect(0, 0, region.furtherCells - 0.65, region.depth) * ts, setting);
  if (surface) surface->setDark(isOneOf(look, look::cave, look::swamp));
  return surface;
}

Rect waterTileRect(float tf) { return Rect(0, 0, 27, 27) * tf; }

Point waterTilePosition(Cell cell, float tf) {
  // Rows count downwards and points upwards, hence the subtraction. Cell (2, 3) gives (67.5,
  // 391.5) before scaling by `tf`.
  return Point(cell.x * 27.0 + 13.5, 486 - (cell.y * 27.0 + 13.5)) * tf;
}

CCSprite* lavaSurface(Edition edition) {
  CCSprite* lava =
      frameSprite(edition.is(1) || edition.dusk() ? "lava_surface_01a.png" : "lava_surface_01.png");
  lava->setScaleX(1.025f);
  return lava;
}

Point lavaSurfacePosition(Cell cell, int rows, Edition edition, float ts, float tf) {
  // The lower edge of a cell is at rows - y - 1, so the lava sits a quarter of a tile above it,
  // centred across the cell.
  return Point(cell.x + 0.5, rows - cell.y - 0.75) * ts + Point(0, edition.dusk() ? 14 * tf : 0);
}

void placeWater(const Site& site) {
  if (site.bridge != bridge::waterSurface) return;
  if (site.edition.is(1)) return placeWaterTile(site);
  if (const std::optional<WaterRegion> region =
          waterRegionAt(site.terrain.bridgeLayer, site.cell, site.edition, site.look()))
    placeWaterRegion(site, *region);
}

void placeLava(const Site& site) {
  if (site.bridge != bridge::lavaSurface) return;
  CCSprite* lava = lavaSurface(site.edition);
  lava->Type = prop::liquid;
  lava->setPosition(lavaSurfacePosition(site.cell, site.terrain.rows, site.edition, site.ts(), site.tf()));
  lava->setTag(site.tag);
  site.addProp(lava, 0);
}

}  // namespace tib
