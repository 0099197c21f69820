#pragma once

namespace tib {

struct World;

/// Speeds up a held run, and turns it into `xMove`.
void Beschleunigen(World& world);
/// Lets a released run slide out, and ends a wall jump's kick.
void Rutschen(World& world);
/// One frame of the idle animation, if he has nothing else to do.
void standIdle(World& world);

}  // namespace tib
