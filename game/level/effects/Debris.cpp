/*
 * Throws sprites into the air and lets them fall: the pieces of blocks and enemies, and dropped
 * pickups. All of them enter through `letFall`, which puts the sprite on the map and into
 * `stoneEffektArray`, and `calcStoneEffekt` then moves what is in that list. The tag tells the two
 * sorts apart: a piece carries `debrisTag` and removes itself by an action, while a pickup stays
 * until other code takes it. Points named `onMap` exclude the scroll and enemy positions include
 * it, so the functions convert between the two.
 */
#include "game/level/effects/Debris.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/Tuning.h"
#include "game/level/effects/Cycle.h"
#include "game/level/effects/Puffs.h"
#include "game/level/effects/Score.h"
#include "game/level/objects/gameWater.h"
#include "game/level/pickups/Collect.h"
#include "game/level/state/Level.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

constexpr Cycle stonePieces{"stone_piece_", 4, 2};
constexpr Cycle cratePieces{"Item_block_piece_", 4, 2};

// Callers give speeds as plain numbers. They are multiplied by `tf()` once here, and `moveDebris`
// later adds them to the position as they are.
void letFall(World& world, CCSprite* sprite, Point onMap, Point speed, int64_t z) {
  sprite->xSpeed = static_cast<float>(speed.x * world.tf());
  sprite->ySpeed = static_cast<float>(speed.y * world.tf());
  world.objects.stoneEffektArray.addObject(place(*world.terrain.Level_1, sprite, onMap, z));
}

/// Four pieces fly apart, and together with `drift`.
void scatter(World& world, const Cycle& pieces, Point onMap, Point drift, ccColor3B colour = ccWHITE) {
  for (int i = 0; i < pieces.frames; ++i) {
    // The corners are upper left, upper right, lower left and lower right for `i` from 0 to 3.
    // With `3 + corner.y` the upper pieces start upwards at 4 and the lower ones at 2, so the
    // block opens as it flies.
    const Point corner(i % 2 == 0 ? -1 : 1, i < 2 ? 1 : -1);
    const double spread = 1 + randomBelow(100) / 100.0;
    CCSprite* piece = frameSprite(pieces.frameName(i));
    piece->setColor(colour);
    piece->Type = 1;
    piece->setTag(debrisTag);
    // The piece goes after 0.9 + 0.3 = 1.2 seconds. Its own action removes it, because
    // `calcStoneEffekt` may not lose entries while it walks the list.
    piece->runAction(sequence(delay(0.9), fadeOut(0.3), call([&world, piece] { Loeschen2(world, *piece); })));
    letFall(world, piece, onMap + corner * 6 * world.tf(), drift + Point(corner.x * spread, 3 + corner.y), 4);
  }
}

// Kinds that are not listed here are left alone when the block below them is hit. The chaser
// counts in edition 1 only.
bool standsOnBlocks(const World& world, float type) {
  return type >= kind::shell || (type == kind::chaser && world.edition.is(1)) ||
         isOneOf(type, kind::beetle, kind::redSnail, kind::blueSnail, kind::stingBeetle, kind::wasp,
                 kind::bumbleBee, kind::fish, kind::toad, kind::spikeToad);
}

// The drift is added to each piece's own speed. From above, the upward speeds of 4 and 2 become 3
// and 1; from below they become 6.5 and 4.5.
Point driftOf(Burst direction) {
  switch (direction) {
    case Burst::right: return {2.5, 0};
    case Burst::left: return {-2.5, 0};
    case Burst::fromAbove: return {0, -1};
    case Burst::fromBelow: return {0, 2.5};
  }
  // `Burst` starts at 1, so a zero value matches no case and ends here, without drift.
  return {};
}

ccColor3B colourOf(int enemyType, float enemyHelp) {
  // A shell's type does not tell which snail it was, so `enemyHelp` decides: `redSnailMark` gives
  // the red tint, and other values give the blue one.
  if (enemyType >= kind::shell) enemyType = enemyHelp == redSnailMark ? kind::redSnail : kind::blueSnail;
  switch (enemyType) {
    case kind::redSnail: return {255, 110, 90};
    case kind::blueSnail:
    case kind::fish:
    case kind::jellyfish: return {110, 170, 255};
    case kind::wasp:
    case kind::bumbleBee: return {255, 215, 80};
    case kind::goblin:
    case kind::toad:
    case kind::spikeToad: return {130, 220, 110};
    default: return {200, 130, 255};
  }
}

// Only the step that crosses the surface splashes. With the surface at 100, a move from 103 to 98
// does; the next one starts at 98, which is no longer above it.
void splashIfEntering(const World& world, const CCSprite& piece, double lastY) {
  for (gameWater& water : world.objects.waterArray) {
    const Point fromSurface = piece.position() - water.position();
    if (fromSurface.y <= 0 && lastY > water.position().y)
      water.makeSplashAt(static_cast<float>(fromSurface.x), piece.ySpeed * 50);
  }
}

