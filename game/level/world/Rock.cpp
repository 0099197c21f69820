/*
 * A rock waits for the hero and is then driven by a `Plummet`, built anew each frame from its size
 * and the level. `stepPlummet` reports what happened: setting off and lifting off make at most a
 * sound, while a landing aligns the rock, crushes the blocks under its feet and sets off dust, a
 * flash and a shaking screen. Between frames `help` holds the state, and `animationVar` the time a
 * big rock has crept.
 */
#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/level/effects/Puffs.h"
#include "game/level/state/Level.h"
#include "game/level/world/Blocks.h"
#include "game/level/world/Plummet.h"
#include "game/level/world/Steps.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

/// `help` until the hero first comes near, and from then on.
constexpr int waiting = -300;
constexpr int aboutToFall = 175;

/// Lengths are points at tile size 27.
struct Bulk {
  double height;
  double alertDistance;
  // Multiplies the jolts of the screen, and is one less than the number of dust puffs.
  int force;
  float dustScale;
};

Bulk bulkOf(const CCSprite& rock) {
  if (rock.itemVar == rockSize::small) return {27, 80, 2, 1.25f};
  if (rock.itemVar == rockSize::big) return {135, 130, 5, 1.875f};
  return {54, 80, 3, 1.25f};
}

Plummet plummetOf(const World& world, const CCSprite& rock) {
  constexpr double feetDepth = 5.5;
  const bool isUnderWater = world.run.levelType == look::water;
  Plummet plummet = narrowPlummet(world, feetDepth, bulkOf(rock).height);
  plummet.settingOff = isUnderWater ? 0.75 : 2.75;
  plummet.falling = isUnderWater ? 0.75 : 1.5;
  plummet.liftingOff = !world.edition.dusk() ? 1 : isUnderWater ? 0.25 : 1.0 / 3;
  if (rock.itemVar != rockSize::big) return plummet;

  // The big one creeps for a while first, and `animationVar` counts that time.
  const auto foot = [&](double x) { return world.layout.scaled(x, -feetDepth); };
  // The feet are at most 27 points apart, one tile, so no column between the outer two is skipped.
  // The leftmost comes first because the top takes its x from it.
  plummet.feet = {foot(-49.5), foot(49.5), foot(27), foot(-27), foot(0)};
  plummet.top.x = plummet.feet[0].x;
  plummet.settingOff = 0;
  plummet.falling = rock.animationVar < 100 ? 0.12 : 1.5;
  return plummet;
}

// The scroll is taken off because the tile grid moves with the map. At an `iPadFactor` of 1, a
// rock 5 points above a row's edge is moved by -3 and ends 2 points above it.
void snapToTiles(const World& world, CCSprite& rock) {
  const double tiles = (rock.position().y - world.terrain.scroll().y) / world.ts();
  const double height = world.ts() * (tiles - std::trunc(tiles));
  const double drop = height <= 10 * world.layout.iPadFactor ? height : world.ts() - height;
  shiftBy(rock, {0, 2 * world.layout.iPadFactor - drop});
}

// Tiles that are neither stone nor item blocks are left alone, and so is a cell for which no block
// is found.
void crush(Level& level, Cell cell) {
  const Gid tile = level.terrain.itemLayer.at(cell);
  CCSprite* block = isStoneTile(tile) || isItemBlockTile(tile) ? findBlock(level, cell, tile) : nullptr;
  if (block) tile == gid::vanishingBlock ? vanishBlock(level, *block, cell) : smashBlock(level, *block, cell);
}

void raiseDust(const World& world, const CCSprite& rock, const Bulk& bulk) {
  constexpr double seconds = 1.45;
  const double width = rock.contentSize().width;
  for (int i = 0; i <= bulk.force; ++i) {
    // The puffs are spread evenly from edge to edge: a width of 54 and a force of 2 give -27, 0
    // and 27. Each lies up to 10 `tf` below the rock's position.
    const Point spread(width * i / bulk.force - width / 2,
                       randomBelow(truncated(10 * world.tf())) - 10.0 * world.tf());
    CCSprite* dust = place(*world.terrain.Level_1, puffSprite(world),
                           rock.position() + spread - world.terrain.scroll(), 5);
    dust->setScale(bulk.dustScale);
    dust->runAction(
        sequence(spawn(moveBy(seconds, {0, -5 * world.tf()}), rotateBy(seconds, -150), fadeTo(seconds, 0)),
                 removeSelf()));
  }
}

void flash(const World& world) {
  const LevelLayout& layout = world.layout;
  // Larger than the screen and begun to the left of and below it, so that its edges stay out of
  // sight while the layer it lies on is shaken.
  CCLayerColor* light = CCLayerColor::layerWithColor({255, 255, 255, 0}, 2.35f * layout.ScreenWidth,
                                                     2.35f * layout.ScreenHeight);
  place(world.layer, light, layout.scaled(-150, -150), 22);
  light->runAction(sequence(fadeTo(0.08, 20), fadeTo(0.08, 0), removeSelf()));
}

// The rock runs the steps, because a death stops the layer's actions and would leave it displaced.
void shakeScreen(World& world, CCSprite& rock, int force) {
  // The jolts add up to zero on both axes, so the layer ends where it began. A change to one needs
  // a change to another. The last moves nothing and only clears `stampEffect`.
  constexpr Point jolts[] = {{-1, -2}, {2, 3}, {1, -3}, {-2, 2}, {1, -1}, {-1, 1}, {0, 0}};
  std::vector<CCFiniteTimeAction*> steps;
  for (const Point jolt : jolts) {
    if (!steps.empty()) steps.push_back(delay(0.05));
    steps.push_back(call([&world, offset = jolt * force * world.tf()] {
      shiftBy(world.layer, offset);
      world.view.stampEffect = offset != Point();
    }));
  }
  rock.runAction(sequenceOf(steps));
}

}  // namespace

void stepRock(Level& level, CCSprite& rock) {
  const Bulk bulk = bulkOf(rock);
  // Kept for `crush`, because the step and `snapToTiles` both move the rock before the cells under
  // its feet are looked up.
  const Point before = rock.position();
  if (rock.help == waiting) {
    // The difference has a sign, so a rock that is already to the left of the hero is set off too.
    if (before.x - level.hero.position().x < bulk.alertDistance * level.tf()) rock.help = aboutToFall;
    return;
  }

  // Counted before the plummet is built: the frame that brings it to 100 already falls at 1.5
  // instead of 0.12.
  if (rock.help == plummeting && rock.itemVar == rockSize::big) ++rock.animationVar;
  const Plummet plummet = plummetOf(level, rock);
  const PlummetEvent event = stepPlummet(level, rock, plummet);
  if (event == PlummetEvent::setsOff) playEffect("stoneDown.caf");
  if (event == PlummetEvent::liftsOff && level.edition.dusk()) playEffect("stoneUp.caf");
  if (event != PlummetEvent::lands) return;

  snapToTiles(level, rock);
  for (const Point foot : plummet.feet) crush(level, probeCell(level, before + foot));
  raiseDust(level, rock, bulk);
  flash(level);
  playEffect("stoneGround.caf");
  shakeScreen(level, rock, bulk.force);
}

}  // namespace tib
