#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/level/state/World.h"
#include "game/level/world/Shots.h"
#include "game/level/world/Steps.h"

namespace tib {

// `Move` counts the frames since the last drop. Duskvale's plant keeps time by its animation.
void stepDrippingPlant(World& world, CCSprite& plant) {
  const bool dusk = world.edition.dusk();
  ++plant.Move;
  const bool isDue = dusk ? plant.animationVar == 31 && plant.Move >= 10 : plant.Move == 250;
  if (!isDue) return;

  CCSprite* drop = frameSprite(world.edition.picture("DrippingPlant_Drop"));
  drop->Type = acidDrop;
  const Point mouth = plant.position() + (dusk ? world.layout.scaled(-2, 3) : Point());
  addProjectile(world, drop, mouth, {0, -2 * world.tf()});
  playEffect("FlowerDropsBullet.caf");
  plant.Move = 0;
}

}  // namespace tib
