#pragma once

#include "engine/core/actions/CCAction.h"
#include "platform/base/Geometry.h"

namespace tib {

/// An action without duration: it has its whole effect in any one `update`. This base does nothing.
class CCActionInstant : public CCFiniteTimeAction {
public:
  static CCActionInstant* action() { return create<CCActionInstant>(); }
  CCActionInstant* copy() const override { return action(); }
  CCActionInstant* reverse() const override { return copy(); }
  void step(double) override { update(1); }
};

/// Gives `Self`, which has no parameters, a factory and a `copy`.
template <class Self>
class PlainInstant : public CCActionInstant {
public:
  static Self* action() { return create<Self>(); }
  CCActionInstant* copy() const override { return action(); }
};

class CCShow : public PlainInstant<CCShow> {
public:
  void update(double) override;
  CCActionInstant* reverse() const override;
};

class CCHide : public PlainInstant<CCHide> {
public:
  void update(double) override;
  CCActionInstant* reverse() const override;
};

class CCToggleVisibility : public PlainInstant<CCToggleVisibility> {
public:
  void update(double) override;
};

/// Mirrors a sprite left to right, or undoes that.
class CCFlipX : public CCActionInstant {
public:
  static CCFlipX* actionWithFlipX(bool flip) { return TIB_CREATE(CCFlipX, initWithFlipX(flip)); }
  bool initWithFlipX(bool flip);
  CCFlipX* copy() const override { return actionWithFlipX(_flipX); }
  CCFlipX* reverse() const override { return actionWithFlipX(!_flipX); }
  void update(double) override;

private:
  bool _flipX = false;
};

/// Turns a sprite upside down, or undoes that.
class CCFlipY : public CCActionInstant {
public:
  static CCFlipY* actionWithFlipY(bool flip) { return TIB_CREATE(CCFlipY, initWithFlipY(flip)); }
  bool initWithFlipY(bool flip);
  CCFlipY* copy() const override { return actionWithFlipY(_flipY); }
  CCFlipY* reverse() const override { return actionWithFlipY(!_flipY); }
  void update(double) override;

private:
  bool _flipY = false;
};

/// Puts a node at a position.
class CCPlace : public CCActionInstant {
public:
  static CCPlace* actionWithPosition(Point position) {
    return TIB_CREATE(CCPlace, initWithPosition(position));
  }
  bool initWithPosition(Point position);
  CCPlace* copy() const override { return actionWithPosition(_position); }
  void update(double) override;

private:
  Point _position;
};

}  // namespace tib
