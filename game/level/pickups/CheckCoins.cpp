/*
 * Runs the pickups for one frame: it moves those on a path, lets the magnet and gravity act on
 * loose ones, and hands what the hero touches to `collect`. The same pass brings vanished blocks
 * back, as they share the list. Positions are compared in map coordinates, which is why the hero's
 * box is shifted by the scroll. Movement goes on after a win or a death, while collecting stops.
 */
#include "game/level/pickups/CheckCoins.h"

#include <cmath>

#include "game/level/Tuning.h"
#include "game/level/objects/gamePlatform.h"
#include "game/level/pickups/Collect.h"
#include "game/level/rules/Hit.h"
#include "game/level/state/Level.h"
#include "platform/base/Numbers.h"

namespace tib {
namespace {

bool isPickup(const CCSprite& object) {
  return isOneOf(object.Type, prop::coin, prop::circlingCoin, prop::pineCone, prop::pot, prop::powerUp,
                 prop::gem);
}

// Opacity 0 marks a pickup still inside a block, which `releaseContents` has to bring out first.
bool canBeTaken(const World& world, const CCSprite& pickup) {
  if (pickup.opacity() == 0) return false;
  const bool isPrize = pickup.Type == prop::coin && pickup.goldtopf == prop::miniGamePrize;
  // A prize's rotation of 1 says that it has landed.
  return !isPrize || (pickup.rotation() == 1 && world.objects.miniGameTime > 0);
}

Rect heroBoxOnMap(const World& world) {
  const Point feet = world.hero.position() - world.terrain.scroll();
  return {feet - world.layout.scaled(12, 2), Size(24, 50) * world.tf()};
}

Rect boxOf(const World& world, const CCSprite& pickup) {
  const double reach = tuning::pickupReach * world.tf() * (pickup.Type == prop::coin ? 1 : 1.3);
  // Finds the middle of the picture whatever the anchor: an anchor at 0.5 adds nothing, one at 0
  // adds half a tile.
  const Point middle = pickup.position() + Point(0, (0.5 - pickup.anchorPoint().y) * world.ts());
  return {middle - Point(reach, reach), Size(2, 2) * reach};
}

void pullTowards(const World& world, CCSprite& coin, Point hero) {
  const Point way = hero - coin.position();
  const double distance = std::hypot(way.x, way.y);
  // The test for a distance above 0 also guards the division, as a coin exactly on the hero has no
  // direction.
  if (distance > 0 && distance < tuning::magnetReach * world.tf())
    shiftBy(coin, way / distance * tuning::magnetSpeed * world.tf());
}

// Only where there is ground to catch it.
void sinkToGround(const World& world, CCSprite& coin) {
  const Terrain& terrain = world.terrain;
  Cell ground = terrain.cellAt(coin.position() + terrain.scroll());
  while (ground.y < terrain.rows && !terrain.isSolid(ground)) ground = ground.below();
  if (ground.y >= terrain.rows) return;
  const double height = coin.position().y - terrain.centreOf(ground.above()).y;
  shiftBy(coin, {0, -std::clamp(height, 0.0, tuning::sinkSpeed * world.tf())});
}

void applyAttraction(const World& world, CCSprite& pickup, Point hero) {
  const bool isLoose = isOneOf(pickup.Type, prop::coin, prop::pineCone) && !pickup.aufPfad &&
                       pickup.goldtopf != prop::miniGamePrize;
  if (!isLoose) return;
  if (world.hero.powers.magnetTime > 0) pullTowards(world, pickup, hero);
  if (world.hero.powers.gravityTime > 0) sinkToGround(world, pickup);
}

// `goldtopf` counts down from the hit. The block fades in at the end, and waits for the hero to leave its
// cell.
void restoreVanishedBlock(const World& world, CCSprite& block, const Rect& hero) {
  constexpr int fadeFrames = 20;
  const Cell cell{truncated(block.xSpeed), truncated(block.ySpeed)};
  const Rect space(world.terrain.centreOf(cell) - Point(0.5, 0.5) * world.ts(), Size(1, 1) * world.ts());
  // Returning before the countdown holds it at 2 for as long as the hero is in the way; going on
  // would put the tile back around him.
  if (block.goldtopf == 2 && hero.intersects(space)) return;

  --block.goldtopf;
  block.setOpacity(lowByte(255.0 * std::max(fadeFrames + 1 - block.goldtopf, 0) / fadeFrames));
  if (block.goldtopf == 1) world.terrain.itemLayer.set(cell, gid::vanishingBlock);
}

void moveRider(CCSprite& rider) {
  const bool circles = rider.Type == prop::circlingCoin;
  // The cast throws if the object is no `gamePlatform`, so every pickup with `aufPfad` set must be
  // one. The motion returned is not needed, as nobody rides on a pickup.
  dynamic_cast<gamePlatform&>(rider).updatePlatform(circles, circles);
}

}  // namespace

void checkCoins(Level& level) {
  Powers& powers = level.hero.powers;
  powers.runFaster = std::max(powers.runFaster - 1, 0);
  powers.jumphigher = std::max(powers.jumphigher - 1, 0);

  // Box and permission are worked out once, so the whole pass uses the same hero position.
  const Rect hero = heroBoxOnMap(level);
  const bool collects = !level.outcome.Gewonnen_ && level.hero.Zustand != pose::dead;
  for (CCSprite& object : level.objects.animationArray) {
    if (object.Type == prop::stone && object.help == block::vanishing && object.goldtopf > 1) {
      restoreVanishedBlock(level, object, hero);
    }
    if (!isPickup(object)) continue;
    // Comes before the visibility test, so that riders keep their place on the path while they are
    // hidden.
    if (object.aufPfad) moveRider(object);
    if (!collects || !object.visible() || !canBeTaken(level, object)) continue;

    // Attraction goes first, so a coin pulled into the box is collected in the same frame. A
    // pickup with `kreisSaw` set hurts the hero instead.
    applyAttraction(level, object, hero.centre());
    if (hero.intersects(boxOf(level, object))) object.kreisSaw ? Getroffen(level) : collect(level, object);
  }
}

}  // namespace tib
