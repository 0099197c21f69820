/*
 * Decides what a pine cone does to an end enemy. Edition 2 has the wizard and the guardians, the
 * others have bosses, and each first checks whether the cone counts at all. takeHit then lowers
 * the health and marks a beaten enemy through `help`. One still standing plays a reaction, and
 * endGegnerHelp gives it back to its fight afterwards.
 */
#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayer.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/effects/Cycle.h"
#include "game/level/effects/Score.h"
#include "game/level/fights/Fight.h"
#include "game/level/fights/Fighters.h"
#include "game/level/state/Level.h"
#include "game/level/world/Body.h"
#include "game/level/world/HitBoxes.h"
#include "game/level/world/Shots.h"
#include "platform/base/Log.h"

// Which cones hurt a guardian, the wizard or a boss, and how it takes them. Every reaction ends by handing it
// back to its fight.

namespace tib {
namespace {

constexpr int hitPoints = 200;
constexpr int mostHelpers = 4;

// The width of the green bar is the health, with no other count beside it here.
float health(const Level& level) { return level.gui().Balken_Green()->scaleX(); }

bool comesFromBehind(const CCSprite& cone, const CCSprite& enemy) {
  // A cone flying right comes from behind when the enemy faces right too.
  return wasThrownRight(cone) != facesLeft(enemy);
}

/// Answers whether it is still standing.
bool takeHit(Level& level, CCSprite& enemy) {
  // Must come before the bar is read below, or the last hit would leave the enemy standing.
  level.gui().hitGuardian();
  Punkte(level, hitPoints, true);
  if (health(level) > emptyBar) return true;
  enemy.Move = 0;
  enemy.help = endEnemyBeaten;
  return false;
}

// `help` counts the hits, but must not reach the value that means beaten.
void stagger(CCSprite& enemy) {
  enemy.help = std::min(enemy.help + 1, endEnemyBeaten - 1.0f);
  enemy.Move = 0;
}

void recoverAfter(Level& level, CCSprite& enemy, CCFiniteTimeAction* reaction) {
  // The call keeps references, so level and enemy must outlive the reaction. Stopping the enemy's
  // actions early would also drop the call, and the fight would not get it back.
  enemy.runAction(sequence(reaction, call([&level, &enemy] { endGegnerHelp(level, enemy); })));
}

void flicker(Level& level, CCSprite& enemy) {
  recoverAfter(level, enemy, sequence(fadeOut(0.2), fadeIn(0.2), fadeOut(0.2), fadeIn(0.2)));
}

void rage(Level& level, CCSprite& enemy, int frames, float secondsPerFrame, CCFiniteTimeAction* wait) {
  // Runs beside the wait, and the wait alone decides when the fight goes on: the badger's 15
  // pictures at 0.07 seconds take 1.05, but it is handed back after 0.9.
  enemy.runAction(Cycle{"Boss01_SpecialAttack_", frames}.playOnce(secondsPerFrame));
  recoverAfter(level, enemy, wait);
}

void hitWizard(Level& level, CCSprite& wizard) {
  if (!takeHit(level, wizard)) {
    playEffect("WizardDie.caf");
    return recoverAfter(level, wizard, sequence(fadeOut(1.2), delay(1)));
  }
  playEffect("ShootWizard.caf");
  if (health(level) <= 0.5f && wizard.goldtopf == 0) wizard.Move = 0;
  flicker(level, wizard);
}

void hitGuardian(Level& level, CCSprite& guardian, const CCSprite& cone) {
  // takeHit stands last because it deals the damage; the tests before it must be able to stop
  // that.
  if (health(level) < emptyBar || !comesFromBehind(cone, guardian) || !takeHit(level, guardian)) return;
  playEffect("ShootGuardian.caf");
  stagger(guardian);
  // Struck from behind, it now faces the side the cone came from, so a second cone from there does
  // nothing until it turns again.
  faceLeft(guardian, !facesLeft(guardian));
  flicker(level, guardian);
  if (CCSprite* arm = level.objects.GuardianArm) arm->setOpacity(150);
}

// They drop into the arena, which is at the same columns in every map.
void callStingBeetles(Level& level) {
  const bool dusk = level.edition.dusk();
  for (const int column : {297, 285}) {
    // Tested for each beetle, so with three alive one more comes and the second is left out.
    // ConeHits.cpp lowers the count when a cone hits one during the fight.
    if (level.outcome.lastBossEnemyCount >= mostHelpers) return;
    ++level.outcome.lastBossEnemyCount;
    CCSprite* beetle = frameSprite("StingBeetle_0001.png");
    beetle->setAnchorPoint({0.5, dusk ? 0.15 : 0.32});
    beetle->Type = kind::stingBeetle;
    beetle->Move = 1.25f * level.tf();
    beetle->help = 90;
    // These stand in the level's layer and not in the map, so the scroll is added to the place on
    // the map.
    const Point position = level.terrain.scroll() + Point(column + (dusk ? 28 : 0), 14) * level.ts();
    level.objects.itemArray.addObject(place(level.layer, beetle, position, 2));
  }
}

// A boss without a case here would get no reaction, and so no call that hands it back to its
// fight.
void react(Level& level, CCSprite& enemy, int which) {
  const bool dusk = level.edition.dusk();
  switch (which) {
    case boss::baron:
      logProgress("tempos.animationVar2 {}", enemy.animationVar);
      return flicker(level, enemy);
    case boss::badger: return rage(level, enemy, 15, 0.07f, delay(0.9));
    // Old actions are stopped before the flicker starts; the other way round, the flicker would go
    // with them.
    case boss::toadstool: enemy.stopAllActions(); return flicker(level, enemy);
    case boss::wizardOnFoot:
      if (!dusk) return rage(level, enemy, 12, 0.085f, delay(1));
      enemy.setAnchorPoint({0.55, 0.11});
      enemy.slopy = true;
      logProgress("fehler");
      return rage(level, enemy, 21, 0.085f,
                  sequence(delay(0.05), call([] { playEffect("Guardian_4_shoot.caf"); }), delay(1.65)));
    case boss::beetleQueen:
      callStingBeetles(level);
      if (!dusk) return flicker(level, enemy);
      playEffect("Guardian_5_shoot.caf");
      return rage(level, enemy, 16, 0.07f, delay(1.12));
  }
}

void hitBoss(Level& level, CCSprite& enemy, const CCSprite& cone, const Rect& box) {
  const bool dusk = level.edition.dusk();
  const int number = level.gui().iLevel();
  const int which = bossOfLevel(level.edition, number);
  // At 0 the boss can be hit, and a hit that it survives sets 1, which closes it until the counter
  // reaches 90, or 91 in duskvale. At 45 a cone is spent for nothing.
  const bool isOpen = enemy.animationVar == 0 || enemy.animationVar >= (dusk ? 91 : 90);
  const bool isShielded = !dusk && which == boss::badger && !comesFromBehind(cone, enemy);
  if (!box.intersects(weakSpot(level, enemy)) || !isOpen || isShielded || health(level) < emptyBar) return;

  // Stays 0 if this hit beats the boss, because the 1 below is set just for one that still stands.
  enemy.animationVar = 0;
  logProgress("tempos.animationVar {}", enemy.animationVar);
  if (!takeHit(level, enemy)) return;
  enemy.animationVar = 1;
  const bool hasOwnCry = dusk && isOneOf(number, 20, 30, 40);
  playEffect(hasOwnCry ? fmt::format("ShootGuardian_{}.caf", which) : "ShootGuardian.caf");
  stagger(enemy);
  faceLeft(enemy, level.hero.position().x < enemy.position().x);
  react(level, enemy, which);
}

}  // namespace

void hitEndEnemy(Level& level, CCSprite& enemy, const CCSprite& cone, const Rect& box) {
  if (!level.edition.is(2)) return hitBoss(level, enemy, cone, box);
  level.gui().iLevel() == wizardLevel ? hitWizard(level, enemy) : hitGuardian(level, enemy, cone);
}

}  // namespace tib
