/*
 * Settles what happens when the hero touches an object. meetHero compares the boxes and sorts the
 * object into enemy, plunger or cannon; an enemy then either hurts him or is defeated, by how he
 * moves and what powers he has. The answer tells the caller whether to go on with the other
 * objects. A defeat is mostly a change of `Type`, which stepDefeated plays out in later frames, so
 * whatever depends on the old kind is read first.
 */
#include "game/level/world/Contact.h"

#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/effects/Debris.h"
#include "game/level/effects/Score.h"
#include "game/level/hero/Pose.h"
#include "game/level/rules/Hit.h"
#include "game/level/state/Level.h"
#include "game/level/world/Body.h"
#include "game/level/world/HitBoxes.h"
#include "game/level/world/Snail.h"
#include "game/level/world/Steps.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

/// From this many frames of `immortal` on, it is the power-up and not the grace after a hit.
constexpr int invincibleFrom = 60;
constexpr int graceAfterStomp = 15;

/// It hurts even a hero who lands on it.
bool isSpiky(const CCSprite& item) {
  if (item.Type == kind::spikePlant) return !item.slopy;
  return isOneOf(item.Type, kind::bowlBeetle, kind::stingBeetle, kind::fireball, kind::fish, kind::jellyfish,
                 kind::endEnemy, kind::piranha, kind::spikeToad, kind::crawler, kind::drippingPlant,
                 kind::pufferFish, kind::puddle, kind::chaser, kind::rock);
}

bool isEnemy(const CCSprite& item) {
  // One part stands for all three, or a single touch would count several times.
  if (item.Type == kind::goblin) return item.help == goblinPart::head;
  return isSpiky(item) || item.Type >= kind::shell ||
         isOneOf(item.Type, kind::beetle, kind::redSnail, kind::blueSnail, kind::wasp, kind::bird,
                 kind::bumbleBee, kind::spider, kind::toad);
}

bool hurtsHero(const World& world, const CCSprite& enemy) {
  const Hero& hero = world.hero;
  if ((hero.isFalling && !isSpiky(enemy)) || hero.Zustand == pose::cannonBall) return false;
  // During the grace after a hit `immortal` is below 60, so this still answers true: the contact
  // goes to hurt, and he can't defeat enemies just by running into them.
  return hero.powers.immortal < invincibleFrom || enemy.Type == kind::endEnemy ||
         (enemy.Type == kind::crawler && world.edition.dusk());
}

AfterContact hurt(Level& level, CCSprite& enemy) {
  const bool isHarmless = enemy.Type >= kind::shell || isInItsHole(level, enemy) ||
                          (enemy.Type == kind::endEnemy && enemy.help >= endEnemyBeaten);
  if (!isHarmless) Getroffen(level);

  const bool explodes =
      level.edition.dusk() && isOneOf(enemy.Type, kind::jellyfish, kind::piranha, kind::wasp);
  if (!explodes || enemy.opacity() == 0) return AfterContact::goOn;
  burst(level, enemy, Burst::fromAbove);
  enemy.removeAllChildren();
  // The object stays in `itemArray`, so it is put where no contact box can meet it again.
  enemy.setPosition({99999999, 99999999});
  return AfterContact::endItemPass;
}

Burst burstDirection(const Hero& hero) {
  if (hero.powers.immortal <= invincibleFrom) return Burst::fromAbove;
  if (hero.isJumping) return Burst::fromBelow;
  if (hero.isFalling) return Burst::fromAbove;
  return hero.right != 0 ? Burst::right : Burst::left;
}

void knockOut(Level& level, CCSprite& enemy) {
  scoreKill(level);
  if (isOneOf(enemy.Type, kind::redSnail, kind::blueSnail)) return hideInShell(level, enemy);
  // Just a stomp flattens a beetle and can leave a drop. One that is run over with the power-up
  // falls away like the rest.
  if (enemy.Type == kind::beetle && level.hero.isFalling) {
    tallyKill(level, enemy);
    return flattenBeetle(level, enemy);
  }
  if (enemy.Type >= kind::shell) tallyKill(level, enemy);
  if (level.edition.is(1)) noteKill(level);
  if (enemy.Type == kind::goblin) return defeatGoblin(level, enemy);
  enemy.Type = kind::fallingAway;
}

