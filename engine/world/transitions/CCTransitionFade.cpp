#include "engine/world/transitions/CCTransitionFade.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/director/CCDirector.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/render/textures/CCRenderTexture.h"

namespace tib {
namespace {

constexpr int64_t fadeLayerZ = 2;
constexpr ccBlendFunc blendSum{1, 1};

/// Draws `scene` once into a texture of the window's size, shows that on `layer`, and answers its sprite.
CCSprite* addSnapshot(CCNode& layer, CCNode& scene, ccBlendFunc blend) {
  const Size window = CCDirector::sharedDirector()->winSize();
  CCRenderTexture* snapshot =
      CCRenderTexture::renderTextureWithWidth(truncated(window.width), truncated(window.height));
  if (!snapshot) return nullptr;
  snapshot->sprite()->setAnchorPoint({0.5, 0.5});
  snapshot->setAnchorPoint({0.5, 0.5});
  snapshot->setPosition(window.centre());

  snapshot->begin();
  scene.visit();
  snapshot->end();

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
  _color = {color.r, color.g, color.b, 0};
  return initWithDuration(duration, scene);
}

void CCTransitionFade::animate() {
  CCLayerColor* layer = CCLayerColor::layerWithColor(_color);
  inScene()->setVisible(leadsToRunningScene());
  addChild(layer, fadeLayerZ, kSceneFade);
  layer->runAction(
      sequence(fadeIn(duration() / 2), hideOutShowInAction(), fadeOut(duration() / 2), finishAction()));
}

void CCTransitionFade::onExit() {
  CCTransitionScene::onExit();
  removeChildByTag(kSceneFade, true);
}

void CCTransitionCrossFade::animate() {
  CCLayerColor* layer = CCLayerColor::layerWithColor({0, 0, 0, 0});
  addSnapshot(*layer, *inScene(), blendSum);
  CCSprite* outgoing = addSnapshot(*layer, outNode(), blendStraightAlpha);
  addChild(layer, fadeLayerZ, kSceneFade);
  if (!outgoing) return finish();
  outgoing->runAction(sequence(fadeTo(duration(), 0), hideOutShowInAction(), finishAction()));
}

void CCTransitionCrossFade::onExit() {
  removeChildByTag(kSceneFade, true);
  CCTransitionScene::onExit();
}

}  // namespace tib
