#pragma once

#include "engine/render/drawing/CCProgressTimer.h"
#include "engine/world/transitions/CCTransitionScene.h"

// The transitions that wipe a snapshot of one scene over the other, through a progress timer.

namespace tib {

class CCRenderTexture;

/// The tag of that timer.
inline constexpr int64_t kCCSceneRadial = 0xC001;

/// The base of the wipes. It has no shape of its own, and so hands over at once.
class CCTransitionProgress : public TransitionKind<CCTransitionProgress> {
public:
  void onExit() override;

protected:
  /// Chooses the scene of the snapshot, and the percentages. By default the outgoing one shrinks away.
  virtual void setupTransition();
  virtual CCProgressTimer* progressTimerNodeWithRenderTexture(CCRenderTexture&) const { return nullptr; }
  CCProgressTimer* wedge(CCRenderTexture& snapshot, bool reverse) const;
  CCProgressTimer* bar(CCRenderTexture& snapshot, Point midpoint, Point changeRate) const;

  CCNode* _sceneToBeModified = nullptr;
  float _from = 0;
  float _to = 0;

private:
  void sceneOrder() override { setInSceneOnTop(false); }
  void animate() override;
};

class CCTransitionProgressRadialCCW
    : public TransitionKind<CCTransitionProgressRadialCCW, CCTransitionProgress> {
  CCProgressTimer* progressTimerNodeWithRenderTexture(CCRenderTexture& snapshot) const override {
    return wedge(snapshot, false);
  }
};

class CCTransitionProgressRadialCW
    : public TransitionKind<CCTransitionProgressRadialCW, CCTransitionProgress> {
  CCProgressTimer* progressTimerNodeWithRenderTexture(CCRenderTexture& snapshot) const override {
    return wedge(snapshot, true);
  }
};

/// Uncovers the incoming scene from the left.
class CCTransitionProgressHorizontal
    : public TransitionKind<CCTransitionProgressHorizontal, CCTransitionProgress> {
  CCProgressTimer* progressTimerNodeWithRenderTexture(CCRenderTexture& snapshot) const override {
    return bar(snapshot, {1, 0}, {1, 0});
  }
};

/// Uncovers the incoming scene from the top.
class CCTransitionProgressVertical
    : public TransitionKind<CCTransitionProgressVertical, CCTransitionProgress> {
  CCProgressTimer* progressTimerNodeWithRenderTexture(CCRenderTexture& snapshot) const override {
    return bar(snapshot, {0, 0}, {0, 1});
  }
};

/// The outgoing scene shrinks into the centre.
class CCTransitionProgressOutIn : public TransitionKind<CCTransitionProgressOutIn, CCTransitionProgress> {
  CCProgressTimer* progressTimerNodeWithRenderTexture(CCRenderTexture& snapshot) const override {
    return bar(snapshot, {0.5, 0.5}, {1, 1});
  }
};

/// The incoming scene grows from the centre.
class CCTransitionProgressInOut : public TransitionKind<CCTransitionProgressInOut, CCTransitionProgress> {
  void setupTransition() override;
  CCProgressTimer* progressTimerNodeWithRenderTexture(CCRenderTexture& snapshot) const override {
    return bar(snapshot, {0.5, 0.5}, {1, 1});
  }
};

}  // namespace tib
