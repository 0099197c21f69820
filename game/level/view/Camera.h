#pragma once

namespace tib {

struct Level;

/// Moves the world one step towards the view that the hero and the camera zones ask for.
void Camera(Level& level);

inline void settleCamera(Level& level, int steps) {
  for (int i = 0; i < steps; ++i) Camera(level);
}

}  // namespace tib
