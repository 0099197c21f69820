#include "game/level/world/Body.h"
#include "game/level/world/Steps.h"

namespace tib {
namespace {

constexpr struct Swing {
  int type;
  bool isSideways;
  double slowness;
} swings[] = {{kind::bumbleBee, false, 2},
              {kind::bird, true, 1},
              {kind::jellyfish, false, 2.5},
              {kind::fish, true, 1.5}};

}  // namespace

// `help` is the speed: it sweeps down through 0 at the swing's end, and starts again with `Move` reversed.
void stepSwinger(World& world, CCSprite& swinger) {
  constexpr float fastest = 79;
  const Swing& swing = *std::ranges::find(swings, swinger.Type, &Swing::type);
  if (--swinger.help < -fastest) {
    swinger.help = fastest;
    swinger.Move = -swinger.Move;
  } else if (swing.isSideways && swinger.help == 0) {
    faceLeft(swinger, !facesLeft(swinger));
  }
  const double step = swinger.help / (swing.slowness * world.ts()) * swinger.Move * world.tf();
  shiftBy(swinger, swing.isSideways ? Point(step, 0) : Point(0, step));
}

}  // namespace tib
