#pragma once

#include <functional>
#include <span>

#include "engine/core/actions/CCActionInterval.h"
#include "engine/core/support/Types.h"
#include "platform/base/Geometry.h"
#include "platform/base/Selector.h"

// Short names for the actions of which the game's animations are made:
//
//     heading->runAction(sequence(delay(1.1), fadeIn(0.6)));
//
// Each call makes a new pooled action, which can run on one node at a time. Times are seconds and come first;
// angles are degrees clockwise.

namespace tib {

class CCAnimation;
class CCNode;

// Putting actions together. Null steps are left out, so a step can be conditional.

CCActionInterval* sequenceOf(std::span<CCFiniteTimeAction* const> steps);
CCActionInterval* spawnOf(std::span<CCFiniteTimeAction* const> steps);

/// One after the other.
template <class... Steps>
CCActionInterval* sequence(Steps... steps) {
  CCFiniteTimeAction* const list[] = {steps...};
  return sequenceOf(list);
}

/// All at once.
template <class... Steps>
CCActionInterval* spawn(Steps... steps) {
  CCFiniteTimeAction* const list[] = {steps...};
  return spawnOf(list);
}

CCActionInterval* delay(double seconds);
CCActionInterval* repeat(CCFiniteTimeAction* action, uint64_t times);
CCAction* forever(CCActionInterval* action);

/// Lets `stopActionByTag` and `getActionByTag` find it.
template <class Action>
Action* tagged(Action* action, int64_t tag) {
  action->setTag(tag);
  return action;
}

// Moving. Moves that run at the same time add up.

CCActionInterval* moveTo(double seconds, Point position);
CCActionInterval* moveBy(double seconds, Point offset);
CCActionInterval* jumpTo(double seconds, Point position, double height, uint64_t jumps = 1);
CCActionInterval* jumpBy(double seconds, Point offset, double height, uint64_t jumps = 1);
CCFiniteTimeAction* placeAt(Point position);

// Shape.

CCActionInterval* scaleTo(double seconds, float scale);
CCActionInterval* scaleTo(double seconds, float x, float y);
CCActionInterval* scaleBy(double seconds, float factor);
CCActionInterval* scaleBy(double seconds, float x, float y);
CCActionInterval* rotateTo(double seconds, float degrees);
CCActionInterval* rotateBy(double seconds, float degrees);
CCActionInterval* skewTo(double seconds, float x, float y);
/// The arguments of `CCOrbitCamera`.
CCActionInterval* orbit(float seconds, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                        float angleX, float deltaAngleX);

// Looks.

/// Starts from 0, whatever the opacity was.
CCActionInterval* fadeIn(double seconds);
/// Starts from 255, whatever the opacity was.
CCActionInterval* fadeOut(double seconds);
CCActionInterval* fadeTo(double seconds, uint8_t opacity);
CCActionInterval* tintTo(double seconds, ccColor3B color);
CCActionInterval* blink(double seconds, uint64_t blinks);
CCActionInterval* animate(CCAnimation* animation);
CCFiniteTimeAction* show();
CCFiniteTimeAction* hide();

// Easing, with the rate as the exponent.

CCActionInterval* easeIn(CCActionInterval* action, float rate);
CCActionInterval* easeOut(CCActionInterval* action, float rate);
CCActionInterval* easeInOut(CCActionInterval* action, float rate);

// Calling back. The node that runs the action is alive during the call; a lambda captures any other as a
// `Ref`.

CCFiniteTimeAction* call(std::function<void()> block);
/// Keeps `target` alive until the action is gone.
CCFiniteTimeAction* call(Object* target, Selector selector);
/// These two pass the node that runs the action.
CCFiniteTimeAction* callWithNode(std::function<void(CCNode*)> block);
CCFiniteTimeAction* callWithNode(Object* target, Selector selector);
/// Takes the node that runs it from its parent, with cleanup.
CCFiniteTimeAction* removeSelf();

}  // namespace tib
