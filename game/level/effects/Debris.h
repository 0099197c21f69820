#pragma once

#include "platform/base/Geometry.h"

namespace tib {

class CCSprite;
struct Level;
struct World;

/// Breaks a block at a point of the map into four pieces. The numbers are its `help`, `itemVar` and `Type`.
void startStoneeffekt(Level& level, Point position, int type, int tag, int brick);
/// Knocks away the enemies that stand on a block.
void destroyEnemiethroughWall(Level& level, CCSprite& block);

/// The way in which an enemy's pieces fly.
enum class Burst { right = 1, left, fromAbove, fromBelow };
/// Bursts an enemy at a point of the level layer. The caller scores, and puts the enemy itself away.
void enemydead(Level& level, Point position, Burst forcedirection, int enemyType, float enemyHelp);
/// Makes an enemy transparent, and bursts it where it is.
void burst(Level& level, CCSprite& enemy, Burst direction);

/// Lets a pickup fall to the ground from a point of the map.
void dropPickup(World& world, CCSprite* pickup, Point onMap, Point speed);

/// Lets the debris fall and land.
void calcStoneEffekt(World& world);

}  // namespace tib
