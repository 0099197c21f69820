#pragma once

#include "engine/world/transitions/CCTransitionScene.h"

// The transitions in which the incoming scene comes in from the left, right, top or bottom.

namespace tib {

/// The incoming scene moves in over the outgoing one.
class CCTransitionMoveInL : public TransitionKind<CCTransitionMoveInL, EasedOutTransition> {
protected:
  /// Where the incoming scene starts, in windows.
  virtual Point side() const { return {-1, 0}; }

private:
  void animate() override;
};

class CCTransitionMoveInR : public TransitionKind<CCTransitionMoveInR, CCTransitionMoveInL> {
  Point side() const override { return {1, 0}; }
};

class CCTransitionMoveInT : public TransitionKind<CCTransitionMoveInT, CCTransitionMoveInL> {
  Point side() const override { return {0, 1}; }
};

class CCTransitionMoveInB : public TransitionKind<CCTransitionMoveInB, CCTransitionMoveInL> {
  Point side() const override { return {0, -1}; }
};

/// The incoming scene pushes the outgoing one off the screen.
class CCTransitionSlideInL : public TransitionKind<CCTransitionSlideInL, EasedOutTransition> {
protected:
  /// Where the incoming scene starts, in windows.
  virtual Point side() const { return {-1, 0}; }

private:
  void sceneOrder() override;
  void animate() override;
};

class CCTransitionSlideInR : public TransitionKind<CCTransitionSlideInR, CCTransitionSlideInL> {
  Point side() const override { return {1, 0}; }
};

class CCTransitionSlideInT : public TransitionKind<CCTransitionSlideInT, CCTransitionSlideInL> {
  Point side() const override { return {0, 1}; }
};

class CCTransitionSlideInB : public TransitionKind<CCTransitionSlideInB, CCTransitionSlideInL> {
  Point side() const override { return {0, -1}; }
};

}  // namespace tib