// Speeds are settled before the sprite moves: first gravity, then walls, then the floor. The tests
// look at where the sprite would go, so it turns back before it enters a solid cell.
void moveDebris(const World& world, CCSprite& piece) {
  const Terrain& terrain = world.terrain;
  const auto isSolid = [&](Point onMap) { return terrain.isSolid(terrain.cellAt(onMap + terrain.scroll())); };
  const bool isPickup = piece.tag() != debrisTag;
  // A pickup is tested 12 below its centre and a piece only 4, because a pickup is the larger
  // picture and would otherwise sink into the ground.
  const Point foot(0, (isPickup ? -12 : -4) * world.tf());
  const Point from = piece.position();

  piece.ySpeed =
      std::max(piece.ySpeed - tuning::debrisGravity * world.tf(), -tuning::fastestDebris * world.tf());
  if (isSolid(from + Point(piece.xSpeed, 0))) piece.xSpeed *= -0.5f;
  if (piece.ySpeed < 0 && isSolid(from + foot + Point(0, piece.ySpeed))) {
    // Fast landings bounce and slow ones stop. In units of `tf()`, -4 becomes 1.4, while -1.5
    // becomes 0. Without this limit a resting piece would keep hopping, since gravity pulls at it
    // in each call.
    piece.ySpeed = piece.ySpeed < -2 * world.tf() ? piece.ySpeed * -0.35f : 0;
    piece.xSpeed *= 0.7f;
  }
  shiftBy(piece, {piece.xSpeed, piece.ySpeed});
  // Dividing by `tf()` takes the scale out of the speed again, so the spin does not depend on it.
  // Pickups stay upright.
  if (!isPickup) piece.setRotation(piece.rotation() + 4 * piece.xSpeed / world.tf());
  splashIfEntering(world, piece, from.y);
}

}  // namespace

void startStoneeffekt(Level& level, Point position, int /*type*/, int /*tag*/, int brick) {
  const bool isItemBlock = brick == prop::itemBlock;
  playEffect(isItemBlock ? "DestroyItemBlock.caf" : "DestroyBrickBlock.caf");
  scatter(level, isItemBlock ? cratePieces : stonePieces, position, {});
  level.gui().addStone();
  if (isItemBlock) releaseContents(level, position);
  // The tallies below belong to the daily challenge; other runs end here.
  if (!level.run.dailyChallengeAvailable) return;
  ++level.missions[isItemBlock ? Mission::destroyedItem : Mission::destroyedBlock];
  level.missions.tournamentHelpNoBrick = false;
}

void destroyEnemiethroughWall(Level& level, CCSprite& block) {
  level.terrain.Level_1->reorderChild(&block, 2);
  // The block's box is in map coordinates and the enemies' positions are not, so the scroll is
  // added before the two are compared.
  Rect bumped = block.boundingBox();
  bumped.origin += level.terrain.scroll();

  for (CCSprite& enemy : level.objects.itemArray) {
    // The box is centred on the enemy's position, 1.5 by 1 in units of `ts()`. It reaches 0.75 to
    // each side, so an enemy that stands partly beside the block is hit too.
    const Rect feet(enemy.position() - Point(0.75, 0.5) * level.ts(), Size(1.5, 1) * level.ts());
    if (!standsOnBlocks(level, enemy.Type) || !feet.intersects(bumped)) continue;
    scoreKill(level);
    // The tally and the burst both read `Type`, so they must come before it is overwritten below.
    tallyKill(level, enemy);
    if (level.edition.dusk()) {
      burst(level, enemy, Burst::fromBelow);
      enemy.Type = kind::fallingAway;
    } else {
      enemy.Type = kind::knockedUp;
      // Taking the absolute value first means that the sprite ends upside down whichever way up it
      // was.
      enemy.setScaleY(-std::abs(enemy.scaleY()));
    }
  }
}

void enemydead(Level& level, Point position, Burst forcedirection, int enemyType, float enemyHelp) {
  // A clearing passes everything near the hero, also puffs, the dying and each piece of a goblin.
  const bool isDying = enemyType >= kind::onItsBack && enemyType < kind::shell;
  if (isDying || enemyType == kind::puff || (enemyType == kind::goblin && enemyHelp != goblinPart::head))
    return;

  const Point onMap = position - level.terrain.scroll() + level.layout.scaled(0, 12);
  playEffect(level.hero.isSwimming != 0 ? "EnemyExplosionWater.caf" : "EnemyExplosion.caf");
  addPuff(level, onMap, 1.3f);
  scatter(level, stonePieces, onMap, driftOf(forcedirection), colourOf(enemyType, enemyHelp));
  // Only duskvale gives a coin, and only when the draw from three numbers is 0.
  if (!level.edition.dusk() || randomBelow(3) != 0) return;

  CCSprite* coin = frameSprite("pickup_coin_01a.png");
  coin->Type = prop::coin;
  dropPickup(level, coin, onMap, {0, 5});
}

void burst(Level& level, CCSprite& enemy, Burst direction) {
  // A goblin bursts whichever of its pieces was hit.
  const float help = enemy.Type == kind::goblin ? float{goblinPart::head} : enemy.help;
  enemy.setOpacity(0);
  enemydead(level, enemy.position(), direction, truncated(enemy.Type), help);
}

// The sprite gets no `debrisTag`, so `moveDebris` keeps it upright and no fade is started. It is
// entered in two lists, and whoever removes it has to think of both.
void dropPickup(World& world, CCSprite* pickup, Point onMap, Point speed) {
  world.objects.animationArray.addObject(pickup);
  letFall(world, pickup, onMap, speed, 3);
}

void calcStoneEffekt(World& world) {
  for (CCSprite& piece : world.objects.stoneEffektArray) {
    // A collected pickup stops moving here, and so does anything lower than two `ts()` under the
    // map's zero line. Both stay in the list.
    if (piece.Type != prop::collected && piece.position().y > -2 * world.ts()) moveDebris(world, piece);
  }
}

}  // namespace tib
