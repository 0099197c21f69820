/*
 * Moves and scales the tile map under a fixed window. In each frame stepCamera either follows the
 * head's target or lets the map glide on, then holds it within the borders. calculateZoom relies
 * on the spot that stepCamera last stored in MapCenter, so that the map grows around the fingers.
 * Window and map coordinates are converted by centredOn and spotUnder.
 */
#include "game/map/Camera.h"

#include <algorithm>
#include <cmath>

#include "game/map/Friends.h"

namespace tib::worldmap {
namespace {

// The glide keeps this share of its speed in each frame, so it falls below half after nine frames.
constexpr double glideDecay = 0.925;
constexpr double panShare = 0.05;
// Each frame covers only a share of the way that is left, so the target would never quite be
// reached; within this distance it counts as reached.
constexpr double panTolerance = 12;
/// Design points between the fingers for a change of 1 in the scale.
constexpr float spreadPerScale = 110;

// The limits of the map's position, not of the spot in view: at upper its left and bottom edges
// show, at lower its right and top edges.
struct Bounds {
  Point lower;
  Point upper;
};

Bounds boundsOf(const MapScene& map) {
  const Point notch(2 * map.iPhoneXOffset, 0);
  if (map.tutorialVar != 0) {
    if (map.edition.dusk()) return {map.scaled(-325, -150) - notch, map.scaled(165, 45) + notch};
    return {map.scaled(-255, -65) - notch, map.scaled(135, 45) + notch};
  }
  const double tile = map.land.tileSide * map.land.WorldMap->scale();
  const Size cells = map.land.WorldMap->mapSize();
  const Point margin = map.scaled(165, 165) + Point(tile, 0) + notch;
  // With a window 480 wide, a map of 2000 and a margin of 200, x may run from 480 - 2000 - 200 =
  // -1720 to 200.
  return {map.layout.centre() * 2 - Point(cells.width, cells.height) * tile - margin, margin};
}

void clampAxis(Point& position, double Point::*axis, const Bounds& bounds) {
  if (position.*axis <= bounds.upper.*axis && position.*axis >= bounds.lower.*axis) return;
  position.*axis = position.*axis > bounds.upper.*axis ? bounds.upper.*axis : bounds.lower.*axis;
  position = {std::round(position.x), std::round(position.y)};
}

void followHead(MapScene& map) {
  CCNode& world = *map.land.WorldMap;
  const Point way = centredOn(map, map.markers.PlayersHeadGoToPositon) - world.position();
  if (std::abs(way.x) > panTolerance || std::abs(way.y) > panTolerance) {
    world.setPosition(world.position() + way * panShare);
    // Without this a glide from before the jump would carry on once the head is reached.
    map.view.bounceSrollingSpeed = {};
    return;
  }
  map.view.StartAnimation = false;
  // A bag's last touch gives the map back instead.
  if (map.treasure.schatzBekommen != Treasure::Stage::none) return;
  map.setTouchEnabled(true);
  map.openGate();
}

}  // namespace

Point centredOn(const MapScene& map, Point spot) {
  return map.layout.centre() - spot * map.land.WorldMap->scale();
}

Point spotUnder(const MapScene& map, Point window) {
  return (window - map.land.WorldMap->position()) / map.land.WorldMap->scale();
}

void startCamera(MapScene& map) {
  const Point head = map.markers.playersHead->position();
  map.land.WorldMap->setPosition(centredOn(map, head));
  calculateBorders(map);
  map.view.bounceSrollingEnabled = true;
  // A target of (0, 0) means that none was set, so the head's own place is used and followHead has
  // no way to go.
  if (map.markers.PlayersHeadGoToPositon == Point()) map.markers.PlayersHeadGoToPositon = head;
}

void stepCamera(MapScene& map) {
  Camera& view = map.view;
  fitFriendsToView(map);
  // Returns before the borders are applied, as clamping could hold the map away from a target near
  // the edge and the animation would never end.
  if (view.StartAnimation) return followHead(map);
  if (view.bounceSrollingEnabled) {
    view.bounceSrollingSpeed = view.bounceSrollingSpeed * glideDecay;
    map.land.WorldMap->setPosition(map.land.WorldMap->position() + view.bounceSrollingSpeed);
  }
  calculateBorders(map);
  const Point pinchCentre = map.fingers.pinch.zoomCenterPositon;
  const bool isPinching = map.fingers.fingerTest == 2 && pinchCentre.x != 0 && pinchCentre.y != 0;
  // MapCenter must rest during a pinch, because calculateZoom keeps that spot under the fingers.
  if (!isPinching) view.MapCenter->setPosition(spotUnder(map, map.layout.centre()));
}

void calculateBorders(MapScene& map) {
  const Bounds bounds = boundsOf(map);
  Point position = map.land.WorldMap->position();
  clampAxis(position, &Point::x, bounds);
  clampAxis(position, &Point::y, bounds);
  map.land.WorldMap->setPosition(position);
}

void calculateZoom(MapScene& map, float spread) {
  if (map.tutorialVar != 0 || !map.touchEnabledVariable || map.preview.PopUpMap) return;
  CCNode& world = *map.land.WorldMap;
  // At an iPadFactor of 1, a spread of 55 points adds 0.5 to the scale.
  const float wanted = world.scale() + spread / (spreadPerScale * map.layout.iPadFactor);
  world.setScale(map.edition.dusk() ? std::clamp(wanted, 0.45f, 1.5f) : std::clamp(wanted, 0.4f, 2.2f));
  // This is spotUnder solved for the position. It reads the scale again after setScale, so the
  // clamped value counts and the map does not drift at the limits.
  world.setPosition(map.fingers.pinch.zoomCenterPositon - map.view.MapCenter->position() * world.scale());
  calculateBorders(map);
}

}  // namespace tib::worldmap
