#pragma once

namespace tib {

struct Level;

void loadDailyMissionsValues(Level& level);
void saveDailyMissionsValues(Level& level);

}  // namespace tib
