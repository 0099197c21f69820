#pragma once

namespace tib {

struct Level;

/// The hero has touched something harmful. Decides for itself whether that costs a heart.
void Getroffen(Level& level);

}  // namespace tib
