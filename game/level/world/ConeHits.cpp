/*
 * Finds the first object that a pine cone touches and carries out the hit, then tells the caller
 * whether a shell, something else or nothing was struck. One cone hits one object at most, because
 * the search ends there. Sound and score depend on the kind that was hit, so they come before the
 * steps that overwrite `Type`.
 */
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/effects/Debris.h"
#include "game/level/effects/Score.h"
#include "game/level/state/Level.h"
#include "game/level/world/Body.h"
#include "game/level/world/Contact.h"
#include "game/level/world/HitBoxes.h"
#include "game/level/world/Shots.h"
#include "game/level/world/Snail.h"

namespace tib {
namespace {

// Every defeated enemy, also one still rising from a broken block, has been counted already.
bool letsConesPass(const World& world, const CCSprite& item) {
  // A range, because stepDefeated counts a defeated enemy's `Type` onwards from frame to frame.
  return !item.visible() || (item.Type >= kind::onItsBack && item.Type <= kind::lastDefeated) ||
         isOneOf(item.Type, kind::inert, kind::cannon, kind::puff, kind::plunger, kind::puddle) ||
         (item.Type == kind::acidSplash && item.slopy) ||
         (item.Type == kind::crawler && world.edition.dusk());
}

bool isSnail(const CCSprite& item) { return isOneOf(item.Type, kind::redSnail, kind::blueSnail); }

void playHitSound(const Level& level, const CCSprite& item) {
  constexpr int armouredLevel = 30;
  if (item.Type != kind::endEnemy || !level.edition.dusk()) return playDefeatSound(item);
  // The same span in which hitBoss finds a duskvale boss closed, so this sound goes with a cone
  // that does no damage.
  if (level.gui().iLevel() == armouredLevel && item.animationVar >= 1 && item.animationVar <= 90) {
    playEffect("ShootGuardian_3armor.caf");
  }
}

// A snail counts for its mission only when its shell is hit.
void countHit(Level& level, const CCSprite& item) {
  // Frees a place for callStingBeetles, which stops at four helpers.
  if (item.Type == kind::stingBeetle && level.outcome.bossFight) --level.outcome.lastBossEnemyCount;
  if (item.Type != kind::endEnemy) scoreKill(level);
  if (level.edition.dusk() && item.Type == kind::bowlBeetle) return;
  isSnail(item) ? noteKill(level) : tallyKill(level, item);
}

void burstInDuskvale(Level& level, CCSprite& item, const CCSprite& cone) {
  const bool staysWhole =
      isSnail(item) || isOneOf(item.Type, kind::bowlBeetle, kind::endEnemy, kind::spikePlant, kind::rock);
  if (!level.edition.dusk() || staysWhole) return;
  if (item.Type == kind::fireball && item.slopy) item.Type = kind::fish;
  burst(level, item, wasThrownRight(cone) ? Burst::right : Burst::left);
}

void shootDown(const World& world, CCSprite& enemy) {
  if (isOneOf(enemy.Type, kind::beetle, kind::chaser)) return flattenBeetle(world, enemy);
  if (isSnail(enemy)) return hideInShell(world, enemy);
  if (enemy.Type == kind::goblin) return defeatGoblin(world, enemy);
  if (enemy.Type == kind::rock) return;
  if (enemy.Type >= kind::shell) showClosedShell(enemy);
  if (enemy.Type == kind::spider) hideChild(enemy, childTag::thread);
  // The start of the fall in stepDefeated, which raises `Type` by one a frame and drops the enemy
  // further each time.
  enemy.Type = kind::fallingAway;
}

}  // namespace

Struck hitObjects(Level& level, CCSprite& cone, const Rect& box) {
  for (CCSprite& item : level.objects.itemArray) {
    if (letsConesPass(level, item)) continue;
    const std::optional<Rect> target = targetBox(level, item);
    if (!target || !target->intersects(box)) continue;

    // Has to be read before the reactions: shootDown turns a struck shell into `fallingAway`,
    // which would no longer count as one.
    const Struck struck = isSnail(item) || item.Type >= kind::shell ? Struck::shell : Struck::other;
    cone.setVisible(false);
    playHitSound(level, item);
    countHit(level, item);
    burstInDuskvale(level, item, cone);
    item.Type == kind::endEnemy ? hitEndEnemy(level, item, cone, box) : shootDown(level, item);
    return struck;
  }
  return Struck::nothing;
}

}  // namespace tib
