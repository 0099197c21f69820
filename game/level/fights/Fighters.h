#pragma once

#include <string_view>

#include "game/common/Edition.h"

namespace tib {

enum class Attack {
  roll,    ///< A shot along the ground, to be jumped.
  aim,     ///< A slow shot at the hero.
  charge,  ///< The next run is twice as fast.
  spread,  ///< It is much wider for a moment.
};

/// What sets one end enemy apart. Times are ticks of 1/14 s, and speeds points a frame at tile size 27.
struct Fighter {
  std::string_view pictures;  ///< What its frame names begin with.
  Attack attack = Attack::roll;
  float speed = 0;
  int idleTicks = 0;
  int runTicks = 0;
  /// It turns to the hero before it attacks. One that can only be hit from behind must not.
  bool facesHero = true;
  bool flies = false;
};

namespace boss {

inline constexpr int baron = 1;
inline constexpr int badger = 2;
inline constexpr int toadstool = 3;
inline constexpr int wizardOnFoot = 4;
inline constexpr int beetleQueen = 5;

}  // namespace boss

/// What is left of the bar when its owner is beaten, at most.
inline constexpr float emptyBar = 0.05f;

/// 1 to 5 in edition 3, where each boss comes round again. Any level without one gives the first.
int bossNumber(Edition edition, int level);

/// The same for the levels that have a boss, and 0 for every other.
int bossOfLevel(Edition edition, int level);

const Fighter& fighterOf(Edition edition, int level);

}  // namespace tib
