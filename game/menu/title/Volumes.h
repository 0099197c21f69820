#pragma once

namespace tib {

/// Sets the volumes of effects and music as the player's two switches are saved.
void applyMenuVolumes();

}  // namespace tib
