#pragma once

namespace tib {

struct World;

/// The hero's vertical step while he does not rise: he falls, slides down a wall, lands or stands.
void Fallen(World& world);

}  // namespace tib
