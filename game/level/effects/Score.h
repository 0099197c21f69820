#pragma once

namespace tib {

class CCSprite;
struct Level;

/// Adds to the score. With `animated` the number also jumps up from the hero.
void Punkte(Level& level, int points, bool animated);

/// The points for an enemy, and one more in the run's count of kills.
void scoreKill(Level& level);
/// In a daily run, counts a beetle, a snail or a shell for its mission.
void tallyKill(Level& level, const CCSprite& enemy);
/// A daily run can no longer be won without a kill.
void noteKill(Level& level);

}  // namespace tib
