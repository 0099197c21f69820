#pragma once

#include "engine/world/transitions/CCTransitionScene.h"

// The transitions that turn the screen over like a card, with the incoming scene on its back.

namespace tib {

/// A transition that can run either way: the orientation is 0 or 1.
class CCTransitionSceneOriented : public CCTransitionScene {
public:
  static CCTransitionSceneOriented* transitionWithDuration(double duration, CCScene* scene,
                                                           int orientation = 0) {
    return TIB_CREATE(CCTransitionSceneOriented, initWithDuration(duration, scene, orientation));
  }
  using CCTransitionScene::initWithDuration;
  bool initWithDuration(double duration, CCScene* scene, int orientation);

protected:
  struct Flip {
    /// The tilt of the turning axis for each scene, in degrees.
    float outAngleX;
    float inAngleX;
    /// The orientation with which the camera's angle rises.
    int forwardOrientation;
    bool zooms;
  };

  void flip(const Flip& style);

private:
  int _orientation = 0;
};

/// Makes the class `Self` a flip of the given style, with a factory of its own.
template <class Self, int outAngleX, int inAngleX, int forwardOrientation, bool zooms>
class FlipKind : public CCTransitionSceneOriented {
public:
  static Self* transitionWithDuration(double duration, CCScene* scene, int orientation = 0) {
    return TIB_CREATE(Self, initWithDuration(duration, scene, orientation));
  }

private:
  void animate() override { flip({outAngleX, inAngleX, forwardOrientation, zooms}); }
};

class CCTransitionFlipX : public FlipKind<CCTransitionFlipX, 0, 0, 1, false> {};
class CCTransitionFlipY : public FlipKind<CCTransitionFlipY, 90, 90, 0, false> {};
class CCTransitionFlipAngular : public FlipKind<CCTransitionFlipAngular, 45, -45, 1, false> {};
class CCTransitionZoomFlipX : public FlipKind<CCTransitionZoomFlipX, 0, 0, 1, true> {};
class CCTransitionZoomFlipY : public FlipKind<CCTransitionZoomFlipY, 90, 90, 0, true> {};
class CCTransitionZoomFlipAngular : public FlipKind<CCTransitionZoomFlipAngular, 45, -45, 0, true> {};

}  // namespace tib
