#pragma once

namespace tib {

struct World;

/// Drifts the clouds and specks.
void Wolken(World& world);

}  // namespace tib
