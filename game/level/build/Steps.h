#pragma once

#include "game/level/build/Site.h"

// The steps of construction, by the file that holds them. A step that takes a site tests the site's gids
// itself, and does nothing where they are not its own.

namespace tib {

// Layers.cpp
/// Whether a gid of the "Bonus" layer is laid into "Items"; the others are marks for "Info".
bool isBonusTerrain(Gid gid);
void prepareLayers(Site& site);
void fadeInDailyTiles(const Site& site);
void varyGroundTop(const Site& site);
void hideTilesOverBackScenery(const Site& site);
void overlayBonusMark(Site& site);
void clearUnusedTiles(const Site& site);
void tintBridge(const Site& site);
void varyFill(const Site& site);

// Markers.cpp
void markRocketLevel(const Site& site);
void placeHelpSign(const Site& site);
void placeFinish(const Site& site);
void placeSignPost(const Site& site);
void placeCannons(const Site& site);
void markCamera(Site& site);
void placeSwarm(const Site& site);
void placeRopePoint(const Site& site);
void placeHero(const Site& site);
void placeCheckpoint(const Site& site);

// Scenery.cpp
void swayPlank(const Site& site);
void placeTerrainCandle(const Site& site);
void placeDecoration(const Site& site);
void placeFence(const Site& site);
void placeIce(const Site& site);
void placePortal(const Site& site);

// Liquids.cpp
void placeWater(const Site& site);
void placeLava(const Site& site);

// Platforms.cpp
void placePlatforms(const Site& site);

// Blocks.cpp
void placeBlock(const Site& site);
void addItemBlock(const Site& site, CCSprite* block);

// MiniGame.cpp
bool isColourMark(Gid gid);
void placeDoor(const Site& site);
void placePlunger(const Site& site);

// Enemies.cpp, Hazards.cpp, EndEnemy.cpp
void placeEnemy(const Site& site);
void placeHazard(const Site& site);
void placeEndEnemy(const Site& site);
void addSawBolt(CCSprite& saw);

// Pickups.cpp
void placePickup(Site& site);
void hideRandomPowerUp(const Site& site);
/// Once all pots have their numbers, takes away those that the player already has.
void removeFoundPots(Level& level);
/// `scale` is the bubble's size on the screen.
CCSprite* wrapInBubble(CCSprite& pickup, float scale, uint8_t opacity, Point position);
/// Starts the idle bob within a second, on devices that can afford it.
void bobSoon(const Site& site, CCSprite& pickup);

// Closing.cpp
void closeConstruction(Level& level);

}  // namespace tib
