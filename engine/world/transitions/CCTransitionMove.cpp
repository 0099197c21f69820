/*
 * Slides the incoming scene from one window away to the origin, either over the outgoing scene or
 * together with it. Subclasses give the direction through `side()`, and one action of each run
 * ends in `finishAction`, which starts the hand-over.
 */
#include "engine/world/transitions/CCTransitionMove.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/director/CCDirector.h"

namespace tib {
namespace {

/// In points. Without it a seam would flicker between two sliding scenes.
constexpr double slideOverlap = 0.5;

Point besideWindow(Point side, double overlap) {
  const Size window = CCDirector::sharedDirector()->winSize();
  return {side.x * (window.width - overlap), side.y * (window.height - overlap)};
}

}  // namespace

void CCTransitionMoveInL::animate() {
  inScene()->setPosition(besideWindow(side(), 0));
  inScene()->runAction(sequence(easeActionWithAction(moveTo(duration(), {0, 0})), finishAction()));
}

void CCTransitionSlideInL::sceneOrder() { setInSceneOnTop(side().x > 0 || side().y < 0); }

void CCTransitionSlideInL::animate() {
  // In a window 480 wide, a side of {-1, 0} starts at x = -479.5. Both scenes then move by +479.5,
  // so they overlap by half a point all the way.
  const Point start = besideWindow(side(), slideOverlap);
  const auto slide = [&] { return easeActionWithAction(moveBy(duration(), -start)); };
  inScene()->setPosition(start);
  inScene()->runAction(slide());
  outNode().runAction(sequence(slide(), finishAction()));
}

}  // namespace tib
