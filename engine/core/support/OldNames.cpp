// The old names that do more than pass their arguments on. The others are in their classes' headers.

#include "engine/core/actions/CCActionManager.h"
#include "engine/core/actions/CCAnimate.h"
#include "engine/core/director/CCDirector.h"
#include "engine/core/scheduler/CCScheduler.h"
#include "engine/core/touch/CCTouchDispatcher.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"

namespace tib {
namespace {

// Shared by both old batch constructors of CCSprite. A null batch is refused before its texture is
// read, and the batch is set only once the sprite has been initialised with that texture.
bool initInBatch(CCSprite& sprite, CCSpriteBatchNode* batch, Rect rect) {
  if (!batch || !sprite.initWithTexture(batch->texture(), rect)) return false;
  sprite.setBatchNode(batch);
  return true;
}

/// A copy, so that the caller's animation stays as it is.
CCAnimation* adapted(const CCAnimation* animation, bool restoreOriginalFrame,
                     std::optional<double> duration = {}) {
  // Null passes through, which leaves its handling to the newer methods that receive the result.
  if (!animation) return nullptr;
  CCAnimation* copy = animation->copy();
  copy->setRestoreOriginalFrame(restoreOriginalFrame);
  const auto frames = static_cast<double>(copy->frames().size());
  // Spreads the duration evenly over the frames: 2 seconds over 8 frames give 0.25 each. Without
  // frames the copy keeps its delay, which avoids a division by zero.
  if (duration && frames > 0) copy->setDelayPerUnit(static_cast<float>(*duration / frames));
  return copy;
}

}  // namespace

// Asks the director each time, so old and new callers share one scheduler.
CCScheduler* CCScheduler::sharedScheduler() { return CCDirector::sharedDirector()->scheduler(); }

CCActionManager* CCActionManager::sharedManager() { return CCDirector::sharedDirector()->actionManager(); }

CCTouchDispatcher* CCTouchDispatcher::sharedDispatcher() {
  return CCDirector::sharedDirector()->touchDispatcher();
}

CCSprite* CCSprite::spriteWithBatchNode(CCSpriteBatchNode* batch, Rect rect) {
  return create<CCSprite>([&](CCSprite* sprite) { return initInBatch(*sprite, batch, rect); });
}

bool CCSprite::initWithBatchNode(CCSpriteBatchNode* batch, Rect rect) {
  return initInBatch(*this, batch, rect);
}

CCAnimate* CCAnimate::actionWithAnimation(CCAnimation* animation, bool restoreOriginalFrame) {
  // The copy already carries the restore flag, so this resolves to the overload with one argument
  // and does not call itself.
  return actionWithAnimation(adapted(animation, restoreOriginalFrame));
}

CCAnimate* CCAnimate::actionWithDuration(double duration, CCAnimation* animation, bool restoreOriginalFrame) {
  // The duration replaces the animation's own delay per unit, in the copy only.
  return actionWithAnimation(adapted(animation, restoreOriginalFrame, duration));
}

bool CCAnimate::initWithAnimation(CCAnimation* animation, bool restoreOriginalFrame) {
  return initWithAnimation(adapted(animation, restoreOriginalFrame));
}

bool CCAnimate::initWithDuration(double duration, CCAnimation* animation, bool restoreOriginalFrame) {
  return initWithAnimation(adapted(animation, restoreOriginalFrame, duration));
}

}  // namespace tib
