/*
 * Wipes a still picture of one scene over the other through a progress timer. `animate` first has
 * `setupTransition` choose the scene to capture and the two percentages, then lets the subclass
 * shape the timer through `wedge` or `bar`. The timer becomes a child of the transition, and the
 * end of its action starts the hand-over.
 */
#include "engine/world/transitions/CCTransitionProgress.h"

#include "engine/core/actions/CCActionProgress.h"
#include "engine/core/actions/Storyboard.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/render/textures/CCRenderTexture.h"
#include "engine/world/transitions/SceneSnapshot.h"

namespace tib {
namespace {

// Children with a z of zero or more are drawn after the node's own `draw`, which here paints both
// scenes, so the timer lies on top of them.
constexpr int64_t timerZ = 2;

CCProgressTimer* timerShowing(CCRenderTexture& snapshot, ProgressType type) {
  // A render texture holds its picture upside down.
  snapshot.sprite()->setFlipY(true);
  CCProgressTimer* timer = CCProgressTimer::progressWithSprite(snapshot.sprite());
  timer->setType(type);
  timer->setPosition(snapshot.position());
  timer->setAnchorPoint({0.5, 0.5});
  return timer;
}

}  // namespace

void CCTransitionProgress::setupTransition() {
  _sceneToBeModified = &outNode();
  _from = 100;
  _to = 0;
}

void CCTransitionProgressInOut::setupTransition() {
  // The outgoing scene is not captured here, so it stays visible around the growing still until
  // `finish` hides it.
  _sceneToBeModified = inScene();
  _from = 0;
  _to = 100;
}

CCProgressTimer* CCTransitionProgress::wedge(CCRenderTexture& snapshot, bool reverse) const {
  CCProgressTimer* timer = timerShowing(snapshot, ProgressType::radial);
  timer->setReverseDirection(reverse);
  timer->setPercentage(_from);
  return timer;
}

CCProgressTimer* CCTransitionProgress::bar(CCRenderTexture& snapshot, Point midpoint,
                                           Point changeRate) const {
  CCProgressTimer* timer = timerShowing(snapshot, ProgressType::bar);
  timer->setMidpoint(midpoint);
  timer->setBarChangeRate(changeRate);
  timer->setPercentage(_from);
  return timer;
}

void CCTransitionProgress::animate() {
  setupTransition();
  // The picture has to be taken before the outgoing scene is hidden, since an invisible node draws
  // nothing when visited.
  CCRenderTexture* snapshot = snapshotOf(*_sceneToBeModified, 1);
  if (_sceneToBeModified == &outNode()) hideOutShowIn();
  CCProgressTimer* timer = snapshot ? progressTimerNodeWithRenderTexture(*snapshot) : nullptr;
  // Without a picture or a timer there is no action to end the transition, so it has to be
  // finished by hand.
  if (!timer) return finish();
  timer->runAction(sequence(CCProgressFromTo::actionWithDuration(duration(), _from, _to), finishAction()));
  addChild(timer, timerZ, kCCSceneRadial);
}

void CCTransitionProgress::onExit() {
  removeChildByTag(kCCSceneRadial, true);
  CCTransitionScene::onExit();
}

}  // namespace tib
