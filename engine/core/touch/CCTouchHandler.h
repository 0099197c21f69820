#pragma once

#include <cstdint>

#include "engine/core/touch/CCTouchDelegate.h"

namespace tib {

constexpr int touchPhaseBit(TouchPhase phase) { return 1 << static_cast<int>(phase); }
inline constexpr int allTouchPhaseBits = 15;

/// One registration with the touch dispatcher. It keeps its delegate alive.
class CCTouchHandler : public Object {
public:
  static CCTouchHandler* handlerWithDelegate(Object* delegate, int64_t priority);
  virtual bool initWithDelegate(Object* delegate, int64_t priority);

  Object* delegate() const { return _delegate; }
  void setDelegate(Object* delegate) { _delegate = delegate; }
  int64_t priority() const { return _priority; }
  void setPriority(int64_t priority) { _priority = priority; }
  /// The phases that are passed on, as `touchPhaseBit`s.
  int enabledSelectors() const { return _enabledSelectors; }
  void setEnabledSelectors(int phases) { _enabledSelectors = phases; }

protected:
  bool answers(TouchPhase phase) const { return _enabledSelectors & touchPhaseBit(phase); }

private:
  Ref<Object> _delegate;
  int64_t _priority = 0;
  int _enabledSelectors = 0;
};

/// The registration of a `CCTouchAllAtOnceDelegate`.
class CCStandardTouchHandler : public CCTouchHandler {
public:
  static CCStandardTouchHandler* handlerWithDelegate(Object* delegate, int64_t priority);
  bool initWithDelegate(Object* delegate, int64_t priority) override;

  void deliver(const TouchSet& touches, const TouchEvent& event, TouchPhase phase) const;
};

/// The registration of a `CCTouchOneByOneDelegate`, with the touches that it has claimed.
class CCTargetedTouchHandler : public CCTouchHandler {
public:
  static CCTargetedTouchHandler* handlerWithDelegate(Object* delegate, int64_t priority, bool swallows);
  using CCTouchHandler::initWithDelegate;
  bool initWithDelegate(Object* delegate, int64_t priority, bool swallows);

  bool swallowsTouches() const { return _swallowsTouches; }
  void setSwallowsTouches(bool swallows) { _swallowsTouches = swallows; }
  const TouchSet& claimedTouches() const { return _claimedTouches; }
  /// The touch is claimed, or withdrawn and not yet ended.
  bool holds(const Touch* touch) const;

  /// Answers whether the touch is one of the delegate's.
  bool deliver(Touch* touch, const TouchEvent& event, TouchPhase phase);
  /// Cancels the touches that the delegate has claimed. It hears nothing more of them, but they stay its
  /// own until they end, so that they reach nobody else either.
  void withdrawClaims();

private:
  bool _swallowsTouches = false;
  TouchSet _claimedTouches;
  TouchSet _withdrawnTouches;
};

}  // namespace tib
