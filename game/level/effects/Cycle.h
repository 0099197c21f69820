#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tib {

class CCActionInterval;
class CCSprite;

/// Frames that are numbered from 1: "Beetle_0001.png", "pickup_coin_01a.png".
struct Cycle {
  std::string_view prefix;
  int frames = 1;
  int digits = 4;
  std::string_view suffix = {};

  Cycle withSuffix(std::string_view newSuffix) const { return {prefix, frames, digits, newSuffix}; }
  /// Most duskvale pictures end in "a".
  Cycle laterIf(bool isLater) const { return withSuffix(isLater ? "a" : ""); }

  /// Steps count from 0, and wrap.
  std::string frameName(int step) const;
  void show(CCSprite& sprite, int step) const;
  CCActionInterval* play(std::span<const int> steps, float secondsPerFrame) const;
  CCActionInterval* playOnce(float secondsPerFrame) const;
};

}  // namespace tib
