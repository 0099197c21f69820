/*
 * Steps an inner interval action, either over and over or with its time scaled, and moves a layer
 * so that it follows a node. The inner action is started with the driver's own target and gets its
 * time through the driver's `step`. For following, the range of positions is worked out once at
 * init, and a step then derives the layer's position afresh from that of the followed node.
 */
#include "engine/core/actions/CCActionEndless.h"

#include "engine/core/director/CCDirector.h"
#include "engine/core/math/PointMath.h"

namespace tib {
namespace {

/// A world that is smaller than the window is centred in it.
void meetHalfwayIfCrossed(float& low, float& high) {
  if (high < low) low = high = (low + high) * 0.5f;
}

}  // namespace

// Fails on null, because the later calls go to the inner action without a check.
bool IntervalDriver::initWithAction(CCActionInterval* action) {
  _innerAction = action;
  return action != nullptr;
}

void IntervalDriver::startWithTarget(Object* target) {
  CCAction::startWithTarget(target);
  _innerAction->startWithTarget(target);
}

CCRepeatForever* CCRepeatForever::actionWithAction(CCActionInterval* action) {
  return TIB_CREATE(CCRepeatForever, initWithAction(action));
}

void CCRepeatForever::step(double delta) {
  // Held for the whole step, since the inner action could be replaced while it runs.
  const Ref<CCActionInterval> inner = innerAction();
  inner->step(delta);
  if (!inner->isDone()) return;

  // With a duration of 1 and 1.25 elapsed, 0.25 goes into the next run. It must be read before the
  // restart, which sets the elapsed time back to 0.
  const double overshoot = inner->elapsed() - inner->duration();
  inner->startWithTarget(target());
  // The first step after a start only resets the clock.
  inner->step(0);
  inner->step(overshoot);
}

CCSpeed* CCSpeed::actionWithAction(CCActionInterval* action, double speed) {
  return TIB_CREATE(CCSpeed, initWithAction(action, speed));
}

bool CCSpeed::initWithAction(CCActionInterval* action, double speed) {
  _speed = speed;
  return IntervalDriver::initWithAction(action);
}

void CCSpeed::setValueForKey(float value, std::string_view key) {
  if (key == "speed") return setSpeed(value);
  IntervalDriver::setValueForKey(value, key);
}

void CCSpeed::stop() {
  innerAction()->stop();
  IntervalDriver::stop();
}

CCFollow* CCFollow::actionWithTarget(CCNode* followed) {
  return TIB_CREATE(CCFollow, initWithTarget(followed));
}

CCFollow* CCFollow::actionWithTarget(CCNode* followed, Rect worldBoundary) {
  return TIB_CREATE(CCFollow, initWithTarget(followed, worldBoundary));
}

bool CCFollow::initWithTarget(CCNode* followed) {
  _followedNode = followed;
  _fullScreenSize = CCDirector::sharedDirector()->winSize();
  return followed != nullptr;
}

bool CCFollow::initWithTarget(CCNode* followed, Rect world) {
  if (!initWithTarget(followed)) return false;
  auto& [left, right, top, bottom] = _boundary;
  // A window 480 wide on a world from 0 to 1000 gives a range from -520 to 0. If the world is 300
  // wide, the limits cross at 180 and 0, and both become 90.
  left = static_cast<float>(_fullScreenSize.width - (world.origin.x + world.size.width));
  right = static_cast<float>(-world.origin.x);
  top = static_cast<float>(-world.origin.y);
  bottom = static_cast<float>(_fullScreenSize.height - (world.origin.y + world.size.height));
  meetHalfwayIfCrossed(left, right);
  meetHalfwayIfCrossed(bottom, top);
  _boundarySet = true;
  _boundaryFullyCovered = left == right && top == bottom;
  return true;
}

CCFollow* CCFollow::copy() const {
  CCFollow* twin = actionWithTarget(_followedNode);
  // The limits are copied as they are, because the world rectangle they came from is not kept.
  twin->_boundarySet = _boundarySet;
  twin->_boundaryFullyCovered = _boundaryFullyCovered;
  twin->_fullScreenSize = _fullScreenSize;
  twin->_boundary = _boundary;
  twin->setTag(tag());
  return twin;
}

void CCFollow::step(double) {
  auto* layer = targetAs<CCNode>();
  if (!layer || (_boundarySet && _boundaryFullyCovered)) return;
  // With the window's centre at (240, 160) and the node at (600, 200), the layer goes to (-360,
  // -40).
  const Point centred = _fullScreenSize.centre() - _followedNode->position();
  const auto [left, right, top, bottom] = _boundary;
  layer->setPosition(_boundarySet ? clampPoint(centred, {left, bottom}, {right, top}) : centred);
}

}  // namespace tib
