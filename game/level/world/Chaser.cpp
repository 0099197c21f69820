/*
 * Makes an enemy run after the hero: each step sets its speed by the side he is on, then lets it
 * walk. A positive `Move` leads to the left.
 */
#include "game/level/world/Steps.h"
#include "game/level/world/Walker.h"

namespace tib {
namespace {

// Duskvale's gathers speed, and so overshoots.
void steerToHero(const World& world, CCSprite& chaser) {
  const float scale = world.layout.iPadFactor;
  const double gap = chaser.position().x - world.hero.position().x;
  const float direction = gap < 0 ? -1 : 1;
  const bool isThere = std::abs(gap) <= world.tf();
  if (!world.edition.dusk()) {
    chaser.Move = isThere ? 0 : 2 * direction * scale;
  } else if (!isThere) {
    chaser.Move += 0.05f * direction * scale;
    if (chaser.Move * direction > 1.5f) chaser.Move = 1.5f * direction * scale;
  }
  // A duskvale chaser that has overshot keeps its facing until its speed points at the hero again.
  if (!isThere && chaser.Move * direction > 0) faceLeft(chaser, direction > 0);
}

}  // namespace

void stepChaser(World& world, CCSprite& chaser) {
  turnAtWalls(world, chaser);
  const Footing footing = probeFeet(world, chaser);
  steerToHero(world, chaser);
  walk(world, chaser, footing);
}

}  // namespace tib
