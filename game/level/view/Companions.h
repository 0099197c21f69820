#pragma once

namespace tib {

struct World;

/// Lets duskvale's shamrocks trail the hero, one for each heart beyond the first.
void steerCompanions(World& world, int iHerz);

}  // namespace tib
