#pragma once

#include "platform/base/Geometry.h"

// How the game configures the engine at launch.

namespace tib {

/// Shorter than a refresh, so every refresh gets a frame.
inline constexpr double animationInterval = 1.0 / 120;

/// Gives the shared director a new GL view and the 2D projection, and tells the loaders which files suit the
/// device. False when there is no GL context to be had.
bool setUpEngine(Rect bounds, bool highResolution);

}  // namespace tib
