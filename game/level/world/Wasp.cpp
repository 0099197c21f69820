#include "game/level/world/Body.h"
#include "game/level/world/Steps.h"

namespace tib {

void stepWasp(World& world, CCSprite& wasp) {
  const bool isRocket = wasp.kreisSaw && world.edition.dusk();
  // A rocket keeps its place on the screen while it fades in.
  if (isRocket && wasp.opacity() < 255) return wasp.setPosition({wasp.xSpeed, wasp.ySpeed});
  if (isRocket) hideChild(wasp, childTag::warningLine);
  shiftBy(wasp, {-wasp.Move, 0});
}

}  // namespace tib
