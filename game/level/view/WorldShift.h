#pragma once

#include "platform/base/Geometry.h"

namespace tib {

struct World;

/// Moves the map and all that stands on it, without the shots, the backdrop and the hero.
void shiftWorld(World& world, Point offset);
/// The same with the shots, as in scrolling.
void scrollWorld(World& world, Point offset);
/// Moves the far background by `share` of the map's sideways `offset`.
void shiftFarBackground(World& world, double offset, double share = 0.016);
/// Moves the clouds as the map's sideways scroll by `offset` does outside duskvale.
void scrollClouds(World& world, double offset);

/// Scrolls the world and its backdrop under a running hero.
void scrollSideways(World& world, double offset);

/// The x on this screen of one that was chosen for a screen of 480 points.
double screenSpot(const World& world, double designX);
/// Whether a portal or a ride over this sideways distance moves the world, and not the hero.
bool shiftsWorld(const World& world, double distance);

}  // namespace tib
