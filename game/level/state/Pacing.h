#pragma once

namespace tib {

/// The two counters that run on from one level into the next.
struct Pacing {
  int airRunOut = 0;         ///< Frames since a run-out in the air last slowed.
  unsigned rewindSteps = 0;  ///< Duskvale doubles every other one.
};

inline Pacing pacing;

}  // namespace tib
