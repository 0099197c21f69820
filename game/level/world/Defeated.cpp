/*
 * Plays out an enemy's defeat, with `Type` itself as the frame counter. One on its back counts up
 * to `fallingAway`, leaves a coin or a pine cone and is parked; one already past that falls faster
 * and faster until it is below the screen.
 */
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/gui/gameGUI.h"
#include "game/level/pickups/PineCone.h"
#include "game/level/state/Level.h"
#include "game/level/world/Body.h"
#include "game/level/world/Steps.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

void park(CCSprite& enemy) {
  enemy.setVisible(false);
  enemy.setPosition(parkingPlace);
}

CCSprite* makeCoin(const World& world) {
  const bool isWorthFive = world.edition.dusk() && world.hero.outfit.characterType == Costume::angel;
  CCSprite* coin = frameSprite(world.edition.picture(isWorthFive ? "pickup_coin_501" : "pickup_coin_01"));
  coin->Type = prop::coin;
  coin->slopy = isWorthFive;
  coin->setScale(1.01f);
  return coin;
}

void leaveDrop(Level& level, const CCSprite& beetle) {
  const bool isCone = randomBelow(7) == 1 && level.gui().tutorialLevel() == 0;
  // The drop becomes a child of the map and the beetle is not one, so the scroll is taken off.
  const Point onMap =
      beetle.position() - level.terrain.scroll() + Point(0, level.ts() / 2 - 7 * level.layout.iPadFactor);
  CCSprite* drop = isCone ? pineConePickup(level) : makeCoin(level);
  level.objects.animationArray.addObject(place(*level.terrain.Level_1, drop, onMap, 2));
}

// On the way up the counter runs backwards.
void rise(const World& world, CCSprite& enemy) {
  // Together with the step's own increment this counts down by one. From `lastFalling` + 5 the
  // enemy rises by 1, 0.75, 0.5 and 0.25 times `tf`, and then begins to fall.
  enemy.Type -= 2;
  shiftBy(enemy, {0, (enemy.Type - kind::lastFalling) * 0.25 * world.tf()});
  if (enemy.Type == kind::lastFalling + 1) enemy.Type = kind::fallingAway + 1;
}

void fall(const World& world, CCSprite& enemy) {
  shiftBy(enemy, {0, (enemy.Type - kind::fallingAway) * -0.35 * world.tf()});
  if (!world.edition.dusk()) enemy.setOpacity(255);
  if (enemy.position().y < -20 * world.tf()) park(enemy);
}

}  // namespace

void stepDefeated(Level& level, CCSprite& enemy) {
  ++enemy.Type;
  if (enemy.Type > kind::lastFalling) {
    rise(level, enemy);
  } else if (enemy.Type > kind::fallingAway) {
    fall(level, enemy);
  } else if (enemy.Type == kind::fallingAway) {
    leaveDrop(level, enemy);
    park(enemy);
  }
}

}  // namespace tib
