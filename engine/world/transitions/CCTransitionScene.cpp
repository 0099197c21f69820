/*
 * Stands in as the running scene during a change of scenes and paints both of them from its own
 * `draw`. `initWithDuration` takes the outgoing scene from the director, and `onEnter` passes on
 * the enter and exit calls and starts `animate`. The action made by `finishAction` leads to
 * `finish`, and from there to `setNewScene`, which replaces the transition in the director. Its
 * `onExit` then turns touches back on and lets the outgoing scene exit.
 */
#include "engine/world/transitions/CCTransitionScene.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/director/CCDirector.h"
#include "engine/core/touch/CCTouchDispatcher.h"
#include "engine/render/gl/CCCamera.h"

namespace tib {
namespace {

void setTouchesEnabled(bool enabled) {
  if (CCTouchDispatcher* touches = CCDirector::sharedDirector()->touchDispatcher()) {
    touches->setDispatchEvents(enabled);
  }
}

void putBackInPlace(CCNode& scene) {
  scene.setPosition({0, 0});
  scene.setScale(1);
  scene.setRotation(0);
  scene.camera()->restore();
}

}  // namespace

bool CCTransitionScene::initWithDuration(double duration, CCScene* scene) {
  if (!scene || !CCScene::init()) return false;
  _duration = duration;
  _inScene = scene;
  CCScene* running = CCDirector::sharedDirector()->runningScene();
  // A scene that is already running counts as having no outgoing one. Otherwise it would be drawn
  // twice, and `onExit` would stop the very scene that is to go on.
  _leadsToRunningScene = running == scene;
  if (running && !_leadsToRunningScene) {
    _outNode = _outScene = running;
  } else {
    _outNode = CCNode::node();
    // It has to be a child of the transition, because actions on a node that is not running stay
    // paused and `finish` would never be reached.
    addChild(_outNode);
  }
  sceneOrder();
  return true;
}

void CCTransitionScene::draw() {
  CCScene::draw();
  if (_outScene && _inSceneOnTop) _outScene->visit();
  _inScene->visit();
  if (_outScene && !_inSceneOnTop) _outScene->visit();
}

void CCTransitionScene::onEnter() {
  CCScene::onEnter();
  setTouchesEnabled(false);
  if (_outScene) _outScene->onExitTransitionDidStart();
  if (_leadsToRunningScene) {
    // It has to leave before it comes back, or it would end up stopped.
    _inScene->onExitTransitionDidStart();
    _inScene->onExit();
  }
  _inScene->onEnter();
  animate();
}

void CCTransitionScene::onExit() {
  CCScene::onExit();
  setTouchesEnabled(true);
  if (_outScene) _outScene->onExit();
  _inScene->onEnterTransitionDidFinish();
}

void CCTransitionScene::cleanup() {
  CCScene::cleanup();
  if (_outScene && _sendCleanupToScene) _outScene->cleanup();
}

void CCTransitionScene::finish() {
  hideOutShowIn();
  putBackInPlace(*_inScene);
  putBackInPlace(*_outNode);
  // The hand-over is put off because `finish` can be called from `animate`, while `onEnter` is
  // still at work, or from within a running action.
  schedule(SELECTOR(CCTransitionScene, setNewScene));
}

void CCTransitionScene::setNewScene() {
  unschedule(SELECTOR(CCTransitionScene, setNewScene));
  CCDirector* director = CCDirector::sharedDirector();
  // Read before `replaceScene`, which may change the director's flag. `cleanup` needs it to decide
  // whether the outgoing scene is cleaned up as well.
  _sendCleanupToScene = director->sendCleanupToScene();
  director->replaceScene(_inScene);
  // Undoes `hideOutShowIn`, or an outgoing scene that is kept for later would come back invisible.
  _outNode->setVisible(true);
}

void CCTransitionScene::hideOutShowIn() {
  _inScene->setVisible(true);
  _outNode->setVisible(false);
}

CCFiniteTimeAction* CCTransitionScene::finishAction() {
  return call(this, SELECTOR(CCTransitionScene, finish));
}

CCFiniteTimeAction* CCTransitionScene::hideOutShowInAction() {
  return call(this, SELECTOR(CCTransitionScene, hideOutShowIn));
}

CCActionInterval* EasedOutTransition::easeActionWithAction(CCActionInterval* action) {
  return easeOut(action, 2);
}

}  // namespace tib
