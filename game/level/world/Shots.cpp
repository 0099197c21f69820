/*
 * Each frame the shots in play are moved, cones by `Move` and projectiles by their two speeds, and
 * then tested against what they may hit. Being hidden is the sign that a shot was stopped.
 * `moveShot` reads it after the tests, and either shows the shot again or leaves an impact in its
 * place, with a spent cone where it was one. Projectiles come in through `addProjectile`, which
 * sets the marks that the loop looks for.
 */
#include "game/level/world/Shots.h"

#include <cmath>

#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayer.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/level/effects/Puffs.h"
#include "game/level/pickups/PineCone.h"
#include "game/level/rules/Hit.h"
#include "game/level/state/Level.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

bool isCone(const CCSprite& shot) { return shot.goldtopf == 0; }

// A shot far from the hero waits for him.
bool isInPlay(const World& world, const CCSprite& shot) {
  const double range = world.layout.ScreenWidth + shot.contentSize().width / 2;
  return shot.visible() && shot.help == 1 && std::abs(shot.position().x - world.hero.position().x) < range;
}

void flyProjectile(Level& level, CCSprite& shot) {
  const double ts = level.ts(), tf = level.tf();
  shiftBy(shot, {shot.xSpeed, shot.ySpeed});
  const Rect box(shot.position() + Point(2 * tf - ts / 2, 4 * tf), {ts / 2, ts / 2});
  if (!box.intersects({level.hero.position() - Point(7 * tf, 0), {ts / 2, 2 * ts}})) return;
  Getroffen(level);
  shot.setVisible(false);
}

Struck flyCone(Level& level, CCSprite& cone) {
  shiftBy(cone, {cone.Move, 0});
  if (level.edition.is(1)) cone.setRotation(cone.rotation() + 10);
  const Size size = cone.contentSize();
  // Reaches from half a height below the centre to a whole height above it: for a cone 20 high,
  // from -10 to 20.
  const Rect tallBox(cone.position() - size.centre(), {size.width, 1.5 * size.height});
  return hitObjects(level, cone, level.edition.dusk() ? tallBox : cone.boundingBox());
}

/// 1 or −1: back towards the thrower.
float reboundOf(const CCSprite& cone) { return cone.Move > 0 ? -1 : 1; }

// The remains bounce back the way the cone came, fastest off a shell: a cone with a positive
// `Move` gets -2.5 `tf` there and -1.5 off terrain. They lie for 2 seconds, fade for 0.4 and are
// then removed.
void dropSpentCone(World& world, const CCSprite& cone, Struck struck) {
  CCSprite* spent =
      place(*world.terrain.Level_1, pineConeSprite(world), cone.position() - world.terrain.scroll());
  if (world.hero.isSwimming != 0) spent->setOpacity(200);
  spent->setScale(0.75f);
  spent->Type = 1;
  spent->setTag(debrisTag);
  const float speed = struck == Struck::nothing ? 1.5f : struck == Struck::shell ? 2.5f : 0.7f;
  spent->xSpeed = reboundOf(cone) * speed * world.tf();
  spent->runAction(sequence(delay(2), fadeTo(0.4, 0), call([&world, spent] { Loeschen2(world, *spent); })));
  world.objects.stoneEffektArray.addObject(spent);
}

CCSprite* impactSprite(const World& world, const CCSprite& shot) {
  const bool dusk = world.edition.dusk();
  if (shot.Type == acidDrop) {
    CCSprite* splash = frameSprite(world.edition.picture("AcidSplash_0001"));
    splash->Type = kind::acidSplash;
    splash->slopy = dusk;
    if (dusk) playEffect("blobGround.caf");
    return splash;
  }
  if (!dusk) return puffSprite(world);
  CCSprite* explosion = frameSprite("Zombie_Explosion_01.png");
  explosion->Type = kind::puff;
  explosion->ySpeed = 2;
  explosion->setScale(0.95f);
  return explosion;
}

// One duskvale costume gets back every tenth cone.
void maybeReturnCone(World& world, const CCSprite& cone) {
  // The number is drawn from 0 to 99 and only 90 to 99 go on. It is drawn last, so only for this
  // costume.
  if (!world.edition.dusk() || world.hero.outfit.characterType != Costume::girl || randomBelow(100) < 90)
    return;
  const Point onMap =
      cone.position() - world.terrain.scroll() + world.layout.scaled(13 * reboundOf(cone), 13);
  CCSprite* bonus = place(*world.terrain.Level_1, pineConePickup(world), onMap, 2);
  bonus->setScale(1.01f);
  bonus->goldtopf = 2;
  world.objects.animationArray.addObject(bonus);
  world.objects.stoneEffektArray.addObject(bonus);
}

void moveShot(Level& level, CCSprite& shot) {
  Struck struck = Struck::nothing;
  if (isCone(shot)) {
    struck = flyCone(level, shot);
  } else {
    flyProjectile(level, shot);
  }
  // Tested even if the shot has just hit something. Being stopped by terrain clears `slopy`, so a
  // cone that meets an enemy and a wall in the same frame does not pierce.
  const bool passes = hitTerrain(level, shot);
  if (shot.visible()) return;

  // `slopy` lets a cone pierce one enemy.
  if (std::exchange(shot.slopy, false) || passes) {
    shot.setVisible(true);
    return logProgress("temp.slopy");
  }
  if (isCone(shot)) dropSpentCone(level, shot, struck);
  // A hidden shot keeps its position, which is where the impact is shown.
  addEffectItem(level, impactSprite(level, shot), shot.position());
  if (isCone(shot)) maybeReturnCone(level, shot);
}

}  // namespace

void addProjectile(World& world, CCSprite* shot, Point position, Point speed, int z) {
  shot->goldtopf = 1;
  // `isInPlay` asks for this 1, and without it the projectile would hang still. The `goldtopf` of
  // 1 keeps it from being handled as a cone.
  shot->help = 1;
  shot->xSpeed = static_cast<float>(speed.x);
  shot->ySpeed = static_cast<float>(speed.y);
  ++world.hero.BulletTag;
  world.objects.shootArray.addObject(place(world.layer, shot, position, z));
}

void moveShots(Level& level) {
  for (CCSprite& shot : level.objects.shootArray) {
    if (isInPlay(level, shot)) moveShot(level, shot);
  }
}

bool wasThrownRight(const CCSprite& cone) { return cone.rotation() == 90; }

}  // namespace tib
