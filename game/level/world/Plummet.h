#pragma once

#include <array>

#include "game/level/world/Body.h"

// The cycle that spiders and falling rocks share, counted in `help`: down to the ground, a rest, up to the
// ceiling, and another rest.

namespace tib {

/// Where one kind differs. Speeds are multiples of its `Move`.
struct Plummet {
  /// From its position to the probes that find the ground and the ceiling.
  std::array<Point, 5> feet;
  Point top;
  double settingOff = 0;  ///< In the last three frames of the rest at the top.
  double falling = 0;
  double liftingOff = 0;  ///< In the last three frames of the rest at the bottom.
};

/// The probes of all but the big rock.
Plummet narrowPlummet(const World& world, double feetDepth, double height);

enum class PlummetEvent { none, setsOff, lands, liftsOff };

/// `help` while it falls.
inline constexpr int plummeting = 0;

PlummetEvent stepPlummet(const World& world, CCSprite& body, const Plummet& plummet);

}  // namespace tib
