#pragma once

#include "platform/host/Touch.h"

// The three ways of receiving touches. Whoever registers with the dispatcher must also be an `Object`.

namespace tib {

/// What the GL view calls.
class CCTouchDelegate {
public:
  virtual void touchesBegan(const TouchSet& touches, const TouchEvent& event) = 0;
  virtual void touchesMoved(const TouchSet& touches, const TouchEvent& event) = 0;
  virtual void touchesEnded(const TouchSet& touches, const TouchEvent& event) = 0;
  virtual void touchesCancelled(const TouchSet& touches, const TouchEvent& event) = 0;

protected:
  virtual ~CCTouchDelegate() = default;
};

/// A targeted delegate: it follows the touches that it claims.
class CCTouchOneByOneDelegate {
public:
  /// True claims the touch.
  virtual bool ccTouchBegan(Touch* touch, const TouchEvent& event) = 0;
  virtual void ccTouchMoved(Touch*, const TouchEvent&) {}
  virtual void ccTouchEnded(Touch*, const TouchEvent&) {}
  virtual void ccTouchCancelled(Touch*, const TouchEvent&) {}

protected:
  virtual ~CCTouchOneByOneDelegate() = default;
};

/// A standard delegate: it gets all the touches that no targeted delegate swallowed, never an empty set.
class CCTouchAllAtOnceDelegate {
public:
  virtual void ccTouchesBegan(const TouchSet&, const TouchEvent&) {}
  virtual void ccTouchesMoved(const TouchSet&, const TouchEvent&) {}
  virtual void ccTouchesEnded(const TouchSet&, const TouchEvent&) {}
  virtual void ccTouchesCancelled(const TouchSet&, const TouchEvent&) {}

protected:
  virtual ~CCTouchAllAtOnceDelegate() = default;
};

}  // namespace tib
