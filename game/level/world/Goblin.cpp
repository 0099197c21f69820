#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/level/effects/Cycle.h"
#include "game/level/world/Body.h"
#include "game/level/world/Shots.h"
#include "game/level/world/Steps.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"

// A goblin is three objects, each of which finds the hero for itself. With `ySpeed` 1 it turns to face him.

namespace tib {
namespace {

/// By `help`: how many tiles each part stands left of the goblin's right edge while it faces left. Measured
/// from that edge, all three see the hero pass in the same frame.
constexpr double insets[] = {0.55, 0.4, 0.2};

constexpr Cycle armFrames{"Goblin_arm_", 7};
constexpr int restingArm = 5;

/// The arm's `Move` counts the frames in which it aims.
constexpr int shotFrame = 180;
constexpr int recoilEnd = 198;
constexpr int framesPerArmPicture = 3;

/// Where a part stands: the body hangs from its hips, but counts from its feet like the others.
Point placeOf(const CCSprite& part) {
  return truncated(part.help) == goblinPart::body ? footOf(part) : part.position();
}

double pivotOffset(const World& world, const CCSprite& part, double inset) {
  return facesLeft(part) ? world.layout.iPadFactor - inset * world.ts() : inset * world.ts();
}

bool isHeroOnLeft(const World& world, const CCSprite& part, double inset) {
  const double edge = placeOf(part).x - pivotOffset(world, part, inset);
  return world.hero.position().x < edge + (facesLeft(part) ? 1 : -1) * world.layout.iPadFactor;
}

void turnToHero(const World& world, CCSprite& part, double inset) {
  const bool left = isHeroOnLeft(world, part, inset);
  if (left == facesLeft(part)) return;
  faceLeft(part, left);
  // Mirrors its place about the middle of the goblin's tile.
  shiftBy(part, {(left ? 1 : -1) * (1 - 2 * inset) * world.ts(), 0});
  part.setRotation(0);
}

void fire(World& world, const CCSprite& arm, Point fromHero) {
  const Point speed = -fromHero / std::hypot(fromHero.x, fromHero.y) * 3 * world.tf();
  const double lift = world.hero.position().x > arm.position().x ? 0.1 : -0.1;
  CCSprite* bullet = frameSprite("Goblin_bullet.png");
  bullet->setScale(0.8f);
  addProjectile(world, bullet, arm.position() + Point(0, lift * world.ts()) + speed * 10, speed);
  playEffect("Goblins.caf");
  playEffect(world.edition.dusk() ? "Shoot1.caf" : "GoblinShoot.caf");
}

void countTowardsShot(World& world, CCSprite& arm, Point fromHero) {
  constexpr int recoil[] = {1, 2, 3, 4, 6, 7, restingArm};
  constexpr int firstDuskvalePicture = 6;
  const int sinceShot = truncated(++arm.Move) - shotFrame;
  if (sinceShot < 0 || sinceShot % framesPerArmPicture != 0) return;
  if (sinceShot == 0) fire(world, arm, fromHero);

  const int picture = recoil[sinceShot / framesPerArmPicture];
  if (picture == firstDuskvalePicture && !world.edition.dusk()) {
    arm.Move = recoilEnd - 1;
    return;
  }
  armFrames.show(arm, picture - 1);
  if (arm.Move == recoilEnd) arm.Move = 0;
}

void tilt(const World& world, CCSprite& part, double aim) {
  const bool heroIsRight = world.hero.position().x > part.position().x;
  if (aim != 0) return part.setRotation(static_cast<float>(heroIsRight ? aim - 180 : aim));

  // Aiming to the right can leave it nearer to −360 than to 0.
  if (heroIsRight && part.rotation() < -270) {
    turnBy(part, -1.5);
    logProgress("Rotation {:f}", part.rotation());
    if (part.rotation() < -360) part.setRotation(0);
  } else if (std::abs(part.rotation()) > 1.75f) {
    turnBy(part, part.rotation() > 0 ? -1.5 : 1.5);
  }
}

}  // namespace

void stepGoblin(World& world, CCSprite& part) {
  const int number = truncated(part.help);
  if (number < goblinPart::body || number > goblinPart::arm) return;
  const double inset = insets[number];
  const bool turns = part.ySpeed != 0;

  const Point pivot = placeOf(part) + Point(pivotOffset(world, part, inset), -world.ts());
  const Point fromHero = pivot - world.hero.position();
  const double angle = degreesOf(fromHero);
  const bool isTooSteep = std::abs(angle) >= 50 && std::abs(angle) <= 130;
  const double aim = !isTooSteep && (turns || isHeroOnLeft(world, part, inset)) ? -angle : 0;

  if (turns) turnToHero(world, part, inset);
  if (number == goblinPart::arm) {
    aim == 0 ? armFrames.show(part, restingArm - 1) : countTowardsShot(world, part, fromHero);
  }
  // Body and arm lean into the aim, each about its own anchor: the hips and the shoulder. The head stays
  // upright.
  if (number != goblinPart::head) tilt(world, part, aim);
}

}  // namespace tib
