/*
 * Turns the marks for power-ups, coins, mini-game prizes, pine cones and pots into sprites.
 * placePickup asks markedPowerUp first and sorts the remaining marks itself. What a pickup is and
 * does travels in general sprite fields such as `Type`, `itemVar`, `help` and `goldtopf`, so these
 * must be set before the code that reads them. A pickup on its own mostly goes into a shared
 * batch, one in a bubble is added as a prop. After the walk, removeFoundPots moves away the pots
 * the player already has.
 */
#include "engine/core/actions/Storyboard.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/common/Performance.h"
#include "game/gui/gameGUI.h"
#include "game/level/build/Steps.h"
#include "game/level/effects/AnimationSteps.h"
#include "game/level/pickups/PineCone.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

constexpr double outOfReach = 990999;

// Shamrock is listed twice and so comes up in 2 of 8 draws, each other power-up in 1 of 8.
constexpr int randomBlockContents[] = {powerUp::shamrock,   powerUp::extraTime, powerUp::runFaster,
                                       powerUp::jumpHigher, powerUp::shamrock,  powerUp::magnet,
                                       powerUp::gravity,    powerUp::invincible};

// Starts endless movements that return to where they began: the bobbing adds up to 3 - 3 + 2 - 2 =
// 0, and the rocking turns back by the same angle. Both take 2.4 s a round.
void effektBockerl(CCSprite& pickup, float tileFactor, bool dusk) {
  if (isOneOf(pickup.Type, prop::pineCone, prop::pot)) {
    const float rock = dusk && pickup.Type == prop::pot ? 17 : 25;
    pickup.runAction(forever(sequence(rotateBy(1.2, -rock), rotateBy(1.2, rock))));
  }
  const auto bob = [&](double points) { return moveBy(0.6, {0, points * tileFactor}); };
  pickup.runAction(forever(sequence(bob(3), bob(-3), bob(2), bob(-2))));
}

bool isItemBlock(Gid gid) {
  return gid == gid::itemBlock || (gid >= gid::firstHiddenBlock && gid <= gid::lastHiddenBlock);
}

bool isInBubble(const Site& site) { return site.dusk() && site.infoAt(0, -1) == mark::bubbleBelow; }

void addToBatch(const Site& site, CCSprite* pickup) {
  const Batches& batches = site.level.batches;
  site.level.objects.animationArray.addObject(pickup);
  (site.edition.isPlainThird() ? batches.assetsBatch : batches.assetsBatchT)->addChild(pickup, 1);
}

void tintUnderWater(const Site& site, CCSprite& pickup) {
  if (site.look() == look::water) pickup.setColor(underWaterTint);
}

void rockSoon(const Site& site, CCSprite& pickup, float tilt) {
  // The tilt is half the swing, so the rocking is even: a cone starts at 12.5 degrees, turns by
  // -25 to -12.5 and comes back. Weaker devices do not rock, and a tilted pickup would stay
  // crooked there.
  if (site.performance() >= performance::strong) pickup.setRotation(tilt);
  bobSoon(site, pickup);
}

// Power-ups.

/// The `itemVar` of the site's mark, or 0.
int markedPowerUp(const Site& site) {
  const Run& run = site.level.run;
  switch (site.info) {
    case mark::shamrock: return powerUp::shamrock;
    case mark::extraTime: return powerUp::extraTime;
    case mark::runFaster: return powerUp::runFaster;
    case mark::jumpHigher: return powerUp::jumpHigher;
    case mark::invincible: return powerUp::invincible;
    case mark::magnet: return powerUp::magnet;
    case mark::gravity: return powerUp::gravity;
    // Outside the plain variant, keys and extra lives are replaced by shamrocks.
    case mark::key: return run.isPlainVariant() ? powerUp::key : powerUp::shamrock;
    case mark::extraLife:
      if (!run.isPlainVariant()) return powerUp::shamrock;
      return run.newVersionPrototype ? powerUp::runFaster : powerUp::extraLife;
    default: return 0;
  }
}

CCSprite* makePowerUp(const Site& site, int variant, Point position) {
  CCSprite* pickup = site.make(powerUpFrame(site.edition, variant, 0), prop::powerUp, position);
  pickup->setAnchorPoint({0.5, 0.2});
  pickup->itemVar = variant;
  if (variant == powerUp::gravity) logProgress("make a gravity item?");
  // At dusk extra time is collected as a coin. `taubenVar` tells it from a real one, and `itemVar`
  // is cleared so that it no longer counts as a power-up.
  if (variant == powerUp::extraTime && site.dusk()) {
    pickup->Type = prop::coin;
    pickup->itemVar = 0;
    pickup->taubenVar = prop::timeAsCoin;
    pickup->help = site.ts();
  }
  return pickup;
}

