#pragma once

#include "game/gui/Gui.h"

// What a run takes from the save store and gives back.

namespace tib {

/// Describes the run and fills its counters.
void resetAll(Gui& gui, const LevelRequest& request);
/// Can be repeated: the lifetime totals get each point, coin and kill once.
void saveToUserDefaults(Gui& gui);
/// A shop works on the stored purse, which `updateCoins` reads back.
void saveCoins(const Gui& gui);

/// The clock of a continued run, and of most new ones.
int fullClock();
bool adsAreOn();
/// Beginners and owners of unlimited lives lose none.
bool livesAreCharged(const Gui& gui);
/// Takes a life where one is charged, and answers how many are left.
int chargeLife(const Gui& gui);

}  // namespace tib
