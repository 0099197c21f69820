#pragma once

namespace tib {

struct Level;

/// Switches the auto-pause on or off.
void enableTapToContinue(Level& level);

/// The level is frozen until the next touch.
bool isAutoPaused(const Level& level);
/// Once a frame.
void countIdleFrame(Level& level);
/// On every frozen frame.
void showAutoPause(const Level& level);
/// On every touch.
void endAutoPause(Level& level);

}  // namespace tib
