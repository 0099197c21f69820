#pragma once

namespace tib {

struct Level;

/// Spends the boosts that were chosen before the level, and sets them off after the intro.
void useSelectedBoosts(Level& level);
/// Starts duskvale's flying start, if it was chosen.
void launchFlyingStart(Level& level);
/// Bought items work for the whole level.
void startItemTimers(Level& level);

}  // namespace tib
