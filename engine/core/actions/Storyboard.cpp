/*
 * Free functions that build actions, so that a timeline can be written as nested calls. Most pass
 * their arguments straight to the factory of an action class. Sequences and spawns first go
 * through a shared helper that drops null steps. The return types limit the nesting: easing and
 * endless repetition take interval actions, while an instant action can serve as a step or be
 * repeated a number of times.
 */
#include "engine/core/actions/Storyboard.h"

#include "engine/core/actions/CCActionAppearance.h"
#include "engine/core/actions/CCActionCall.h"
#include "engine/core/actions/CCActionCamera.h"
#include "engine/core/actions/CCActionComposite.h"
#include "engine/core/actions/CCActionEase.h"
#include "engine/core/actions/CCActionEndless.h"
#include "engine/core/actions/CCActionMove.h"
#include "engine/core/actions/CCActionTransform.h"
#include "engine/core/actions/CCAnimate.h"

namespace tib {
namespace {

// Copies the steps so that null ones can be erased, which lets a caller write an optional step as
// a null pointer: a, null, b is built from a and b. If nothing is left, the result is a delay of 0
// seconds, so `Pair` never receives an empty list.
template <class Pair>
CCActionInterval* joined(ActionList steps) {
  std::vector<CCFiniteTimeAction*> present(steps.begin(), steps.end());
  std::erase(present, nullptr);
  return present.empty() ? delay(0) : asInterval(Pair::actions(present));
}

}  // namespace

CCActionInterval* sequenceOf(ActionList steps) { return joined<CCSequence>(steps); }
CCActionInterval* spawnOf(ActionList steps) { return joined<CCSpawn>(steps); }
CCActionInterval* delay(double seconds) { return CCDelayTime::actionWithDuration(seconds); }
CCActionInterval* repeat(CCFiniteTimeAction* action, uint64_t times) {
  return CCRepeat::actionWithAction(action, times);
}
// The plain `CCAction` result keeps an endless action from being used as a step, since steps are
// `CCFiniteTimeAction`.
CCAction* forever(CCActionInterval* action) { return CCRepeatForever::actionWithAction(action); }

CCActionInterval* moveTo(double seconds, Point position) {
  return CCMoveTo::actionWithDuration(seconds, position);
}
// Offsets are applied as differences from the last step, so two of these running on one node add
// up.
CCActionInterval* moveBy(double seconds, Point offset) {
  return CCMoveBy::actionWithDuration(seconds, offset);
}
CCActionInterval* jumpTo(double seconds, Point position, double height, uint64_t jumps) {
  return CCJumpTo::actionWithDuration(seconds, position, height, jumps);
}
CCActionInterval* jumpBy(double seconds, Point offset, double height, uint64_t jumps) {
  return CCJumpBy::actionWithDuration(seconds, offset, height, jumps);
}
CCFiniteTimeAction* placeAt(Point position) { return CCPlace::actionWithPosition(position); }

CCActionInterval* scaleTo(double seconds, float scale) { return scaleTo(seconds, scale, scale); }
CCActionInterval* scaleTo(double seconds, float x, float y) {
  return CCScaleTo::actionWithDuration(seconds, x, y);
}
// The factor applies to the scale at the start: 2 takes a node from 1.5 to 3, and a second run
// takes it on to 6.
CCActionInterval* scaleBy(double seconds, float factor) { return scaleBy(seconds, factor, factor); }
CCActionInterval* scaleBy(double seconds, float x, float y) {
  return CCScaleBy::actionWithDuration(seconds, x, y);
}
// Sets both rotation axes, each the short way round: from 350 to 10 is a turn of 20 forwards.
CCActionInterval* rotateTo(double seconds, float degrees) {
  return CCRotateTo::actionWithDuration(seconds, degrees);
}
// The amount is used as it is, without being reduced, so 720 makes two full turns.
CCActionInterval* rotateBy(double seconds, float degrees) {
  return CCRotateBy::actionWithDuration(seconds, degrees);
}
// The starting x skew is first reduced to less than 180 degrees and the y skew to less than 360,
// so the first step can write a different but equivalent angle.
CCActionInterval* skewTo(double seconds, float x, float y) {
  return CCSkewTo::actionWithDuration(seconds, x, y);
}
CCActionInterval* orbit(float seconds, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                        float angleX, float deltaAngleX) {
  return CCOrbitCamera::actionWithDuration(seconds, radius, deltaRadius, angleZ, deltaAngleZ, angleX,
                                           deltaAngleX);
}

CCActionInterval* fadeIn(double seconds) { return CCFadeIn::actionWithDuration(seconds); }
CCActionInterval* fadeOut(double seconds) { return CCFadeOut::actionWithDuration(seconds); }
CCActionInterval* fadeTo(double seconds, uint8_t opacity) {
  return CCFadeTo::actionWithDuration(seconds, opacity);
}
CCActionInterval* tintTo(double seconds, ccColor3B color) {
  return CCTintTo::actionWithDuration(seconds, color.r, color.g, color.b);
}
CCActionInterval* blink(double seconds, uint64_t blinks) {
  return CCBlink::actionWithDuration(seconds, blinks);
}
// A null animation fails to initialize, so no action comes back; as a step of a sequence or spawn
// it is then left out.
CCActionInterval* animate(CCAnimation* animation) { return CCAnimate::actionWithAnimation(animation); }
CCFiniteTimeAction* show() { return CCShow::action(); }
CCFiniteTimeAction* hide() { return CCHide::action(); }

CCActionInterval* easeIn(CCActionInterval* action, float rate) {
  return CCEaseIn::actionWithAction(action, rate);
}
CCActionInterval* easeOut(CCActionInterval* action, float rate) {
  return CCEaseOut::actionWithAction(action, rate);
}
CCActionInterval* easeInOut(CCActionInterval* action, float rate) {
  return CCEaseInOut::actionWithAction(action, rate);
}

CCFiniteTimeAction* call(std::function<void()> block) {
  return CCCallBlock::actionWithBlock(std::move(block));
}
CCFiniteTimeAction* call(Object* target, Selector selector) {
  return CCCallFunc::actionWithTarget(target, selector);
}
CCFiniteTimeAction* callWithNode(std::function<void(CCNode*)> block) {
  return CCCallBlockN::actionWithBlock(std::move(block));
}
CCFiniteTimeAction* callWithNode(Object* target, Selector selector) {
  return CCCallFuncN::actionWithTarget(target, selector);
}
// `std::function` accepts the member function and calls it on the node that it is passed.
CCFiniteTimeAction* removeSelf() { return callWithNode(&CCNode::removeFromParent); }

}  // namespace tib
