/*
 * Ties a delegate to its priority and to the phases it wants to hear, and turns a phase into the
 * matching callback. A standard handler passes on whole sets and remembers nothing, whereas a
 * targeted one keeps each touch from the moment its delegate accepts it until it ends or is
 * cancelled. Its claims can be withdrawn in between: the touch then moves to a second set, where
 * it still counts as the delegate's but is no longer reported.
 */
#include "engine/core/touch/CCTouchHandler.h"

#include <algorithm>

#include "platform/base/Exception.h"

namespace tib {
namespace {

template <class Interface>
void requireInterface(Object* delegate) {
  // The cast of a null pointer gives null, so a missing delegate is refused with the same
  // exception.
  if (dynamic_cast<Interface*>(delegate)) return;
  throw Exception("CCTouchDispatcher", "the delegate does not take touches in that way");
}

}  // namespace

CCTouchHandler* CCTouchHandler::handlerWithDelegate(Object* delegate, int64_t priority) {
  return TIB_CREATE(CCTouchHandler, initWithDelegate(delegate, priority));
}

bool CCTouchHandler::initWithDelegate(Object* delegate, int64_t priority) {
  _delegate = delegate;
  _priority = priority;
  return true;
}

CCStandardTouchHandler* CCStandardTouchHandler::handlerWithDelegate(Object* delegate, int64_t priority) {
  return TIB_CREATE(CCStandardTouchHandler, initWithDelegate(delegate, priority));
}

bool CCStandardTouchHandler::initWithDelegate(Object* delegate, int64_t priority) {
  // Checked before anything is stored, so a refused delegate leaves the handler as it was.
  requireInterface<CCTouchAllAtOnceDelegate>(delegate);
  setEnabledSelectors(allTouchPhaseBits);
  return CCTouchHandler::initWithDelegate(delegate, priority);
}

void CCStandardTouchHandler::deliver(const TouchSet& touches, const TouchEvent& event,
                                     TouchPhase phase) const {
  if (!answers(phase)) return;
  // Cast anew for each delivery, since `setDelegate` can change the delegate between calls.
  auto& receiver = dynamic_cast<CCTouchAllAtOnceDelegate&>(*delegate());
  switch (phase) {
    case TouchPhase::began: return receiver.ccTouchesBegan(touches, event);
    case TouchPhase::moved: return receiver.ccTouchesMoved(touches, event);
    case TouchPhase::ended: return receiver.ccTouchesEnded(touches, event);
    case TouchPhase::cancelled: return receiver.ccTouchesCancelled(touches, event);
  }
}

CCTargetedTouchHandler* CCTargetedTouchHandler::handlerWithDelegate(Object* delegate, int64_t priority,
                                                                    bool swallows) {
  return TIB_CREATE(CCTargetedTouchHandler, initWithDelegate(delegate, priority, swallows));
}

bool CCTargetedTouchHandler::initWithDelegate(Object* delegate, int64_t priority, bool swallows) {
  requireInterface<CCTouchOneByOneDelegate>(delegate);
  _swallowsTouches = swallows;
  setEnabledSelectors(allTouchPhaseBits);
  return CCTouchHandler::initWithDelegate(delegate, priority);
}

bool CCTargetedTouchHandler::deliver(Touch* touch, const TouchEvent& event, TouchPhase phase) {
  auto& receiver = dynamic_cast<CCTouchOneByOneDelegate&>(*delegate());
  const bool wasClaimed = std::ranges::count(_claimedTouches, touch, &Ref<Touch>::get) > 0;
  if (phase == TouchPhase::began) {
    // The delegate is asked whatever `enabledSelectors` says, because its answer decides the
    // claim. The check below keeps a repeated beginning from listing the touch twice.
    const bool claims = receiver.ccTouchBegan(touch, event);
    if (claims && !wasClaimed) _claimedTouches.push_back(touch);
    return claims;
  }
  // For a withdrawn touch the answer is still true, so that a swallowing handler goes on keeping
  // it from the others. A touch claimed, withdrawn, moved and ended gives true throughout, and the
  // last step forgets it.
  if (std::ranges::count(_withdrawnTouches, touch, &Ref<Touch>::get) > 0) {
    if (phase != TouchPhase::moved) std::erase(_withdrawnTouches, touch);
    return true;
  }
  if (!wasClaimed) return false;
  // The selectors silence the callback only. The claim is kept, dropped and answered for in the
  // same way.
  if (answers(phase)) {
    if (phase == TouchPhase::moved) receiver.ccTouchMoved(touch, event);
    if (phase == TouchPhase::ended) receiver.ccTouchEnded(touch, event);
    if (phase == TouchPhase::cancelled) receiver.ccTouchCancelled(touch, event);
  }
  // Dropped after the callback, so the delegate still finds the touch among `claimedTouches` while
  // it hears of the end.
  if (phase != TouchPhase::moved) std::erase(_claimedTouches, touch);
  return true;
}

bool CCTargetedTouchHandler::holds(const Touch* touch) const {
  const auto isIt = [&](const Ref<Touch>& each) { return each.get() == touch; };
  return std::ranges::any_of(_claimedTouches, isIt) || std::ranges::any_of(_withdrawnTouches, isIt);
}

void CCTargetedTouchHandler::withdrawClaims() {
  // Moved over before the delegate is called, so a second withdrawal from within the callback
  // finds no claims and cancels nothing twice. The move happens even when cancellations are not
  // passed on.
  const TouchSet touches = std::exchange(_claimedTouches, {});
  _withdrawnTouches.insert(_withdrawnTouches.end(), touches.begin(), touches.end());
  if (!answers(TouchPhase::cancelled)) return;
  auto& receiver = dynamic_cast<CCTouchOneByOneDelegate&>(*delegate());
  for (Touch* touch : touches) receiver.ccTouchCancelled(touch, {touches});
}

}  // namespace tib
