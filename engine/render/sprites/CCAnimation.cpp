/*
 * Builds animations from sprite frames, textures or image files, and keeps a running sum of delay
 * units from which the length of a pass follows. The other ways of adding a frame end in
 * `addSpriteFrame`, which wraps the sprite frame in a step of one unit.
 */
#include "engine/render/sprites/CCAnimation.h"

#include "engine/render/textures/CCTextureCache.h"
#include "platform/base/Log.h"

namespace tib {

bool CCAnimationFrame::initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, Value userInfo) {
  _spriteFrame = spriteFrame;
  _delayUnits = delayUnits;
  _userInfo = std::move(userInfo);
  return true;
}

// Copies the sprite frame as well, so changes to the copy's sprite frame don't reach this one; a
// null sprite frame stays null.
CCAnimationFrame* CCAnimationFrame::copy() const {
  CCSpriteFrame* spriteFrame = _spriteFrame ? _spriteFrame->copy() : nullptr;
  return TIB_CREATE(CCAnimationFrame, initWithSpriteFrame(spriteFrame, _delayUnits, _userInfo));
}

std::string CCAnimationFrame::description() const {
  return fmt::format("<{} | SpriteFrame = {}, delayUnits = {:.2f} >", classAndAddress(),
                     static_cast<const void*>(spriteFrame()), _delayUnits);
}

CCAnimation* CCAnimation::animationWithSpriteFrames(const std::vector<CCSpriteFrame*>& frames, float delay) {
  return TIB_CREATE(CCAnimation, initWithSpriteFrames(frames, delay));
}

CCAnimation* CCAnimation::animationWithAnimationFrames(Frames frames, float delayPerUnit, uint64_t loops) {
  return TIB_CREATE(CCAnimation, initWithAnimationFrames(std::move(frames), delayPerUnit, loops));
}

bool CCAnimation::initWithSpriteFrames(const std::vector<CCSpriteFrame*>& frames, float delay) {
  initWithAnimationFrames({}, delay, 1);
  // With one unit a frame, `delay` is the time of each: three frames at 0.2 last 0.6 seconds.
  for (CCSpriteFrame* frame : frames) addSpriteFrame(frame);
  return true;
}

bool CCAnimation::initWithAnimationFrames(Frames frames, float delayPerUnit, uint64_t loops) {
  _frames = std::move(frames);
  _delayPerUnit = delayPerUnit;
  _loops = loops;
  // Walks the member, as the parameter has been moved from. No entry may be null. Units of 1, 2
  // and 0.5 add 3.5, which at 0.1 seconds a unit makes 0.35 seconds.
  for (const auto& frame : _frames) _totalDelayUnits += frame->delayUnits();
  return true;
}

CCAnimation* CCAnimation::copy() const {
  // Sums the delay units afresh, so the copy's total follows any `setDelayUnits` made on the
  // shared frames since.
  CCAnimation* animation = animationWithAnimationFrames(_frames, _delayPerUnit, _loops);
  animation->setRestoreOriginalFrame(_restoreOriginalFrame);
  return animation;
}

std::string CCAnimation::description() const {
  return fmt::format("<{} | frames={}, totalDelayUnits={:f}, delayPerUnit={:f}, loops={}>", classAndAddress(),
                     _frames.size(), _totalDelayUnits, _delayPerUnit, _loops);
}

void CCAnimation::addSpriteFrame(CCSpriteFrame* frame) {
  _frames.emplace_back(TIB_CREATE(CCAnimationFrame, initWithSpriteFrame(frame, 1)));
  _totalDelayUnits += 1;
}

void CCAnimation::addSpriteFrameWithFilename(std::string_view file) {
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(file);
  // The rectangle covers the whole image. With a null texture it is empty, and a step is still
  // added.
  addSpriteFrameWithTexture(texture, {{}, texture ? texture->contentSize() : Size()});
}

void CCAnimation::addSpriteFrameWithTexture(CCTexture2D* texture, Rect rect) {
  addSpriteFrame(CCSpriteFrame::frameWithTexture(texture, rect));
}

}  // namespace tib
