#pragma once

#include <array>

#include "game/level/state/Gids.h"

// What the hero feels of the tiles around him.

namespace tib {

struct World;

/// Fills `hero.probes` for where he is now.
void placeProbes(World& world);
/// Whether they lie in the part of the map that collides.
bool areProbesOnMap(const World& world);

bool isOnIce(const World& world);
/// The two "Items" tiles under the middle of his stance, which is narrower than his feet.
std::array<Gid, 2> tilesUnderStance(const World& world);

/// The solid tile above the middle of a rising hero's head, or 0. One that only meets a corner of his head
/// pushes him aside.
Gid meetCeiling(World& world);
/// Ends the rise.
void bumpHead(World& world);

}  // namespace tib
