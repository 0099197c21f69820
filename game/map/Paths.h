#pragma once

#include "game/map/MapScene.h"

namespace tib::worldmap {

/// The cells of duskvale's two secret levels.
inline constexpr Point secretCell1B{38, 73};
inline constexpr Point secretCell4B{25, 49};

/// A secret route takes the number of the level before it once it is open, and until then one that is
/// never reached.
void numberSecretRoute(const MapScene& map, Point cell);
/// Covers a cell of a locked level, and fades in one that has just been reached.
void spreadFog(const MapScene& map, Point cell);
/// Dims or hides the way to what is still locked.
void showPath(const MapScene& map, Point cell);

}  // namespace tib::worldmap
