#include "engine/core/nodes/CCLayer.h"
#include "game/level/world/Body.h"
#include "game/level/world/Steps.h"

namespace tib {

void stepWasp(World& world, CCSprite& wasp) {
  const bool isRocket = wasp.kreisSaw && world.edition.dusk();
  // A rocket keeps its place on the screen while it fades in. `xSpeed` and `ySpeed` are a place on the
  // screen, not in the layer, or the zoom would hold it off the screen while its warning line shows.
  if (isRocket && wasp.opacity() < 255)
    return wasp.setPosition(world.layer.convertToNodeSpace({wasp.xSpeed, wasp.ySpeed}));
  if (isRocket) hideChild(wasp, childTag::warningLine);
  shiftBy(wasp, {-wasp.Move, 0});
}

}  // namespace tib
