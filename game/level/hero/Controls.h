#pragma once

#include <optional>

#include "platform/host/KeyFingers.h"
#include "platform/host/Touch.h"

// The level has no buttons to hit: a touch acts by the zone of the screen that it is in.

namespace tib {

struct Level;

void touchesBegan(Level& level, const TouchSet& touches);
void touchesMoved(Level& level, const TouchSet& touches);
void touchesEnded(Level& level, const TouchSet& touches);
/// Once a frame. When the controls open, after the intro, a pause or a hint, a finger that is down on the
/// arrows counts as pressed.
void takeUpHeldFingers(Level& level);

/// The view point at which a key works a control. None while the level is not being played.
std::optional<Point> locateControl(const Level& level, Control control);

/// Lets go of a run on the ground, or of any run while a hint is up.
void stopMovement(Level& level);
/// Lets go of every control.
void releaseControls(Level& level);
void stopTutPause(Level& level);
/// A direction that is held when a flight from a cannon ends goes on at full speed.
void resumeRunAfterCannon(Level& level);

}  // namespace tib
