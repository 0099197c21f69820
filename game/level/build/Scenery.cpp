/*
 * Dresses the visited cell with things to look at and a few to touch: swaying planks, candles,
 * plants, fences, ice and portals. Each step tests the cell's gids, edition and look for itself
 * and returns early when they don't fit, so the steps share nothing but the site. New sprites go
 * into the level list that suits them and onto a node that draws them.
 */
#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayer.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/common/Performance.h"
#include "game/level/build/Steps.h"
#include "game/level/objects/gameDecoration.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

CCActionInterval* slowSkewTo(float degrees) {
  // A draw of 50 gives 1.5 seconds. Each call draws anew, so planks fall out of step with one
  // another.
  return easeInOut(skewTo(1 + randomBelow(100) / 100.0, degrees, 0), 2);
}

void placeCandles(const Site& site) {
  // flowerA is also a plant mark, so outside editions 1 and 2 a castle cell can get these flames
  // and a plant.
  if (site.info == mark::flowerA && site.look() == look::castle && !site.edition.is(2)) {
    for (const Point flame : {site.at(-0.32, 1.93), site.at(1.32, 1.93), site.at(0.5, 2.3)}) {
      site.addProp(site.make("FD3_Lvl07_CandleFlame_Frames01.png", prop::candle, flame), 0);
    }
  }
  if (site.info == mark::candle && site.edition.is(2)) {
    site.addProp(site.make("Candle_1.png", prop::candle, site.at(0.58, 0.91)), 0);
  }
}

/// 1 for the left end of a run of equal marks, 2 for its middle and 3 for its right end.
int pieceOfRun(const Site& site) {
  // A lone mark counts as a left end; a run of two gives 1 and 3, without a middle.
  if (site.infoAt(-1, 0) != site.info) return 1;
  return site.infoAt(1, 0) == site.info ? 2 : 3;
}

void turnPortalToItsWall(const Site& site, CCSprite& portal) {
  const bool second = site.edition.is(2);
  const auto turn = [&](float degrees, Point tiles) {
    portal.setRotation(degrees);
    shiftBy(portal, tiles * site.ts());
  };
  // The first walled side wins, in the order right, left, above, below. In a corner the later
  // sides are ignored, and without a wall the portal stays as it was placed.
  if (site.isWalled(1, 0)) {
    turn(180, second ? Point(-0.8, 0.5) : Point());
    // A half turn and a vertical flip together make a sideways mirror image, so the picture stays
    // upright.
    if (site.dusk()) portal.setScaleY(-portal.scaleY());
  } else if (site.isWalled(-1, 0)) {
    turn(0, second ? Point(0.8, 0.5) : Point());
  } else if (site.isWalled(0, -1)) {
    turn(90, {0, second ? -0.4 : -0.6});
  } else if (site.isWalled(0, 1)) {
    turn(-90, {0, second ? 1 : -0.5});
  }
}

}  // namespace

void swayPlank(const Site& site) {
  if (site.bridge == 0 || std::ranges::count(bridge::swayingPlanks, site.bridge) == 0) return;
  if (!site.edition.is(1) || !isOneOf(site.look(), look::meadow, look::snow, look::cave)) return;
  CCSprite* plank = site.terrain.bridgeLayer.tileAt(site.cell);
  if (!plank) return;
  // Only the first swing starts from -3; after that the plank goes between 6 and -6.
  plank->setSkewX(-3);
  CCActionInterval* there = slowSkewTo(6);
  CCActionInterval* back = slowSkewTo(-6);
  plank->runAction(forever(sequence(there, back)));
}

void placeTerrainCandle(const Site& site) {
  if (site.item != gid::candle || !site.edition.is(1) || site.look() != look::castle) return;
  CCSprite* candle =
      CCSprite::spriteWithTexture(site.level.batches.Candlesheet->texture(), Rect(0, 0, 27, 81) * site.tf());
  candle->Type = prop::candle;
  // Column 2, row 3 gives x = 2 * 27 + 13.5 = 67.5 and y = 485 - (2 * 27 + 13) = 418, before
  // scaling.
  candle->setPosition(
      site.level.layout.scaled(site.cell.x * 27.0 + 13.5, 485 - ((site.cell.y - 1) * 27.0 + 13)));
  site.addProp(candle, 1);
  // The sprite replaces the tile, which would otherwise still be drawn in the same cell.
  site.terrain.itemLayer.set(site.cell, 0);
}

