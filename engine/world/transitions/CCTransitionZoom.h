#pragma once

#include "engine/world/transitions/CCTransitionScene.h"

// The transitions that scale their scenes.

namespace tib {

/// The outgoing scene spins away to a dot, and the incoming one spins out of it.
class CCTransitionRotoZoom : public TransitionKind<CCTransitionRotoZoom> {
  void animate() override;
};

/// The outgoing scene shrinks and hops off to the left; the incoming one hops in and grows.
class CCTransitionJumpZoom : public TransitionKind<CCTransitionJumpZoom> {
  void animate() override;
};

/// The outgoing scene shrinks while the incoming one grows beside it.
class CCTransitionShrinkGrow : public TransitionKind<CCTransitionShrinkGrow, EasedOutTransition> {
  void animate() override;
};

}  // namespace tib
