#pragma once

#include "engine/world/transitions/CCTransitionScene.h"

// The transitions that work through a grid effect.

namespace tib {

/// The base of those that take the outgoing scene away tile by tile, from over the incoming one.
class TileTransition : public CCTransitionScene, public CCTransitionEaseScene {
public:
  CCActionInterval* easeActionWithAction(CCActionInterval* action) override { return action; }

private:
  virtual CCActionInterval* actionWithSize(Size gridSize) const = 0;
  void sceneOrder() override { setInSceneOnTop(false); }
  void animate() override;
};

class CCTransitionTurnOffTiles : public TransitionKind<CCTransitionTurnOffTiles, TileTransition> {
  CCActionInterval* actionWithSize(Size gridSize) const override;
};

class CCTransitionFadeTR : public TransitionKind<CCTransitionFadeTR, TileTransition> {
  CCActionInterval* actionWithSize(Size gridSize) const override;
};

class CCTransitionFadeBL : public TransitionKind<CCTransitionFadeBL, CCTransitionFadeTR> {
  CCActionInterval* actionWithSize(Size gridSize) const override;
};

class CCTransitionFadeUp : public TransitionKind<CCTransitionFadeUp, CCTransitionFadeTR> {
  CCActionInterval* actionWithSize(Size gridSize) const override;
};

class CCTransitionFadeDown : public TransitionKind<CCTransitionFadeDown, CCTransitionFadeTR> {
  CCActionInterval* actionWithSize(Size gridSize) const override;
};

/// The outgoing scene leaves in three columns, and the incoming one comes back in them.
class CCTransitionSplitCols : public TransitionKind<CCTransitionSplitCols>, public CCTransitionEaseScene {
public:
  CCActionInterval* easeActionWithAction(CCActionInterval* action) override;

private:
  virtual CCActionInterval* action() const;
  void animate() override;
};

class CCTransitionSplitRows : public TransitionKind<CCTransitionSplitRows, CCTransitionSplitCols> {
  CCActionInterval* action() const override;
};

/// The outgoing scene is turned like a page; or, backwards, the incoming one is turned back over it.
class CCTransitionPageTurn : public CCTransitionScene {
public:
  static CCTransitionPageTurn* transitionWithDuration(double duration, CCScene* scene,
                                                      bool backwards = false) {
    return TIB_CREATE(CCTransitionPageTurn, initWithDuration(duration, scene, backwards));
  }
  using CCTransitionScene::initWithDuration;
  bool initWithDuration(double duration, CCScene* scene, bool backwards);

private:
  CCActionInterval* actionWithSize(Size gridSize) const;
  void sceneOrder() override { setInSceneOnTop(_back); }
  void animate() override;

  bool _back = false;
};

}  // namespace tib
