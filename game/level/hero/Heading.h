#pragma once

#include "game/level/state/Hero.h"

namespace tib {

/// The hero's two run speeds as seen from one direction, so that a rule is written once for both.
struct Heading {
  float& speed;
  float& opposite;
  float sign;  ///< 1 to the right and −1 to the left, like his `scaleX`.

  static Heading rightOf(Hero& hero) { return {hero.right, hero.left, 1}; }
  static Heading leftOf(Hero& hero) { return {hero.left, hero.right, -1}; }

  bool isRight() const { return sign > 0; }
  Heading reversed() const { return {opposite, speed, -sign}; }
  /// Turns a held run into its run-out.
  void letGo() const {
    speed *= -2;
    opposite = 0;
  }
};

/// The usual top of a run speed.
inline constexpr float fullSpeed = 22;

}  // namespace tib
