#pragma once

#include "engine/core/nodes/CCScene.h"

namespace tib {

class CCActionInterval;
class CCFiniteTimeAction;

/// A scene that stands in for the running one while it animates over to the next, and then hands that one
/// to the director. Touches are off meanwhile. A member of the family starts its actions in `animate`.
class CCTransitionScene : public CCScene {
public:
  static CCTransitionScene* transitionWithDuration(double duration, CCScene* scene) {
    return TIB_CREATE(CCTransitionScene, initWithDuration(duration, scene));
  }
  /// Fails without a scene.
  virtual bool initWithDuration(double duration, CCScene* scene);

  CCScene* inScene() const { return _inScene; }
  /// Null when no scene was running, or the incoming one was.
  CCScene* outScene() const { return _outScene; }
  double duration() const { return _duration; }

  void draw() override;
  void onEnter() override;
  void onExit() override;
  void cleanup() override;

  /// Puts both scenes back in their places, and hands over on the next tick.
  void finish();
  void hideOutShowIn();

protected:
  virtual void sceneOrder() { setInSceneOnTop(true); }
  void setInSceneOnTop(bool onTop) { _inSceneOnTop = onTop; }

  /// Sets the scenes' start state and runs the actions, one of which ends with `finishAction`.
  virtual void animate() {}
  CCFiniteTimeAction* finishAction();
  CCFiniteTimeAction* hideOutShowInAction();
  /// The outgoing scene, or else an empty node that runs its actions, so that the transition still ends.
  CCNode& outNode() const { return *_outNode; }
  bool leadsToRunningScene() const { return _leadsToRunningScene; }

private:
  void setNewScene();

  Ref<CCScene> _inScene;
  Ref<CCScene> _outScene;
  Ref<CCNode> _outNode;
  double _duration = 0;
  bool _inSceneOnTop = false;
  bool _sendCleanupToScene = false;
  bool _leadsToRunningScene = false;
};

/// Gives the class `Self`, derived from `Base`, a factory of its own.
template <class Self, class Base = CCTransitionScene>
class TransitionKind : public Base {
public:
  static Self* transitionWithDuration(double duration, CCScene* scene) {
    return TIB_CREATE(Self, initWithDuration(duration, scene));
  }
};

/// A transition whose main action is wrapped in an easing.
class CCTransitionEaseScene {
public:
  virtual CCActionInterval* easeActionWithAction(CCActionInterval* action) = 0;

protected:
  ~CCTransitionEaseScene() = default;
};

/// The base of the transitions that start fast and slow down.
class EasedOutTransition : public CCTransitionScene, public CCTransitionEaseScene {
public:
  CCActionInterval* easeActionWithAction(CCActionInterval* action) override;
};

}  // namespace tib
