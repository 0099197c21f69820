#pragma once

namespace tib {

struct Level;

/// Plays the hero's death, once, and hands over to the interface.
void GameOver(Level& level);
/// A frame of a run that is over. The clock ends a run without `GameOver`, and then he dies here.
void stayDead(Level& level);

/// Tests whether he has reached the finish, which wins the level or opens its fight.
void Gewonnen(Level& level);
void WonEnd(Level& level);

}  // namespace tib
