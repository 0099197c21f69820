/*
 * The fish moves by `Move` each frame, and at a count of 90 it drops an urchin straight down.
 */
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/level/state/World.h"
#include "game/level/world/Shots.h"
#include "game/level/world/Steps.h"

namespace tib {

void stepPufferFish(World& world, CCSprite& fish) {
  constexpr int framesBetweenUrchins = 90;
  shiftBy(fish, {-fish.Move, 0});
  if (++fish.help != framesBetweenUrchins) return;
  // Here `help` is not reset, so it counts on past 90 and no later frame matches.
  if (fish.position().x <= world.hero.position().x - 0.25 * world.layout.ScreenWidth) return;

  CCSprite* urchin = frameSprite("PufferFish_Urchin.png");
  urchin->setScale(world.edition.dusk() ? 1.2f : 0.8f);
  addProjectile(world, urchin, fish.position(), {0, -world.tf()});
  playEffect("FishDropsBullet.caf");
  fish.help = 0;
}

}  // namespace tib