void bounce(World& world) {
  Hero& hero = world.hero;
  const float runSpeed = std::max(hero.right, hero.left);
  hero.startRising(8);
  hero.secondJump = world.edition.dusk() ? jumpState::bounced : jumpState::grounded;
  hero.jumptime = 0;
  hero.pressJump = false;
  // A running hero bounces with a higher factor: a speed of 14 gives 68, 20 gives 75, and standing
  // still gives 60.
  hero.jumpFaktor = runSpeed >= 20 ? 75 : runSpeed < 10 ? 60 : 68;
  if (hero.isSwimming == 0 && !hero.rope.Schwingen) takePose(world, pose::rising);
}

void defeat(Level& level, CCSprite& enemy) {
  Hero& hero = level.hero;
  // The maximum keeps a running power-up: 300 frames stay 300, while 0 becomes 15.
  hero.powers.immortal = std::max(hero.powers.immortal, graceAfterStomp);
  if (level.edition.dusk() &&
      !isOneOf(enemy.Type, kind::redSnail, kind::blueSnail, kind::spikePlant, kind::rock)) {
    burst(level, enemy, burstDirection(hero));
    logProgress("temp.Type {:f}", enemy.Type);
  }
  // Such a rock gives no score and no bounce, and stays as it is.
  if (enemy.Type == kind::rock && enemy.itemVar != 0) return;

  // Worked out before knockOut overwrites `Type`. A spiky enemy gets this far only against the
  // power-up or the cannon ball, and of those kinds three still throw a falling hero up.
  const bool isSpringy = !isSpiky(enemy) || isOneOf(enemy.Type, kind::pufferFish, kind::chaser, kind::rock);
  playDefeatSound(enemy);
  knockOut(level, enemy);
  if (isSpringy && hero.isFalling && hero.Zustand != pose::cannonBall) bounce(level);
}

AfterContact meetEnemy(Level& level, CCSprite& enemy) {
  if (enemy.Type == kind::spider && level.hero.isFalling) hideChild(enemy, childTag::thread);
  if (hurtsHero(level, enemy)) return hurt(level, enemy);
  // Only its fight can end an end enemy, or the level could not be won.
  if (enemy.Type != kind::endEnemy) defeat(level, enemy);
  return AfterContact::goOn;
}

}  // namespace

AfterContact meetHero(Level& level, CCSprite& item) {
  const Hero& hero = level.hero;
  const std::optional<Rect> box = contactBox(level, item);
  if (!box || !box->intersects(heroContactBox(level))) return AfterContact::goOn;
  const bool wasJustHit = level.edition.dusk() && hero.powers.immortal != 0 && hero.powers.immortalKill != 0;
  // An earlier object of this pass may have killed him.
  if (wasJustHit || level.gui().bGameOver()) return AfterContact::goOn;

  if (isEnemy(item)) return meetEnemy(level, item);
  // Starts the press once; while `help` is anything but 0, further touches change nothing.
  if (item.Type == kind::plunger && item.help == 0) item.help = 1;
  if (item.Type != kind::cannon || hero.kanoneActivated != 0 || hero.bubbleForwardBoost)
    return AfterContact::goOn;
  fireCannon(level, item);
  // The hero has just been moved to the cannon and given new speeds, so the rest of this frame's
  // step must not work on him.
  return AfterContact::endWorldStep;
}

void playDefeatSound(const CCSprite& enemy) {
  playEffect(isOneOf(enemy.Type, kind::redSnail, kind::blueSnail) ? "ShootSnail.caf"
             : enemy.Type == kind::beetle                         ? "SquashBeetle.caf"
                                                                  : "ShootNormalEnemy.caf");
}

void flattenBeetle(const World& world, CCSprite& beetle) {
  // From `onItsBack` stepDefeated counts up to `fallingAway`, where it leaves the drop. Duskvale's
  // beetle starts at that value, so its first step is already past it and no drop appears.
  beetle.Type = world.edition.dusk() ? kind::fallingAway : kind::onItsBack;
  if (!world.edition.dusk()) showFrame(beetle, "Beetle_0009.png");
}

void defeatGoblin(const World& world, const CCSprite& part) {
  for (CCSprite& item : world.objects.itemArray) {
    // The parts of one goblin share a tag. Another object with the same tag would fall with them.
    if (item.tag() != part.tag()) continue;
    item.Type = kind::fallingAway;
    if (world.edition.dusk()) item.setOpacity(0);
  }
}

}  // namespace tib
