#pragma once

namespace tib {

struct Level;
struct World;

// Each tests for itself whether it applies.

void walkAnimation(World& world);
void swimAnimation(World& world);
/// On the rope.
void schwingAnimation(World& world);
/// Fits the hat to the pose.
void tibAnimation(World& world);
/// The dust of a wall slide.
void wallFog(World& world);
/// The colours of invincibility and the after-images of the fever.
void calcGhostEffect(Level& level);

}  // namespace tib
