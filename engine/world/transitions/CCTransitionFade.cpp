/*
 * Runs two fades on a temporary layer above the scenes, tagged kSceneFade so that onExit can
 * remove it. The colour fade covers the screen and swaps the scenes behind it, while the cross
 * fade works on snapshots of both scenes. Each animation ends in the finish step.
 */
#include "engine/world/transitions/CCTransitionFade.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/render/textures/CCRenderTexture.h"
#include "engine/world/transitions/SceneSnapshot.h"

namespace tib {
namespace {

constexpr int64_t fadeLayerZ = 2;
constexpr ccBlendFunc blendSum{1, 1};

/// Shows a snapshot of `scene` on `layer`, and answers its sprite.
CCSprite* addSnapshot(CCNode& layer, CCNode& scene, ccBlendFunc blend) {
  CCRenderTexture* snapshot = snapshotOf(scene, 0);
  if (!snapshot) return nullptr;
  snapshot->sprite()->setBlendFunc(blend);
  snapshot->sprite()->setOpacity(255);
  layer.addChild(snapshot);
  return snapshot->sprite();
}

}  // namespace

CCTransitionFade* CCTransitionFade::transitionWithDuration(double duration, CCScene* scene, ccColor3B color) {
  return TIB_CREATE(CCTransitionFade, initWithDuration(duration, scene, color));
}

bool CCTransitionFade::initWithDuration(double duration, CCScene* scene, ccColor3B color) {
  // Alpha 0 lets the layer start invisible, whatever colour is asked for.
  _color = {color.r, color.g, color.b, 0};
  return initWithDuration(duration, scene);
}

void CCTransitionFade::animate() {
  CCLayerColor* layer = CCLayerColor::layerWithColor(_color);
  inScene()->setVisible(leadsToRunningScene());
  addChild(layer, fadeLayerZ, kSceneFade);
  // The scenes are swapped when the colour is at its fullest: for a duration of 1, at 0.5.
  layer->runAction(
      sequence(fadeIn(duration() / 2), hideOutShowInAction(), fadeOut(duration() / 2), finishAction()));
}

void CCTransitionFade::onExit() {
  CCTransitionScene::onExit();
  removeChildByTag(kSceneFade, true);
}

void CCTransitionCrossFade::animate() {
  CCLayerColor* layer = CCLayerColor::layerWithColor({0, 0, 0, 0});
  // The incoming snapshot goes in first and so lies under the outgoing one, whose fading uncovers
  // it.
  addSnapshot(*layer, *inScene(), blendSum);
  CCSprite* outgoing = addSnapshot(*layer, outNode(), blendStraightAlpha);
  addChild(layer, fadeLayerZ, kSceneFade);
  // Without an outgoing sprite nothing could run the sequence that ends the transition, so it ends
  // at once.
  if (!outgoing) return finish();
  outgoing->runAction(sequence(fadeTo(duration(), 0), hideOutShowInAction(), finishAction()));
}

void CCTransitionCrossFade::onExit() {
  removeChildByTag(kSceneFade, true);
  CCTransitionScene::onExit();
}

}  // namespace tib
