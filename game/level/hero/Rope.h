#pragma once

#include "platform/base/Geometry.h"

namespace tib {

struct World;

/// Aims at the nearest rope point above the hero.
void checkRope(World& world);
/// Throws the hook at it, or lets go.
void toggleRope(World& world);
/// One frame of the pendulum. Answers the opposite of the hero's move.
Point calcSchwingen(World& world);
/// Draws the hook and the rope.
void calcSeil(World& world);
void hideRope(const World& world);

}  // namespace tib
