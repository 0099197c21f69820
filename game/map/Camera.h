#pragma once

#include "game/map/MapScene.h"

// The camera is the position and the scale of the tile map. Its rates are per frame.

namespace tib::worldmap {

/// Looks at the head.
void startCamera(MapScene& map);
void stepCamera(MapScene& map);
/// Keeps the map within reach.
void calculateBorders(MapScene& map);
/// `spread` is how far the fingers have moved apart, in points.
void calculateZoom(MapScene& map, float spread);

/// The position of the map at which `spot` on it lies at the centre of the window.
Point centredOn(const MapScene& map, Point spot);
/// The spot of the map that lies under a point of the window.
Point spotUnder(const MapScene& map, Point window);

}  // namespace tib::worldmap