void placePowerUp(const Site& site, int variant, bool isInRandomBlock) {
  // Both heights mean the top edge of the block. A random power-up is placed from the block's own
  // cell, a marked one from the cell above, whose lower edge is that same line.
  CCSprite* pickup = makePowerUp(site, variant, site.at(0.5, isInRandomBlock ? 0 : -1));
  if (isInRandomBlock || isItemBlock(site.itemAt(0, 1))) {
    pickup->setOpacity(0);
    pickup->setScale(1.2f);
    pickup->help = prop::hiddenInBlock;
    if (site.edition.is(1) && variant == powerUp::shamrock) shiftBy(*pickup, {5, 5 * site.tf()});
  }
  // This asks for the mark, not the variant, so a random shamrock is enlarged too. One hidden in a
  // block ends at 1.2 * 1.15 = 1.38.
  if (site.dusk() && !isOneOf(site.info, mark::extraLife, mark::shamrock)) {
    pickup->setScale(pickup->Type == prop::coin ? 1.05f : pickup->scale() * 1.15f);
  }
  if (site.info == mark::key) shiftBy(*pickup, {0, site.ts() / 3});
  if (variant == powerUp::key) bobSoon(site, *pickup);

  // The bubble comes from a picture of its own, which a batch with a single texture could not
  // draw, so a wrapped pickup is added as a prop.
  if (!isInBubble(site)) return addToBatch(site, pickup);
  wrapInBubble(*pickup, 0.4f, 200, pickup->contentSize().centre());
  site.addProp(pickup, 1);
  bobSoon(site, *pickup);
}

// Coins, and the prizes of a mini-game, which count as coins.

CCSprite* makeCoinLike(const Site& site, std::string_view picture, float scale) {
  CCSprite* coin = site.make(picture, prop::coin, site.centre());
  coin->setScale(scale);
  coin->help = site.ts();
  tintUnderWater(site, *coin);
  return coin;
}

CCSprite* makeCoin(const Site& site, bool isWorthFive) {
  const float scale = isWorthFive ? 1 : site.dusk() || site.edition.is(2) ? 1.05f : 1.1f;
  CCSprite* coin = makeCoinLike(
      site, isWorthFive ? "pickup_coin_501a.png" : site.edition.picture("pickup_coin_01"), scale);
  coin->slopy = isWorthFive;
  return coin;
}

void addCoinLike(const Site& site, CCSprite* coin) {
  bobSoon(site, *coin);
  if (isInBubble(site)) {
    wrapInBubble(*coin, 0.4f, 200, coin->contentSize().centre() / coin->scale());
    site.addProp(coin, 1);
  } else if (coin->goldtopf == prop::miniGamePrize) {
    site.addProp(coin, 5);
  } else {
    addToBatch(site, coin);
  }
}

void hideCoin(const Site& site, CCSprite& coin, int layerInStack) {
  // Layer 0 lies 10 * `tf` below the centre, and layers 1 to 3 lie 9, 8 and 7 below it.
  shiftBy(coin, {0, static_cast<float>(layerInStack - 10) * site.tf()});
  coin.setOpacity(0);
}

void stackCoinsInBlock(const Site& site) {
  for (int layer = 1; layer <= 3; ++layer) {
    const bool isWorthFive = site.dusk() && randomBelow(10) == 0;
    // Plain edition 3 has not loaded the sheet of the later coin.
    CCSprite* coin = isWorthFive || site.edition.isPlainThird()
                         ? makeCoin(site, isWorthFive)
                         : makeCoinLike(site, "pickup_coin_01a.png", 1.05f);
    hideCoin(site, *coin, layer);
    addToBatch(site, coin);
  }
}

void placeCoin(const Site& site) {
  CCSprite* coin = makeCoin(site, site.info == mark::fiveCoin);
  // A coin above a block is that block's reward and stays single. A coin marked in the block's own
  // cell gets three more, four in all. In the plain variant neither is hidden.
  const bool isReward = isItemBlock(site.itemAt(0, 1));
  if (!site.level.run.isPlainVariant() && (isReward || site.item == gid::itemBlock)) {
    hideCoin(site, *coin, 0);
    if (!isReward) stackCoinsInBlock(site);
  }
  addCoinLike(site, coin);
}

void placeMiniGamePrize(Site& site) {
  // Prizes are lettered in the order of the walk, A to E; from the fifth on they all get E.
  const int letter = std::min(++site.addLetter, 5);
  CCSprite* prize = site.dusk() ? makeCoinLike(site, fmt::format("Letter_{}.png", "ABCDE"[letter - 1]), 1.15f)
                                : makeCoinLike(site, "MiniGame_Bird_fly_0001.png", 1.3f);
  if (site.dusk()) prize->animationVar = letter;
  // Must be set before addCoinLike, which reads it to keep the prize out of the batch.
  prize->goldtopf = prop::miniGamePrize;
  prize->setOpacity(0);
  addCoinLike(site, prize);
}

// Pine cones and pots.

void placePineCone(const Site& site) {
  CCSprite* cone = pineConePickup(site.level);
  cone->setPosition(site.centre());
  cone->setTag(site.tag);
  tintUnderWater(site, *cone);
  if (isInBubble(site)) wrapInBubble(*cone, 0.38f, 200, cone->contentSize().centre());
  if (site.dusk() && site.item == gid::miniGameDoor) {
    // It only tells the door's plunger what to give, and is never drawn.
    cone->setOpacity(0);
    return site.level.objects.animationArray.addObject(cone);
  }
  rockSoon(site, *cone, 12.5f);
  site.addProp(cone, 3);
}

