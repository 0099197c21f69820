/*
 * Turns the outgoing scene away for half of the duration, then the incoming one into view for the
 * other half. Both run their own sequence, timed to meet when the scenes are edge on.
 */
#include "engine/world/transitions/CCTransitionFlip.h"

#include "engine/core/actions/Storyboard.h"

namespace tib {

bool CCTransitionSceneOriented::initWithDuration(double duration, CCScene* scene, int orientation) {
  _orientation = orientation;
  return initWithDuration(duration, scene);
}

void CCTransitionSceneOriented::flip(const Flip& style) {
  const double half = duration() / 2;
  const bool forward = _orientation == style.forwardOrientation;
  const auto quarterTurn = [&](float angleZ, float angleX) {
    return orbit(static_cast<float>(half), 1, 0, angleZ, forward ? 90 : -90, angleX, 0);
  };
  CCFiniteTimeAction* leave = quarterTurn(0, style.outAngleX);
  // Forward, the outgoing scene goes from 0 to 90 degrees and the incoming one from 270 to 360.
  // The other way they go from 0 to -90 and from 90 to 0.
  CCFiniteTimeAction* arrive = quarterTurn(forward ? 270 : 90, style.inAngleX);
  CCFiniteTimeAction* wait = delay(half);

  inScene()->setVisible(false);
  if (style.zooms) {
    inScene()->setScale(0.5f);
    leave = spawn(leave, scaleTo(half, 0.5f));
    arrive = spawn(arrive, scaleTo(half, 1), show());
    inScene()->runAction(sequence(wait, arrive, finishAction()));
  } else {
    inScene()->runAction(sequence(wait, show(), arrive, finishAction()));
  }
  outNode().runAction(sequence(leave, hide(), delay(half)));
}

}  // namespace tib
