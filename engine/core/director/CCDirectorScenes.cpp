// The director's stack of scenes.

#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCScene.h"
#include "engine/world/transitions/CCTransitionScene.h"
#include "platform/base/Exception.h"

namespace tib {
namespace {

void require(bool condition, const char* reason) {
  if (!condition) throw Exception("CCDirector", reason);
}

void exitScene(CCScene& scene) {
  scene.onExitTransitionDidStart();
  scene.onExit();
}

}  // namespace

CCScene* CCDirector::runningScene() const { return _runningScene; }

void CCDirector::runWithScene(CCScene* scene) {
  pushScene(scene);
  startAnimation();
}

// Only notes the switch, which `setNextScene` carries out in the next frame. The covered scene
// stays on the stack and gets no cleanup, since it can come back.
void CCDirector::pushScene(CCScene* scene) {
  require(scene != nullptr, "there is no scene to push");
  _sendCleanupToScene = false;
  _scenesStack.push_back(scene);
  // A bare pointer: the stack holds the reference until the switch.
  _nextScene = scene;
}

void CCDirector::replaceScene(CCScene* scene) {
  require(scene != nullptr && !_scenesStack.empty(), "replacing takes a new scene and an old one");
  _sendCleanupToScene = true;
  _nextScene = scene;
  _scenesStack.back() = scene;
}

void CCDirector::popScene() {
  require(!_scenesStack.empty(), "there is no scene to pop");
  const Ref<CCScene> popped = std::move(_scenesStack.back());
  _scenesStack.pop_back();
  if (_scenesStack.empty()) return end();
  _sendCleanupToScene = true;
  _nextScene = _scenesStack.back();
}

// `level` is the number of scenes that remain: with four on the stack, level 1 pops three, from
// the top.
void CCDirector::popToSceneStackLevel(size_t level) {
  if (level == 0) return end();
  if (level >= _scenesStack.size()) return;
  while (_scenesStack.size() > level) {
    const Ref<CCScene> popped = std::move(_scenesStack.back());
    _scenesStack.pop_back();
    _nextScene = _scenesStack.back();
    if (popped->isRunning()) exitScene(*popped);
    popped->cleanup();
  }
  // The popped scenes were cleaned up in the loop, so the switch must not do it again.
  _sendCleanupToScene = false;
}

void CCDirector::setNextScene() {
  // A transition runs the exit and entry of the two scenes it joins. So nothing is exited here
  // when one comes in, and nothing is entered when one goes out.
  const bool fromTransition = isKindOf<CCTransitionScene>(_runningScene);
  const bool toTransition = isKindOf<CCTransitionScene>(_nextScene);

  if (const Ref<CCScene> outgoing = _runningScene; outgoing && !toTransition) {
    exitScene(*outgoing);
    if (_sendCleanupToScene) outgoing->cleanup();
  }
  // Cleared before `onEnter`, so that a change of scene asked for in there stays pending for the
  // next frame.
  const Ref<CCScene> incoming = std::exchange(_nextScene, nullptr);
  _runningScene = incoming;
  if (incoming && !fromTransition) {
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
  }
}

void CCDirector::dropScenes() {
  if (const Ref<CCScene> running = _runningScene) {
    exitScene(*running);
    running->cleanup();
  }
  _runningScene = nullptr;
  _nextScene = nullptr;
  // The member is already empty when the old scenes are released, in case a destructor looks at
  // the director.
  std::exchange(_scenesStack, {});
}

}  // namespace tib
