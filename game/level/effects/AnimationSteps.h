#pragma once

#include "game/common/Edition.h"

// One tick of the frame animations.

namespace tib {

class CCSprite;
struct Level;
struct World;

/// An object of `itemArray`.
void animateEnemy(World& world, CCSprite& enemy);
/// An object of `animationArray`.
void animateProp(World& world, CCSprite& prop);
/// Portals, flags, and what hangs in the backdrop.
void animateScenery(Level& level);

/// The picture of a power-up by its `itemVar`.
std::string powerUpFrame(Edition edition, int variant, int step);

}  // namespace tib
