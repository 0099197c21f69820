#pragma once

namespace tib {

struct Hero;
struct World;

/// Seats the hero on a slope, which slows him uphill.
void schraegeTiles(World& world);
/// One frame without a slope under him. The contact outlasts the first.
void leaveSlope(Hero& hero);

}  // namespace tib
