#include "game/level/effects/HeroAnimation.h"

#include <cmath>

#include "engine/core/actions/Storyboard.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/level/effects/Puffs.h"
#include "game/level/hero/Pose.h"
#include "game/level/state/Level.h"

namespace tib {
namespace {

/// `image_walk` counts this far in one stride of both legs.
constexpr float strideLength = 24;
constexpr float topSpeed = 22;
constexpr int feverFrames = 121;
/// Up to here `immortal` is only the grace after a hit.
constexpr int graceFrames = 60;

bool isPosed(const Hero& hero) { return isOneOf(hero.Zustand, pose::dead, pose::cannonBall); }

void changePose(World& world, int Zustand) {
  if (world.hero.Zustand != Zustand) takePose(world, Zustand);
}

void leaveAfterImage(World& world) {
  const CCSprite& hero = *world.hero.Player;
  CCSprite* ghost = CCSprite::spriteWithSpriteFrame(hero.displayFrame());
  ghost->setAnchorPoint(hero.anchorPoint());
  ghost->setScaleX(hero.scaleX());
  ghost->setRotation(hero.rotation());
  ghost->setColor({120, 255, 235});
  ghost->setOpacity(110);
  ghost->runAction(sequence(fadeTo(0.25, 0), removeSelf()));
  place(*world.terrain.Level_1, ghost, hero.position() - world.terrain.scroll(), 5);
}

}  // namespace

void walkAnimation(World& world) {
  Hero& hero = world.hero;
  if (isPosed(hero) || hero.isSwimming != 0) return;
  const float speed = std::min(std::max(std::abs(hero.right), std::abs(hero.left)), 1.5f * topSpeed);
  hero.image_walk = std::fmod(hero.image_walk + 0.4f + 0.6f * speed / topSpeed, strideLength);

  // A run begins with the picture that a landing shows: the first in edition 1, the fifth elsewhere.
  const int pictures = world.edition.hasHeroFrames() ? 8 : 4;
  const int step = truncated(hero.image_walk / strideLength * static_cast<float>(pictures));
  takePose(world, pose::firstRun + (step + 4) % pictures);
}

void swimAnimation(World& world) {
  const Hero& hero = world.hero;
  if (hero.isSwimming == 0 || isPosed(hero) || hero.rope.Schwingen || !world.edition.hasHeroFrames()) return;
  const bool paddles = hero.isJumping || hero.right > 0 || hero.left > 0;
  const int pictures = hero.outfit.fourFrameSwim ? 4 : pose::lastSwim - pose::firstSwim + 1;
  changePose(world, pose::firstSwim + hero.isSwimming / (paddles ? 5 : 10) % pictures);
}

// His legs trail on one side of the swing and reach ahead on the other.
void schwingAnimation(World& world) {
  const Hero& hero = world.hero;
  const ObjectList<>& points = world.objects.ropePointArray;
  const auto selected = static_cast<size_t>(hero.rope.selectedRope);
  if (!hero.rope.Schwingen || isPosed(hero) || selected >= points.count()) return;

  const double ahead =
      (hero.position() - world.terrain.scroll() - points[selected].position()).x * hero.Player->scaleX();
  const double share = std::clamp(0.5 + ahead / (220 * world.tf()), 0.0, 1.0);
  changePose(world, pose::firstRope + truncated(std::round(share * (pose::lastRope - pose::firstRope))));
}

void tibAnimation(World& world) {
  const Hero& hero = world.hero;
  const bool isBall = hero.Zustand == pose::cannonBall;
  if (isBall && hero.fieberMode >= feverFrames)
    hero.Player->setRotation(hero.Player->rotation() + 18 * hero.Player->scaleX());
  if (!world.edition.hasHeroFrames()) return;

  // The head leans forward and nods in the run. The hat's visibility belongs to the bubble and the win.
  constexpr double nod[] = {0, -1.1, 0, 1.1};
  const bool runs = hero.Zustand >= pose::firstRun && hero.Zustand <= pose::lastRun;
  const Point lean = runs ? world.layout.scaled(1.7, nod[(hero.Zustand - pose::firstRun) % 4]) : Point();
  hero.playersHat->setPosition(Point(2.4, 1.5) * world.ts() + lean);
  hero.playersHat->setScale(isBall ? 0 : 1);
}

void wallFog(World& world) {
  const Hero& hero = world.hero;
  if ((!hero.wallRidingLeft && !hero.wallRidingRight) || isPosed(hero) || world.frames % 6 != 0) return;
  const Point paws = world.layout.scaled(hero.wallRidingLeft ? -11 : 11, 30);
  addPuff(world, hero.position() - world.terrain.scroll() + paws, 0.35f)->setOpacity(170);
}

void calcGhostEffect(Level& level) {
  constexpr ccColor3B rainbow[] = {
      {255, 235, 110}, {255, 255, 255}, {255, 150, 190}, {150, 220, 255}, {170, 255, 150}};
  Hero& hero = level.hero;
  ++level.frames;
  if (!level.edition.dusk() || !hero.bubbleForwardBoost) --level.checkpoints.flagDelay;

  // The colours slow down in the last two seconds, as a warning.
  const int framesLeft = hero.powers.immortal - graceFrames;
  const ccColor3B plain = level.run.levelType == look::water ? underWaterTint : ccWHITE;
  const ccColor3B colour =
      framesLeft > 0 ? rainbow[framesLeft / (framesLeft > 120 ? 4 : 12) % std::size(rainbow)] : plain;
  if (hero.Player->color() != colour) hero.Player->setColor(colour);
  if (hero.speedRunning && level.frames % 4 == 0) leaveAfterImage(level);
}

}  // namespace tib
