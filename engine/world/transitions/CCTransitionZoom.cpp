/*
 * Scales the two scenes about chosen anchor points, with spins or hops added in some kinds. Each
 * `animate` sets the start state and gives both scenes their actions, and the one that ends in
 * `finishAction` lasts at least as long as the other.
 */
#include "engine/world/transitions/CCTransitionZoom.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/director/CCDirector.h"

namespace tib {
namespace {

constexpr float dotScale = 0.001f;
constexpr Point middle{0.5, 0.5};

}  // namespace

void CCTransitionRotoZoom::animate() {
  inScene()->setScale(dotScale);
  outNode().setScale(1);
  inScene()->setAnchorPoint(middle);
  outNode().setAnchorPoint(middle);

  const double half = duration() / 2;
  // The outgoing scene shrinks from 1 to 0.001 in the first half and then waits. Reversed, the
  // wait comes first and the scale grows by 1 / 0.001 = 1000, from 0.001 back to 1, which is why
  // `dotScale` must not be zero.
  auto* spinAway = sequence(spawn(scaleBy(half, dotScale), rotateBy(half, 720)), delay(half));
  outNode().runAction(spinAway);
  inScene()->runAction(sequence(spinAway->reverse(), finishAction()));
}

void CCTransitionJumpZoom::animate() {
  const double width = CCDirector::sharedDirector()->winSize().width;
  inScene()->setScale(0.5f);
  inScene()->setPosition({width, 0});
  inScene()->setAnchorPoint(middle);
  outNode().setAnchorPoint(middle);

  // With a duration of 4 seconds, the outgoing scene shrinks in the first and hops away in the
  // second; the incoming one hops in during the third and grows during the fourth.
  const double quarter = duration() / 4;
  const auto hop = [&] { return jumpBy(quarter, {-width, 0}, width / 4, 2); };
  outNode().runAction(sequence(scaleTo(quarter, 0.5f), hop()));
  inScene()->runAction(sequence(delay(duration() / 2), sequence(hop(), scaleTo(quarter, 1)), finishAction()));
}

void CCTransitionShrinkGrow::animate() {
  inScene()->setScale(dotScale);
  outNode().setScale(1);
  // Scaling about points two thirds and one third across keeps the growing and the shrinking scene
  // side by side.
  inScene()->setAnchorPoint({2 / 3.0f, 0.5});
  outNode().setAnchorPoint({1 / 3.0f, 0.5});

  inScene()->runAction(easeActionWithAction(scaleTo(duration(), 1)));
  outNode().runAction(sequence(easeActionWithAction(scaleTo(duration(), 0.01f)), finishAction()));
}

}  // namespace tib