void placeDecoration(const Site& site) {
  if (site.info == 0 || !isOneOf(site.performance(), 3, 4)) return;
  // Runs before the plant tests, whose early return would leave out the candles in edition 1.
  placeCandles(site);

  const bool isPlant = (site.info >= mark::shrubA && site.info <= mark::shrubC) ||
                       (site.info >= mark::flowerA && site.info <= mark::flowerC);
  if (!isPlant || site.edition.is(1) ||
      (site.performance() == performance::strong && site.terrain.TowerLevel))
    return;
  gameDecoration* plant = gameDecoration::createGameDecoration(site.info, site.look(), site.item);
  site.level.objects.BushArray.addObject(
      place(*site.terrain.Level_1, plant, site.at(0.5, -1) - Point(0, 1), -2));
}

void placeFence(const Site& site) {
  if (site.info != mark::fence) return;
  // The letter ends the frame name: the middle of a desert fence in dusk is "Fence-2B.png", and
  // "Fence-2.png" outside dusk.
  const char* style = !site.dusk()                  ? ""
                      : site.look() == look::desert ? "B"
                      : site.look() == look::castle ? "C"
                                                    : "A";
  CCSprite* fence =
      site.make(fmt::format("Fence-{}{}.png", pieceOfRun(site), style), platform::fence, site.at(-0.5, -0.5));
  // The fence joins the platforms in movingArray, and this value marks it as scenery among them.
  fence->help = platform::sceneryOnly;
  if (!site.dusk()) fence->setScale(1.05f);
  if (site.dusk() && site.look() == look::castle) shiftBy(*fence, {0, -0.5 * site.tf()});
  site.level.objects.movingArray.addObject(fence);
  site.level.layer.addChild(fence, site.dusk() ? 0 : 5);
}

void placeIce(const Site& site) {
  if (site.info != mark::ice) return;
  const bool isFrozen = site.dusk() || site.edition.is(2) || isOneOf(site.look(), look::snow, look::iceCave);
  const std::string name =
      fmt::format("{}_0{}", isFrozen ? "Ice" : "DrippingPlant_Puddle_tile", pieceOfRun(site));
  // Puddles get the ice type as well; only the picture differs.
  CCSprite* ice = site.make(site.edition.picture(name), prop::ice, site.centre());
  ice->setScaleX(1.05f);
  site.addProp(ice, 3);
}

void placePortal(const Site& site) {
  const bool isRed = isOneOf(site.info, mark::redPortal1, mark::redPortal2);
  if ((!isRed && !isOneOf(site.info, mark::bluePortal1, mark::bluePortal2)) || site.edition.is(1)) return;

  CCSprite* portal = frameSprite(isRed ? "Portal_Red_0001.png" : "Portal_Blue_0001.png");
  // Number and colour are kept apart: the second red portal has help 2 and goldtopf 1, the first
  // blue one help 1 and goldtopf 0.
  portal->help = isOneOf(site.info, mark::redPortal1, mark::bluePortal1) ? 1 : 2;
  portal->goldtopf = isRed ? 1 : 0;
  portal->animationVar = 1;
  if (site.dusk()) {
    portal->setScale(0.86f);
    portal->setAnchorPoint({0.65, 0.5});
  }
  place(site.level.layer, portal, site.at(-0.5, site.edition.is(2) ? -0.5 : 0.25), 1);
  // Has to follow the placing, because the turn shifts the portal from the position it already
  // has.
  turnPortalToItsWall(site, *portal);
  if (!site.edition.is(2)) portal->setScaleX(-1);
  site.level.objects.portalArray.addObject(portal);
}

}  // namespace tib
