#pragma once

#include "game/common/Edition.h"

namespace tib {

struct Level;
struct Outfit;

/// Each drops the frames of the last level, which share their names with this one's.
void unloadCostumeSheets(Edition edition);
void unloadWorldSheets(Edition edition);
void loadObjectSheets(Edition edition);
/// Loads the hero's pictures and gives him the traits of what he wears.
void dressHero(Level& level);
void swapSuperCostume(const Outfit& outfit, bool isSuper);
void loadWorldSheet(Level& level);
void loadPineConeAndCoinSheets(Level& level);
void loadEndEnemySheet(Level& level);

}  // namespace tib
