/*
 * Plays an animation's frames on a sprite, over one or more loops. Initialization turns the frame
 * delays into start times within a loop. `apply` then maps the overall progress to the current
 * loop and shows each frame that has come due, posting a notification for those with user
 * information. `_nextFrame` and `_executedLoops` carry the place between steps, so `begin` must
 * reset them for every run.
 */
#include "engine/core/actions/CCAnimate.h"

#include <algorithm>
#include <cmath>

#include "platform/base/NotificationCenter.h"
#include "platform/base/Numbers.h"

namespace tib {

CCAnimate* CCAnimate::actionWithAnimation(CCAnimation* animation) {
  return TIB_CREATE(CCAnimate, initWithAnimation(animation));
}

bool CCAnimate::initWithAnimation(CCAnimation* animation) {
  if (!animation) return false;
  _animation = animation;
  const float loopDuration = animation->duration();
  // Delays of 1, 2 and 1 units in a loop of 2 seconds make a unit 0.5 seconds and the split times
  // 0, 0.25 and 0.75.
  const float unit = loopDuration / animation->totalDelayUnits();
  float unitsBefore = 0;
  for (const CCAnimationFrame* frame : animation->frames()) {
    // An animation that takes no time shows all its frames at once.
    _splitTimes.push_back(loopDuration == 0 ? 0 : unitsBefore * unit / loopDuration);
    unitsBefore += frame->delayUnits();
  }
  return CCActionInterval::initWithDuration(loopDuration * static_cast<float>(animation->loops()));
}

CCAnimate* CCAnimate::reverse() const {
  CCAnimation::Frames frames;
  for (const CCAnimationFrame* frame : _animation->frames()) frames.emplace_back(frame->copy());
  std::reverse(frames.begin(), frames.end());
  CCAnimation* reversed = CCAnimation::animationWithAnimationFrames(
      std::move(frames), _animation->delayPerUnit(), _animation->loops());
  reversed->setRestoreOriginalFrame(_animation->restoreOriginalFrame());
  return actionWithAnimation(reversed);
}

void CCAnimate::begin(CCSprite& sprite) {
  _origFrame = _animation->restoreOriginalFrame() ? sprite.displayFrame() : nullptr;
  _nextFrame = 0;
  _executedLoops = 0;
}

void CCAnimate::apply(CCSprite& sprite, double progress) {
  const double inLoop = progressInLoop(progress);
  // The smaller size is the limit because `setAnimation` can bring in a different number of frames
  // while the split times stay.
  while (_nextFrame < std::min(_splitTimes.size(), _animation->frames().size()) &&
         _splitTimes[_nextFrame] <= inLoop) {
    // The reference keeps the frame alive through the post, even if an observer changes the
    // animation.
    const Ref<CCAnimationFrame> frame = _animation->frames()[_nextFrame++];
    sprite.setDisplayFrame(frame->spriteFrame());
    if (frame->userInfo().isNull()) continue;
    NotificationCenter::shared().post(CCAnimationFrameDisplayedNotification, &sprite, frame->userInfo());
  }
}

// With 3 loops, a progress of 0.5 gives 1.5 loops: the second loop starts again at frame 0 and the
// result is 0.5. A finished action skips the wrap, which would turn 1 into 0 and hold back the
// last frames.
double CCAnimate::progressInLoop(double progress) {
  if (progress >= 1) return progress;
  const double loops = progress * static_cast<double>(_animation->loops());
  if (truncated<uint64_t>(loops) > _executedLoops) {
    _nextFrame = 0;
    ++_executedLoops;
  }
  return std::fmod(static_cast<float>(loops), 1.0f);
}

void CCAnimate::finish(CCSprite& sprite) {
  if (_animation->restoreOriginalFrame() && _origFrame) sprite.setDisplayFrame(_origFrame);
}

}  // namespace tib
