#pragma once

#include "platform/host/Device.h"

// How each kind of screen maps to the logical window in which the game lays out.

namespace tib {

/// `viewSize` is the view's own size in points, which small phones keep.
Size logicalWindowSize(const Device& device, Size viewSize);

/// Pixels of the view for each logical point under the 2D projection.
float projectionDivisor(const Device& device, float contentScaleFactor);

}  // namespace tib
