#pragma once

#include "engine/core/support/Types.h"
#include "engine/world/transitions/CCTransitionScene.h"

namespace tib {

/// The tag of the layer through which a fade works.
inline constexpr int64_t kSceneFade = 0xFADEFADE;

/// Fades the outgoing scene into a colour, and the incoming one out of it.
class CCTransitionFade : public CCTransitionScene {
public:
  static CCTransitionFade* transitionWithDuration(double duration, CCScene* scene, ccColor3B color = ccBLACK);
  using CCTransitionScene::initWithDuration;
  bool initWithDuration(double duration, CCScene* scene, ccColor3B color);

  void onExit() override;

private:
  void animate() override;

  ccColor4B _color;
};

/// Fades a snapshot of the outgoing scene away over one of the incoming scene.
class CCTransitionCrossFade : public TransitionKind<CCTransitionCrossFade> {
public:
  void draw() override {}
  void onExit() override;

private:
  void animate() override;
};

}  // namespace tib
