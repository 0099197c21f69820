#pragma once

#include <vector>

#include "engine/core/actions/CCActionInterval.h"
#include "engine/render/sprites/CCAnimation.h"
#include "engine/render/sprites/CCSprite.h"

namespace tib {

/// Posted with the sprite as the sender whenever a frame with user information is shown.
inline constexpr std::string_view CCAnimationFrameDisplayedNotification =
    "CCAnimationFrameDisplayedNotification";

/// Shows the frames of an animation on a sprite.
class CCAnimate : public ActionOn<CCSprite> {
public:
  static CCAnimate* actionWithAnimation(CCAnimation* animation);
  bool initWithAnimation(CCAnimation* animation);
  CCAnimate* copy() const override { return actionWithAnimation(_animation->copy()); }
  CCAnimate* reverse() const override;

  CCAnimation* animation() const { return _animation; }
  /// Keeps the timing of the first animation.
  void setAnimation(CCAnimation* animation) { _animation = animation; }

  // Old names.

  [[deprecated]] static CCAnimate* actionWithAnimation(CCAnimation* animation, bool restoreOriginalFrame);
  [[deprecated]] static CCAnimate* actionWithDuration(double duration, CCAnimation* animation,
                                                      bool restoreOriginalFrame);
  [[deprecated]] bool initWithAnimation(CCAnimation* animation, bool restoreOriginalFrame);
  [[deprecated]] bool initWithDuration(double duration, CCAnimation* animation, bool restoreOriginalFrame);

private:
  void begin(CCSprite& sprite) override;
  void apply(CCSprite& sprite, double progress) override;
  void finish(CCSprite& sprite) override;
  double progressInLoop(double progress);

  /// Where in one loop, from 0 to 1, each frame begins.
  std::vector<float> _splitTimes;
  size_t _nextFrame = 0;
  Ref<CCAnimation> _animation;
  Ref<CCSpriteFrame> _origFrame;
  uint64_t _executedLoops = 0;
};

}  // namespace tib
