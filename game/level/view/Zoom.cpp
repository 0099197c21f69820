/*
 * Scales the level layer one small step a call towards a target that falls with speed, and gives
 * the interface the inverse scale. `dontScale` counts down only while the hero rests and must
 * reach 0 before the view closes in.
 */
#include "game/level/view/Zoom.h"

#include <cmath>

#include "engine/core/nodes/CCLayer.h"
#include "game/level/state/World.h"

namespace tib {
namespace {

double zoomedOut(LevelView& view, double scale) {
  // Near 1 the scale snaps to exactly 1, which ends the opening zoom and starts the full wait
  // again.
  if (scale - 0.004 < 1.003) {
    view.dontScale = LevelView::zoomHoldFrames;
    view.gameStartsZoom = false;
    return 1;
  }
  view.dontScale = std::max(view.dontScale, 1);
  return scale - (view.gameStartsZoom ? (scale - 1) / 18 + 0.001 : 0.004);
}

double nextScale(World& world, double speed) {
  LevelView& view = world.view;
  double closest = 1.19;
  if (view.gameStartsZoom) {
    speed = 10 * world.tf();
    closest = world.layout.isTablet && !world.edition.dusk() ? 1.59 : 0.99;
  }
  const double target = closest - std::abs(speed) * 0.05;
  const double scale = world.layer.scaleX();
  // The tolerance is wider than the usual outward step of 0.004, so the scale settles and does not
  // swing around the target.
  if (std::abs(scale - target) <= 0.0045) return scale > closest - 0.02 ? target : scale;
  if (scale > target) return zoomedOut(view, scale);
  if (view.dontScale == 0) return world.hero.OnPlatForm ? scale : scale + 0.001;
  if (world.hero.isAtRest()) --view.dontScale;
  return scale;
}

}  // namespace

void zoomWithSpeed(World& world, CCNode& interface, double speed) {
  if (!world.view.gameStartsZoom && !(world.layout.Retina && world.edition.is(3))) return;
  auto scale = static_cast<float>(nextScale(world, speed));
  if (world.run.levelType == look::water) scale = 1;
  world.layer.setScale(scale);
  interface.setScale(1 / scale);
  if (world.view.stampEffect) return;

  // The picture grows around the hero's usual place, and not around the screen's middle.
  const double growth = scale - 1;
  const Point shift = (world.layout.isTablet ? Point(0, 185) : Point(60, 160)) * growth;
  world.layer.setPosition({shift.x, shift.y * world.tf()});
  // The layer multiplies its children's positions, hence the division by `scale`.
  interface.setPosition(-shift * world.tf() / scale);
}

}  // namespace tib