// A tower's pots should count from the hero's end. This is one pass over the pairs, not a full sort.
void renumberTowerPots(const Level& level) {
  const double heroY = level.hero.position().y;
  const bool climbs = heroY < 2500;
  for (CCSprite& a : level.objects.animationArray) {
    if (a.Type != prop::pot) continue;
    for (CCSprite& b : level.objects.animationArray) {
      // Equal numbers are skipped, which also keeps a pot from being compared with itself.
      if (b.Type != prop::pot || a.goldtopf == b.goldtopf) continue;
      const bool comesLater = climbs ? a.position().y > b.position().y : a.position().y < b.position().y;
      // The pot reached later must have the higher number. With the hero at 3000, pot 1 at height
      // 100 and pot 2 at 2000 swap, because the way leads down.
      if (comesLater && a.goldtopf < b.goldtopf) std::swap(a.goldtopf, b.goldtopf);
      logProgress("{} :) {:f}", climbs ? "richtig" : "falsch", heroY);
    }
  }
}

void placePot(Site& site) {
  Level& level = site.level;
  const char* frame =
      site.edition.is(1) || site.dusk() ? "pickup_potogold_01a.png" : "pickup_potogold_01.png";
  CCSprite* pot = site.make(frame, prop::pot, site.centre());
  addGlow(*pot, {.scale = site.dusk() ? 0.35f : site.edition.is(1) ? 0.36f : 0.33f, .opacity = 220, .z = -2});
  // Dusk counts on in the level's outcome, the other editions in the site, so the test for the
  // third pot below concerns only the latter.
  pot->goldtopf = site.dusk() ? ++level.outcome.potsInThisParts : ++site.pots;
  if (site.dusk()) {
    pot->setScale(1.19f);
    rockSoon(site, *pot, 8.5f);
  }
  pot->setCascadeOpacityEnabled(true);
  tintUnderWater(site, *pot);
  site.addProp(pot, 2);
  if (isInBubble(site)) wrapInBubble(*pot, 0.5f, 200, pot->contentSize().centre());
  if (site.pots == 3 && site.terrain.TowerLevel) renumberTowerPots(level);
}

}  // namespace

CCSprite* wrapInBubble(CCSprite& pickup, float scale, uint8_t opacity, Point position) {
  CCSprite* bubble = fileSprite("bubbleUnver.png");
  bubble->setTag(childTag::bubble);
  bubble->setOpacity(opacity);
  // The bubble is a child and inherits the pickup's scale, so dividing cancels it: 0.4 / 1.05 on a
  // pickup of 1.05 shows as 0.4. The pickup must therefore have its final scale before it is
  // wrapped.
  bubble->setScale(scale / pickup.scale());
  pickup.setCascadeOpacityEnabled(true);
  return place(pickup, bubble, position);
}

void bobSoon(const Site& site, CCSprite& pickup) {
  if (site.performance() < performance::strong) return;
  // Runs after a delay, when the Site, a local of makeLevel, may be gone; so the two values are
  // copied. The pickup may be held by reference, as it runs the action itself.
  const auto start = [&pickup, tileFactor = site.tf(), dusk = site.dusk()] {
    effektBockerl(pickup, tileFactor, dusk);
  };
  // A random wait of up to 0.99 s keeps neighbouring pickups from moving in step.
  pickup.runAction(sequence(delay(randomBelow(100) / 100.0), call(start)));
}

void hideRandomPowerUp(const Site& site) {
  placePowerUp(site, randomBlockContents[randomBelow(std::size(randomBlockContents))], true);
}

void placePickup(Site& site) {
  if (const int variant = markedPowerUp(site)) return placePowerUp(site, variant, false);
  switch (site.info) {
    case 0:
      // Outside the plain variant, an unmarked cell above a block still yields a hidden coin.
      if (!site.level.run.isPlainVariant() && isItemBlock(site.itemAt(0, 1))) placeCoin(site);
      return;
    case mark::coin:
      // Beside a platform's mark it asks for coins on that platform's circle.
      if (site.infoAt(-1, 1) != mark::pathPlatformA) placeCoin(site);
      return;
    case mark::fiveCoin:
      if (site.dusk()) placeCoin(site);
      return;
    case mark::miniGamePrize: return placeMiniGamePrize(site);
    case mark::pineCone: return placePineCone(site);
    case mark::pot: return placePot(site);
  }
}

// Has to follow the whole walk, because renumberTowerPots can still exchange the numbers compared
// here. Pots are moved far away rather than deleted, so the array does not change under the loop.
// Speed mode moves them all.
void removeFoundPots(Level& level) {
  for (CCSprite& pot : level.objects.animationArray) {
    if (pot.Type != prop::pot) continue;
    if (level.gui().hasPot(pot.goldtopf)) shiftBy(pot, {0, outOfReach});
    if (level.run.speedMode) pot.setPosition({999909, outOfReach});
  }
}

}  // namespace tib
