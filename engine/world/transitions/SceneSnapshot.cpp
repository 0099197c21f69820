#include "engine/world/transitions/SceneSnapshot.h"

#include "engine/core/director/CCDirector.h"
#include "engine/core/math/MatrixStack.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/render/textures/CCRenderTexture.h"

namespace tib {
namespace {

// A render texture takes as much of the screen as it has pixels. Where the logical window is stretched over
// the screen, that is only a part of the window.
void fitWindowInto(const CCRenderTexture& snapshot) {
  const Size texture = snapshot.sprite()->texture()->contentSizeInPixels();
  const Size screen = CCDirector::sharedDirector()->winSizeInPixels();
  kmMat4 scaling = identityMatrix;
  scaling.at(0, 0) = static_cast<float>(texture.width / screen.width);
  scaling.at(1, 1) = static_cast<float>(texture.height / screen.height);
  ccMatrixStackMultiply(scaling);
}

}  // namespace

CCRenderTexture* snapshotOf(CCNode& scene, float backgroundAlpha) {
  const Size window = CCDirector::sharedDirector()->winSize();
  CCRenderTexture* snapshot =
      CCRenderTexture::renderTextureWithWidth(truncated(window.width), truncated(window.height));
  if (!snapshot) return nullptr;
  snapshot->sprite()->setAnchorPoint({0.5, 0.5});
  snapshot->setAnchorPoint({0.5, 0.5});
  snapshot->setPosition(window.centre());

  snapshot->beginWithClear(0, 0, 0, backgroundAlpha);
  fitWindowInto(*snapshot);
  scene.visit();
  snapshot->end();
  return snapshot;
}

}  // namespace tib
