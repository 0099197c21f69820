#pragma once

#include "platform/base/Geometry.h"

// `shootArray` holds the hero's pine cones (`goldtopf` 0) and the enemies' projectiles. A spent shot stays
// in it, hidden.

namespace tib {

class CCSprite;
struct Level;
struct World;

/// `Type` of a projectile that ends in a splash.
inline constexpr int acidDrop = 2;

/// Lets an enemy's shot fly from a point of the level layer, at `speed` points a frame.
void addProjectile(World& world, CCSprite* shot, Point position, Point speed, int z = 1);

void moveShots(Level& level);

// The steps of one shot's frame. Each hides a shot that it stops.

enum class Struck { nothing, shell, other };

/// A cone against the first object that its box meets.
Struck hitObjects(Level& level, CCSprite& cone, const Rect& box);
/// What a cone that has met a guardian, the wizard or a boss does to it.
void hitEndEnemy(Level& level, CCSprite& enemy, const CCSprite& cone, const Rect& box);
/// Against walls, slopes and blocks. Answers whether the shot may fly on although it was stopped.
bool hitTerrain(Level& level, CCSprite& shot);

bool wasThrownRight(const CCSprite& cone);

}  // namespace tib
