#pragma once

namespace tib {

struct Level;

void loadDailyMissionsValues(Level& level);
/// Adds what was earned since the last save, so it may be called more than once in a run.
void saveDailyMissionsValues(Level& level);
/// Counts a win and the way it was won, and saves.
void countWin(Level& level);

}  // namespace tib
