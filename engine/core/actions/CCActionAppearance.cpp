/*
 * Works out how a node looks at a given progress and writes it as visibility, opacity or colour.
 * The factories and `init` methods only store parameters. Where an action starts from the node's
 * own look, `apply` works from the value kept by `begin`, not from the node's present one, so
 * rounding does not build up from step to step.
 */
#include "engine/core/actions/CCActionAppearance.h"

#include <cmath>

#include "platform/base/Numbers.h"

namespace tib {
namespace {

// `to` may lie below `from`: 200 to 100 at progress 0.25 gives 175.
uint8_t between(int from, int to, double progress) { return lowByte(from + (to - from) * progress); }

}  // namespace

CCBlink* CCBlink::actionWithDuration(double duration, uint64_t blinks) {
  return TIB_CREATE(CCBlink, initWithDuration(duration, blinks));
}

bool CCBlink::initWithDuration(double duration, uint64_t blinks) {
  _times = blinks;
  return CCActionInterval::initWithDuration(duration);
}

void CCBlink::apply(CCNode& node, double progress) {
  // Once the action is done nothing is written here, so a further update cannot undo what `finish`
  // restored.
  if (isDone()) return;
  const float slice = 1 / static_cast<float>(_times);
  // A blink is hidden in the first half of its slice and visible in the second. With 2 blinks a
  // slice is 0.5: progress 0.6 leaves 0.1, which hides the node, and 0.8 leaves 0.3, which shows
  // it.
  node.setVisible(std::fmod(static_cast<float>(progress), slice) > slice / 2);
}

CCActionInterval* CCFadeIn::reverse() const { return CCFadeOut::actionWithDuration(duration()); }

void CCFadeIn::apply(CCRGBAProtocol& node, double progress) { node.setOpacity(lowByte(255 * progress)); }

CCActionInterval* CCFadeOut::reverse() const { return CCFadeIn::actionWithDuration(duration()); }

void CCFadeOut::apply(CCRGBAProtocol& node, double progress) {
  node.setOpacity(lowByte(255 * (1 - progress)));
}

CCFadeTo* CCFadeTo::actionWithDuration(double duration, uint8_t opacity) {
  return TIB_CREATE(CCFadeTo, initWithDuration(duration, opacity));
}

bool CCFadeTo::initWithDuration(double duration, uint8_t opacity) {
  _toOpacity = opacity;
  return CCActionInterval::initWithDuration(duration);
}

void CCFadeTo::apply(CCRGBAProtocol& node, double progress) {
  node.setOpacity(between(_fromOpacity, _toOpacity, progress));
}

CCTintTo* CCTintTo::actionWithDuration(double duration, uint8_t red, uint8_t green, uint8_t blue) {
  return TIB_CREATE(CCTintTo, initWithDuration(duration, red, green, blue));
}

bool CCTintTo::initWithDuration(double duration, uint8_t red, uint8_t green, uint8_t blue) {
  _to = {red, green, blue};
  return CCActionInterval::initWithDuration(duration);
}

void CCTintTo::apply(CCRGBAProtocol& node, double progress) {
  node.setColor({between(_from.r, _to.r, progress), between(_from.g, _to.g, progress),
                 between(_from.b, _to.b, progress)});
}

CCTintBy* CCTintBy::actionWithDuration(double duration, int16_t red, int16_t green, int16_t blue) {
  return TIB_CREATE(CCTintBy, initWithDuration(duration, red, green, blue));
}

bool CCTintBy::initWithDuration(double duration, int16_t red, int16_t green, int16_t blue) {
  _deltaR = red;
  _deltaG = green;
  _deltaB = blue;
  return CCActionInterval::initWithDuration(duration);
}

void CCTintBy::apply(CCRGBAProtocol& node, double progress) {
  // The end is an `int` and may pass 255 before the result wraps: 200 shifted by 100 is 250
  // halfway and 44 at the end.
  const auto shifted = [&](int from, int delta) { return between(from, from + delta, progress); };
  node.setColor({shifted(_from.r, _deltaR), shifted(_from.g, _deltaG), shifted(_from.b, _deltaB)});
}

}  // namespace tib
