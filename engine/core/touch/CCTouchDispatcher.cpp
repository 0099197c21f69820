/*
 * Sends each batch of touches through the targeted handlers one touch at a time, then hands
 * whatever was not swallowed to the standard handlers as one set. `_locked` is up while delegates
 * are being called: additions and removals asked for meanwhile are queued, and sorting and
 * withdrawals wait as well. When the outermost dispatch ends, the queued changes are applied first
 * and the withdrawals after them, each withdrawal locking the lists again for its own walk.
 * Fingers are tracked apart from all this, so the record stays right even while events are off.
 */
#include "engine/core/touch/CCTouchDispatcher.h"

#include <algorithm>

namespace tib {
namespace {

const Object* delegateOf(const Ref<CCTouchHandler>& handler) { return handler->delegate(); }
const Object* delegateOf(const Ref<Object>& delegate) { return delegate; }
int64_t priorityOf(const Ref<CCTouchHandler>& handler) { return handler->priority(); }

// The `delegateOf` overloads let this one search serve both the handler lists and the queue of
// bare delegates. It compares by address and finds the first match.
auto findEntry(auto& list, const Object* delegate) {
  return std::ranges::find(list, delegate, [](const auto& entry) { return delegateOf(entry); });
}

/// The caller keeps the entry until the lists are whole, because it may be all that holds the delegate.
template <class Entry>
Entry takeFirst(std::vector<Entry>& list, const Object* delegate) {
  const auto found = findEntry(list, delegate);
  if (found == list.end()) return nullptr;
  Entry entry = std::move(*found);
  list.erase(found);
  return entry;
}

}  // namespace

void CCTouchDispatcher::addStandardDelegate(Object* delegate, int64_t priority) {
  const auto handler = allocate<CCStandardTouchHandler>();
  handler->initWithDelegate(delegate, priority);
  addHandler(handler);
}

void CCTouchDispatcher::addTargetedDelegate(Object* delegate, int64_t priority, bool swallowsTouches) {
  const auto handler = allocate<CCTargetedTouchHandler>();
  handler->initWithDelegate(delegate, priority, swallowsTouches);
  addHandler(handler);
}

void CCTouchDispatcher::addHandler(CCTouchHandler* handler) {
  if (!_locked) return forceAddHandler(handler);
  // An add that follows a queued removal of the same delegate cancels that removal, so the
  // registration already in the list simply stays.
  if (!takeFirst(_handlersToRemove, handler->delegate())) _handlersToAdd.push_back(handler);
}

void CCTouchDispatcher::forceAddHandler(CCTouchHandler* handler) {
  Handlers& list = isKindOf<CCTargetedTouchHandler>(handler) ? _targetedHandlers : _standardHandlers;
  // `lower_bound` finds the place before any equals, which puts the newest first: adding 0 to
  // priorities -1, 0, 0, 5 inserts at index 1. The list must already be sorted.
  list.insert(std::ranges::lower_bound(list, handler->priority(), {}, priorityOf), handler);
}

void CCTouchDispatcher::removeDelegate(Object* delegate) {
  if (!delegate) return;
  if (!_locked) return forceRemoveDelegate(delegate);
  // The mirror of `addHandler`: a registration still waiting in the queue is dropped there, and
  // only otherwise is a removal queued. The queue's `Ref` keeps the delegate alive until then.
  if (!takeFirst(_handlersToAdd, delegate)) _handlersToRemove.push_back(delegate);
}

void CCTouchDispatcher::forceRemoveDelegate(const Object* delegate) {
  // Named so that the handler, and perhaps the delegate with it, lives until the second list has
  // been searched.
  const Ref<CCTouchHandler> targeted = takeFirst(_targetedHandlers, delegate);
  takeFirst(_standardHandlers, delegate);
}

void CCTouchDispatcher::removeAllDelegates() {
  if (!_locked) return forceRemoveAllDelegates();
  // The flag is acted on last in `applyQueuedChanges`, so handlers queued during the same dispatch
  // go too.
  _toQuit = true;
}

void CCTouchDispatcher::forceRemoveAllDelegates() {
  // The members are emptied before the handlers are released at the end of the scope, so a
  // destructor that calls back in finds empty lists rather than half-destroyed ones.
  const Handlers targeted = std::exchange(_targetedHandlers, {});
  const Handlers standard = std::exchange(_standardHandlers, {});
}

CCTouchHandler* CCTouchDispatcher::findHandler(const Object* delegate) const {
  // Handlers still waiting to be added are searched too, so a delegate can be found, and its
  // priority changed, in the dispatch that registered it.
  for (const Handlers* list : {&_targetedHandlers, &_standardHandlers, &_handlersToAdd}) {
    if (const auto found = findEntry(*list, delegate); found != list->end()) return *found;
  }
  return nullptr;
}

void CCTouchDispatcher::setPriority(int64_t priority, const Object* delegate) {
  CCTouchHandler* handler = findHandler(delegate);
  if (!handler) return;
  handler->setPriority(priority);
  // Sorting under a walk would serve one handler twice and another not at all.
  if (!_locked) rearrangeHandlers();
}

void CCTouchDispatcher::withdrawClaims(std::function<bool(const Object& delegate)> isCovered) {
  _withdrawals.push_back(std::move(isCovered));
  if (!_locked) applyWithdrawals();
}

// A cancelled delegate may change the lists, or cover others in turn.
void CCTouchDispatcher::applyWithdrawals() {
  // A delegate called below may let go of the last other reference to this dispatcher.
  const Ref<CCTouchDispatcher> hold = this;
  while (!_withdrawals.empty()) {
    // The predicate is taken out of the queue before it is used, because a cancelled delegate may
    // push another and so reallocate the vector. The outer loop picks the new one up.
    const auto isCovered = std::move(_withdrawals.front());
    _withdrawals.erase(_withdrawals.begin());
    _locked = true;
    for (size_t i = 0; i < _targetedHandlers.size(); ++i) {
      const Ref<CCTouchHandler> handler = _targetedHandlers[i];
      if (isCovered(*handler->delegate())) static_cast<CCTargetedTouchHandler&>(*handler).withdrawClaims();
    }
    // Lowered outright rather than restored, so this may only be called while unlocked, as both
    // callers check.
    _locked = false;
    applyQueuedChanges();
  }
}

void CCTouchDispatcher::rearrangeHandlers() {
  for (Handlers* list : {&_targetedHandlers, &_standardHandlers}) {
    // The sort is stable, so handlers of equal priority keep their newest-first order.
    if (!std::ranges::is_sorted(*list, {}, priorityOf)) std::ranges::stable_sort(*list, {}, priorityOf);
  }
}

void CCTouchDispatcher::touchesBegan(const TouchSet& set, const TouchEvent& event) {
  // Noted before the dispatch, so a delegate that asks for `unclaimedTouches` during it already
  // sees this finger.
  noteFingers(set, TouchPhase::began);
  if (_dispatchEvents) touches(set, event, TouchPhase::began);
}

void CCTouchDispatcher::touchesMoved(const TouchSet& set, const TouchEvent& event) {
  if (_dispatchEvents) touches(set, event, TouchPhase::moved);
}

void CCTouchDispatcher::touchesEnded(const TouchSet& set, const TouchEvent& event) {
  noteFingers(set, TouchPhase::ended);
  if (_dispatchEvents) touches(set, event, TouchPhase::ended);
}

void CCTouchDispatcher::touchesCancelled(const TouchSet& set, const TouchEvent& event) {
  noteFingers(set, TouchPhase::cancelled);
  if (_dispatchEvents) touches(set, event, TouchPhase::cancelled);
}

void CCTouchDispatcher::touches(const TouchSet& set, const TouchEvent& event, TouchPhase phase) {
  const Ref<CCTouchDispatcher> hold = this;
  // The old value is kept for nested dispatches: an inner one finds true, puts true back and
  // leaves the queues to the outermost.
  const bool wasLocked = std::exchange(_locked, true);

  TouchSet remaining;
  for (Touch* touch : set) {
    if (!isSwallowed(touch, event, phase)) remaining.push_back(touch);
  }
  for (size_t i = 0; i < _standardHandlers.size() && !remaining.empty(); ++i) {
    static_cast<CCStandardTouchHandler&>(*_standardHandlers[i]).deliver(remaining, event, phase);
  }

  _locked = wasLocked;
  if (!_locked) applyQueuedChanges();
  if (!_locked) applyWithdrawals();
}

void CCTouchDispatcher::noteFingers(const TouchSet& set, TouchPhase phase) {
  for (Touch* touch : set) {
    // Erasing first means a touch that begins twice is listed once, at the end.
    std::erase(_fingersDown, touch);
    if (phase == TouchPhase::began) _fingersDown.push_back(touch);
  }
}

TouchSet CCTouchDispatcher::unclaimedTouches() const {
  TouchSet unclaimed;
  for (Touch* touch : _fingersDown) {
    const bool isHeld = std::ranges::any_of(_targetedHandlers, [&](const Ref<CCTouchHandler>& handler) {
      return static_cast<const CCTargetedTouchHandler&>(*handler).holds(touch);
    });
    if (!isHeld) unclaimed.push_back(touch);
  }
  return unclaimed;
}

bool CCTouchDispatcher::isSwallowed(Touch* touch, const TouchEvent& event, TouchPhase phase) {
  for (size_t i = 0; i < _targetedHandlers.size(); ++i) {
    auto& handler = static_cast<CCTargetedTouchHandler&>(*_targetedHandlers[i]);
    // A claim without swallowing lets the touch go on to later targeted handlers and to the
    // standard ones. The first handler that both claims and swallows ends the walk.
    if (handler.deliver(touch, event, phase) && handler.swallowsTouches()) return true;
  }
  return false;
}

void CCTouchDispatcher::applyQueuedChanges() {
  // Priorities may have changed during the dispatch, and the insertions below need sorted lists.
  rearrangeHandlers();
  // The queue is swapped out before the loop, so nothing that runs meanwhile can change the vector
  // being walked.
  for (CCTouchHandler* handler : std::exchange(_handlersToAdd, {})) forceAddHandler(handler);
  for (const Object* delegate : std::exchange(_handlersToRemove, {})) forceRemoveDelegate(delegate);
  if (std::exchange(_toQuit, false)) forceRemoveAllDelegates();
}

}  // namespace tib
