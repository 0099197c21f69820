#pragma once

namespace tib {

class CCNode;
struct World;

/// Edition 3 closes in on a hero at rest, and backs off when he moves `speed` points a frame. `interface` is
/// a child of the level layer that has to keep its size and place.
void zoomWithSpeed(World& world, CCNode& interface, double speed);

}  // namespace tib
