#pragma once

namespace tib {

struct World;

/// The far and near backgrounds, and the clouds, flames, eyes or specks of the look.
void buildBackdrop(World& world);

}  // namespace tib
