#pragma once

#include <functional>
#include <vector>

#include "engine/core/touch/CCTouchHandler.h"

namespace tib {

/// Routes the view's touches to the registered delegates: targeted ones first, lower priorities first,
/// and the newest of equals first. Changes asked for during a dispatch wait until it is over.
class CCTouchDispatcher : public Object, public CCTouchDelegate {
public:
  bool init() { return true; }

  /// The delegate is a `CCTouchAllAtOnceDelegate`.
  void addStandardDelegate(Object* delegate, int64_t priority);
  /// The delegate is a `CCTouchOneByOneDelegate`.
  void addTargetedDelegate(Object* delegate, int64_t priority, bool swallowsTouches);
  void removeDelegate(Object* delegate);
  void removeAllDelegates();
  /// Null when the delegate is not registered.
  CCTouchHandler* findHandler(const Object* delegate) const;
  void setPriority(int64_t priority, const Object* delegate);
  /// Cancels the touches claimed by the targeted delegates that `isCovered` names, as though their
  /// fingers had been lifted off them; the fingers' later phases still reach nobody else. During a
  /// dispatch this waits until it is over, so that a touch that is ending ends as it began.
  void withdrawClaims(std::function<bool(const Object& delegate)> isCovered);

  /// The fingers that are down and that no targeted delegate holds, in the order they came down. Among
  /// them are those that came down while events were off, and those whose delegate has gone since.
  TouchSet unclaimedTouches() const;

  /// Off while a scene transition runs. The fingers are still counted meanwhile.
  bool dispatchEvents() const { return _dispatchEvents; }
  void setDispatchEvents(bool dispatch) { _dispatchEvents = dispatch; }

  void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void touchesMoved(const TouchSet& touches, const TouchEvent& event) override;
  void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
  void touchesCancelled(const TouchSet& touches, const TouchEvent& event) override;
  void touches(const TouchSet& touches, const TouchEvent& event, TouchPhase phase);

  // Old names.

  [[deprecated]] static CCTouchDispatcher* sharedDispatcher();

private:
  using Handlers = std::vector<Ref<CCTouchHandler>>;

  void addHandler(CCTouchHandler* handler);
  void forceAddHandler(CCTouchHandler* handler);
  void forceRemoveDelegate(const Object* delegate);
  void forceRemoveAllDelegates();
  bool isSwallowed(Touch* touch, const TouchEvent& event, TouchPhase phase);
  void rearrangeHandlers();
  void applyQueuedChanges();
  void applyWithdrawals();
  void noteFingers(const TouchSet& touches, TouchPhase phase);

  Handlers _targetedHandlers;
  Handlers _standardHandlers;
  bool _locked = false;
  Handlers _handlersToAdd;
  std::vector<Ref<Object>> _handlersToRemove;
  bool _toQuit = false;
  std::vector<std::function<bool(const Object&)>> _withdrawals;
  bool _dispatchEvents = true;
  TouchSet _fingersDown;
};

}  // namespace tib
