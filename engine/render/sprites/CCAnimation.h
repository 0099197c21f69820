#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/sprites/CCSpriteFrame.h"
#include "platform/base/Value.h"

namespace tib {

/// One step of an animation: a sprite frame, which may be null, shown for a number of delay units.
class CCAnimationFrame : public Object {
public:
  bool initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, Value userInfo = {});
  CCAnimationFrame* copy() const;
  std::string description() const override;

  CCSpriteFrame* spriteFrame() const { return _spriteFrame; }
  void setSpriteFrame(CCSpriteFrame* spriteFrame) { _spriteFrame = spriteFrame; }
  float delayUnits() const { return _delayUnits; }
  void setDelayUnits(float units) { _delayUnits = units; }
  /// Announced when the frame is shown, unless it is null.
  const Value& userInfo() const { return _userInfo; }
  void setUserInfo(Value userInfo) { _userInfo = std::move(userInfo); }

private:
  Ref<CCSpriteFrame> _spriteFrame;
  float _delayUnits = 0;
  Value _userInfo;
};

/// A list of frames and their timing, for `CCAnimate` to play on a sprite.
class CCAnimation : public Object {
public:
  using Frames = std::vector<Ref<CCAnimationFrame>>;

  static CCAnimation* animation() { return create<CCAnimation>(); }
  static CCAnimation* animationWithSpriteFrames(const std::vector<CCSpriteFrame*>& frames, float delay = 0);
  static CCAnimation* animationWithAnimationFrames(Frames frames, float delayPerUnit, uint64_t loops);

  bool init() { return initWithSpriteFrames({}); }
  bool initWithSpriteFrames(const std::vector<CCSpriteFrame*>& frames, float delay = 0);
  bool initWithAnimationFrames(Frames frames, float delayPerUnit, uint64_t loops);

  /// The copy shares the animation frames.
  CCAnimation* copy() const;
  std::string description() const override;

  /// Each adds a frame of one delay unit.
  void addSpriteFrame(CCSpriteFrame* frame);
  void addSpriteFrameWithFilename(std::string_view file);
  void addSpriteFrameWithTexture(CCTexture2D* texture, Rect rect);

  const Frames& frames() const { return _frames; }
  /// Leaves `totalDelayUnits` as it is.
  void setFrames(Frames frames) { _frames = std::move(frames); }
  float totalDelayUnits() const { return _totalDelayUnits; }
  /// In seconds.
  float delayPerUnit() const { return _delayPerUnit; }
  void setDelayPerUnit(float seconds) { _delayPerUnit = seconds; }
  /// Of one pass, in seconds.
  float duration() const { return _totalDelayUnits * _delayPerUnit; }
  bool restoreOriginalFrame() const { return _restoreOriginalFrame; }
  void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
  uint64_t loops() const { return _loops; }
  void setLoops(uint64_t loops) { _loops = loops; }

  // Old names.

  [[deprecated]] static CCAnimation* animationWithFrames(const std::vector<CCSpriteFrame*>& frames,
                                                         float delay = 0) {
    return animationWithSpriteFrames(frames, delay);
  }
  [[deprecated]] bool initWithFrames(const std::vector<CCSpriteFrame*>& frames, float delay = 0) {
    return initWithSpriteFrames(frames, delay);
  }
  [[deprecated]] void addFrame(CCSpriteFrame* frame) { addSpriteFrame(frame); }
  [[deprecated]] void addFrameWithFilename(std::string_view file) { addSpriteFrameWithFilename(file); }
  [[deprecated]] void addFrameWithTexture(CCTexture2D* texture, Rect rect) {
    addSpriteFrameWithTexture(texture, rect);
  }

private:
  Frames _frames;
  float _totalDelayUnits = 0;
  float _delayPerUnit = 0;
  bool _restoreOriginalFrame = false;
  uint64_t _loops = 0;
};

}  // namespace tib
