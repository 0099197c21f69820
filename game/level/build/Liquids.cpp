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

const WaterColours& coloursOf(const Site& site) {
  switch (site.look()) {
    case look::meadow: return site.edition.is(2) ? pond : lagoon;
    case look::snow: return meltWater;
    case look::desert: return oasis;
    case look::cave: return cavePool;
    case look::sky: return skyPool;
    case look::swamp: return site.dusk() ? lagoon : bog;
    default: return moat;
  }
}

int runLength(const Site& site, Gid gid, int dx, int dy, int longest) {
  int length = 0;
  while (length < longest && site.bridgeAt(dx * (length + 1), dy * (length + 1)) == gid) ++length;
  return length;
}

void placeWaterTile(const Site& site) {
  CCSpriteBatchNode& sheet = *site.level.batches.Wassersheet;
  CCSprite* water = CCSprite::spriteWithTexture(sheet.texture(), Rect(0, 0, 27, 27) * site.tf());
  water->Type = prop::liquid;
  place(sheet, water, site.level.layout.scaled(site.cell.x * 27.0 + 13.5, 486 - (site.cell.y * 27.0 + 13.5)),
        2);
  site.level.objects.animationArray.addObject(water);
}

/// `furtherCells` lie right of the site; `depth` is in tiles.
void paintWaterBody(const Site& site, int furtherCells, int depth, int64_t shadeZ) {
  const auto addBand = [&](const Fade& fade, double tilesDown, double tilesHigh, int64_t z) {
    CCLayerGradient* band = CCLayerGradient::layerWithColor(fade.from, fade.to, {0, 1});
    band->setContentSize(Size(furtherCells - 0.46, tilesHigh) * site.ts());
    site.level.objects.waterBackArray.addObject(place(site.level.layer, band, site.at(-0.26, -tilesDown), z));
  };

  const WaterColours& colours = coloursOf(site);
  if (depth > 2) {
    const int middle = depth / 3;
    addBand(colours.bottom, depth, depth - middle - 1, -3);
    addBand(colours.middle, middle + 1, middle, -3);
  } else {
    addBand(colours.middle, depth, 1, -3);
  }
  addBand(colours.top, 1, 1, -3);
  if (site.performance() < performance::strong) return;
  addBand(lowerShade, depth / 2.0 + 3, depth / 2.0 + 2, shadeZ);
  addBand(upperShade, 1, 1, shadeZ);
}

void placeWaterRegion(const Site& site) {
  const int64_t z = site.edition.is(2) || site.bridgeAt(0, -1) == bridge::waterfall ? -1 : 2;
  const int depth = runLength(site, bridge::waterBody, 0, 1, 100) + (site.dusk() ? 6 : 1);
  const int furtherCells = runLength(site, bridge::waterSurface, 1, 0, 500);
  if (furtherCells > 0) paintWaterBody(site, furtherCells, depth, z);

  gameWater* surface = gameWater::createWavesWithBounds(Rect(0, 0, furtherCells - 0.65, depth) * site.ts());
  if (!surface) return;
  surface->setDark(isOneOf(site.look(), look::cave, look::swamp));
  site.level.objects.waterArray.addObject(place(*site.terrain.Level_1, surface, site.at(0.5, 0), z));
}

}  // namespace

void placeWater(const Site& site) {
  if (site.bridge != bridge::waterSurface) return;
  if (site.edition.is(1)) return placeWaterTile(site);
  if (site.look() != look::water && site.bridgeAt(-1, 0) != bridge::waterSurface) placeWaterRegion(site);
}

void placeLava(const Site& site) {
  if (site.bridge != bridge::lavaSurface) return;
  const char* frame = site.edition.is(1) || site.dusk() ? "lava_surface_01a.png" : "lava_surface_01.png";
  CCSprite* lava =
      site.make(frame, prop::liquid, site.at(0.5, -0.75) + Point(0, site.dusk() ? 14 * site.tf() : 0));
  lava->setScaleX(1.025f);
  site.addProp(lava, 0);
}

}  // namespace tib
