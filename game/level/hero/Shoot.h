#pragma once

namespace tib {

struct World;

/// Throws a pine cone the way the hero faces. The caller has paid for it.
void throwPineCone(World& world);

}  // namespace tib
