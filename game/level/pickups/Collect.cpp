/*
 * Gives the hero what a pickup is worth and takes the pickup out of play. `collect` branches on
 * the type, updates interface, powers, score and missions, adds a sparkle and parks the sprite.
 * `releaseContents` empties a block that was hit: coins go straight through `collect` while a copy
 * flies out, and power-ups hop out to be picked up later. Parked sprites stay in the object list,
 * so their changed type and position are what keeps them from being found again.
 */
#include "game/level/pickups/Collect.h"

#include <cmath>

#include "engine/core/actions/Storyboard.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/Tuning.h"
#include "game/level/effects/Puffs.h"
#include "game/level/effects/Score.h"
#include "game/level/fights/Fight.h"
#include "game/level/hero/Pose.h"
#include "game/level/setup/Sheets.h"
#include "game/level/state/Level.h"

namespace tib {
namespace {

/// The culling shows whatever is near the screen, so hiding a pickup would not be enough.
void park(CCSprite& pickup) {
  // A running action could otherwise move the sprite back from where it is parked.
  pickup.stopAllActions();
  pickup.Type = prop::collected;
  pickup.setVisible(false);
  pickup.setPosition({pickup.position().x, 999999999.9});
}

void countForMission(Level& level, Mission mission) {
  if (level.run.dailyChallengeAvailable) ++level.missions[mission];
}

/// Never shortens what a bought item or an earlier pickup gave.
void extend(int& timer, int frames) { timer = std::max(timer, frames); }

// Without hero frames only the protection is given; otherwise the costume is swapped as well. The
// pose is shown again last, so that it is drawn after the outfit has changed.
void becomeInvincible(Level& level) {
  Hero& hero = level.hero;
  // The last second of the counter is only the grace after a hit.
  extend(hero.powers.immortal, tuning::invincibleFrames + 60);
  if (!level.edition.hasHeroFrames()) return;
  hero.powers.superTibTime = tuning::invincibleFrames;
  hero.outfit.isSuperTib = true;
  swapSuperCostume(hero.outfit, true);
  showPose(level, hero.Zustand);
}

void keepKey(const Level& level) {
  const Slot& slot = currentSlot();
  // Levels count from 1, so with a divisor of 8 levels 1 to 8 belong to world 0 and level 9 starts
  // world 1.
  const int world = (level.gui().iLevel() - 1) / std::max(level.edition.bossInterval(), 8);
  slot.allKeys.add(1);
  // Widened before adding, so the sum cannot overflow an `int`.
  slot.collectedKeys.setAt(world, int64_t{slot.collectedKeys.intAt(world)} + 1);
}

/// Answers its sound; null when the interface plays one.
const char* applyPowerUp(Level& level, int variant) {
  Powers& powers = level.hero.powers;
  gameGUI& gui = level.gui();
  switch (variant) {
    case powerUp::shamrock: {
      // The hearts are compared before and after, because the count may not go up. Without a gain
      // the ordinary sound is played here.
      const int before = gui.iHerz();
      gui.addHerz();
      gui.addItem();
      showHat(level, gui.iHerz());
      countForMission(level, Mission::collectedKlee);
      return gui.iHerz() > before ? nullptr : "CollectItem.caf";
    }
    case powerUp::extraTime: gui.addTime(tuning::extraSeconds); break;
    case powerUp::runFaster: extend(powers.runFaster, tuning::speedFrames); break;
    case powerUp::jumpHigher: extend(powers.jumphigher, tuning::springFrames); break;
    case powerUp::invincible: becomeInvincible(level); break;
    case powerUp::extraLife: gui.addLife(); return "GetALife.caf";
    case powerUp::magnet:
      extend(powers.magnetTime, level.edition.dusk() ? tuning::duskvaleMagnetFrames : tuning::magnetFrames);
      return "MagnetItemCollect.caf";
    case powerUp::gravity: extend(powers.gravityTime, tuning::gravityFrames); return "GravityItemCollect.caf";
    case powerUp::key: keepKey(level); break;
  }
  // Reached by the cases that break and by a variant that no case names.
  return "CollectItem.caf";
}

void collectPowerUp(Level& level, int variant) {
  if (const char* sound = applyPowerUp(level, variant)) playEffect(sound);
  Punkte(level, tuning::powerUpPoints, true);
}

// The answer of `addMedal` tells whether this was the last prize, which changes both sound and
// points.
void collectPrize(Level& level, const CCSprite& prize) {
  const bool isLast = level.gui().addMedal(level.edition.dusk() ? prize.animationVar : 0);
  playEffect(isLast ? "MiniGameWon.caf" : "BirdCollect.caf");
  Punkte(level, isLast ? tuning::miniGamePoints : tuning::prizePoints, true);
}

void collectCoin(Level& level, const CCSprite& coin) {
  // Prizes and extra time are coins by type, so they are sorted out before anything is added to
  // the purse.
  if (coin.goldtopf == prop::miniGamePrize) return collectPrize(level, coin);
  if (coin.taubenVar == prop::timeAsCoin) return collectPowerUp(level, powerUp::extraTime);

  const int worth = coin.slopy ? 5 : 1;
  level.gui().addCoin(worth);
  // The remainder runs through four sounds as the count grows: 7 coins give 3 and so sound 4.
  // `std::abs` keeps the number in range if the count is negative.
  playEffect(fmt::format("CollectItem{}.caf", 1 + std::abs(level.gui().iCoin() % 4)));
  Punkte(level, worth * tuning::coinPoints, false);
  countForMission(level, Mission::collectedCoins);
}

// Sends up a copy, since the real coin is parked at once. Even and odd numbers fan out to either
// side: 0, -14, 14, -28, 28. The callback holds `world` by reference, which therefore has to
// outlive the jump.
void showCoinLeavingBlock(World& world, const CCSprite& coin, Point from, int number) {
  CCSprite* flying =
      place(*world.terrain.Level_1, CCSprite::spriteWithSpriteFrame(coin.displayFrame()), from, 5);
  const Point way = world.layout.scaled(number % 2 == 0 ? 7 * number : -7 * (number + 1), 20);
  flying->runAction(sequence(jumpBy(0.4, way, 28 * world.tf()),
                             call([&world, flying] { addSparkle(world, flying->position()); }),
                             removeSelf()));
}

void hopOutOfBlock(World& world, CCSprite& powerUp, Point blockPosition) {
  playEffect("SpecialItemInItemBlock.caf");
  powerUp.help = 0;
  powerUp.stopAllActions();
  // Full opacity lets `checkCoins` take the power-up and keeps a second `releaseContents` from
  // finding it.
  powerUp.setOpacity(255);
  powerUp.runAction(jumpTo(0.55, blockPosition - Point(0, 0.3 * world.ts()), 1.2 * world.ts()));
}

}  // namespace

// The values are read before `park` changes the type and position, so parking has to stay last.
void collect(Level& level, CCSprite& pickup) {
  switch (truncated(pickup.Type)) {
    case prop::coin:
    case prop::circlingCoin: collectCoin(level, pickup); break;
    case prop::powerUp: collectPowerUp(level, pickup.itemVar); break;
    case prop::gem: winFight(level); break;
    case prop::pineCone:
      level.gui().addZapfen();
      playEffect("collectBockerl.caf");
      Punkte(level, tuning::pineConePoints, false);
      countForMission(level, Mission::collectedPines);
      break;
    case prop::pot:
      level.gui().addGoldTopf(pickup.goldtopf);
      Punkte(level, tuning::potPoints, true);
      countForMission(level, Mission::collectedPots);
      break;
  }
  // A coin straight from a block still has opacity 0 and gets no sparkle here; its flying copy
  // makes one at the end of the jump.
  if (pickup.opacity() != 0) addSparkle(level, pickup.position());
  park(pickup);
}

// Searches a box 0.8 tiles wide, from 0.45 below the block's position to 1.2 above it, for objects
// with opacity 0. Mini game prizes are left where they are unless marked `hiddenInBlock`.
void releaseContents(Level& level, Point blockPosition) {
  // From the stack low in the block's own cell up to the reward that lies on it.
  const Rect inside(blockPosition + Point(-0.4, -0.45) * level.ts(), Size(0.8, 1.65) * level.ts());
  int coins = 0;
  for (CCSprite& hidden : level.objects.animationArray) {
    if (hidden.opacity() != 0 || !inside.contains(hidden.position())) continue;
    if (hidden.help == prop::hiddenInBlock) {
      hopOutOfBlock(level, hidden, blockPosition);
    } else if (hidden.Type == prop::coin && hidden.goldtopf != prop::miniGamePrize) {
      // The counter numbers the coins of this block, which sends each one along its own path.
      showCoinLeavingBlock(level, hidden, blockPosition, coins++);
      collect(level, hidden);
    }
  }
}

}  // namespace tib
