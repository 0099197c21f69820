// Fingers on the map: a drag scrolls, a pinch zooms, a tap opens a level. A touch that begins on a button
// belongs to its menu, which passes it on to the handlers for single touches. So that a menu can tell the
// map of a touch that misses it too, `ccTouchBegan` may run several times for one finger.

#include <algorithm>
#include <cmath>

#include "engine/core/director/CCDirector.h"
#include "game/map/Camera.h"
#include "game/map/Launch.h"
#include "game/map/LevelPreview.h"
#include "game/map/MapScene.h"
#include "game/map/Treasure.h"

namespace tib {

using namespace worldmap;

namespace {

// Design points.
constexpr double deadZone = 3;
constexpr double fingertip = 3;
/// A longer step means that a point has changed fingers.
constexpr float longestPinchStep = 35;

constexpr double touchedShareOfButton = 0.8;

Point locationOf(const Touch* touch) { return CCDirector::sharedDirector()->convertTouchToGL(touch); }

float distance(Point a, Point b) { return static_cast<float>(std::hypot(a.x - b.x, a.y - b.y)); }

bool isCovered(const MapScene& map) {
  return map.fingers.touchNochZuEarly || map.preview.PopUpMap || map.openPopup;
}

bool isTracking(const MapScene& map) {
  return !isCovered(map) && map.fingers.fingerTest != 0 && !map.overlays.eventMenu && !map.overlays.SocialP;
}

void countFingers(Fingers& fingers, size_t count) {
  if (fingers.fingerTest == 0) fingers.noBounceEnd = false;
  if (fingers.fingerTest <= 1) fingers.pinch = {};
  fingers.fingerTest += static_cast<int>(count);
}

void liftFingers(MapScene& map, size_t count) {
  map.fingers.fingerTest = std::max(map.fingers.fingerTest - static_cast<int>(count), 0);
  if (!map.fingers.noBounceEnd) map.view.bounceSrollingEnabled = true;
}

/// Answers whether the map moved.
bool drag(MapScene& map, Point location) {
  Fingers& fingers = map.fingers;
  if (fingers.noBounceEnd) return false;
  if (distance(location, fingers.currentMapLocationBeginn) <= deadZone * map.layout.iPadFactor) return false;
  map.view.bounceSrollingSpeed = location - std::exchange(fingers.currentMapLocation, location);
  map.land.WorldMap->setPosition(map.land.WorldMap->position() + map.view.bounceSrollingSpeed);
  fingers.movingEnabled = true;
  return true;
}

Point& fingerAt(Pinch& pinch, Point location) {
  if (pinch.fingerPunktA == Point()) return pinch.fingerPunktA;
  if (pinch.fingerPunktB == Point()) return pinch.fingerPunktB;
  const bool isFirst = distance(pinch.fingerPunktA, location) < distance(pinch.fingerPunktB, location);
  return isFirst ? pinch.fingerPunktA : pinch.fingerPunktB;
}

void zoom(MapScene& map, Point location) {
  Pinch& pinch = map.fingers.pinch;
  map.fingers.noBounceEnd = true;
  fingerAt(pinch, location) = location;
  const Point a = pinch.fingerPunktA;
  const Point b = pinch.fingerPunktB;
  // With one finger known there is no distance yet.
  if (a.x == 0 || a.y == 0 || b.x == 0 || b.y == 0) return;
  const float before = std::exchange(pinch.oldZoomDistance, distance(a, b));
  const float spread = pinch.oldZoomDistance - before;
  if (before == 0 || std::abs(spread) >= longestPinchStep * map.layout.iPadFactor) return;
  pinch.zoomCenterPositon = (a + b) / 2;
  map.view.MapCenter->setPosition(spotUnder(map, pinch.zoomCenterPositon));
  calculateZoom(map, spread);
}

CCSprite* buttonAt(const MapScene& map, Point location) {
  const CCNode& world = *map.land.WorldMap;
  const Rect touched(location, Size(fingertip, fingertip) * map.layout.iPadFactor);
  for (CCSprite* button : map.markers.buttonArray) {
    const Size size = button->contentSize() * (touchedShareOfButton * world.scale());
    if (touched.intersects({world.position() + button->position() * world.scale() - size.centre(), size}))
      return button;
  }
  return nullptr;
}

/// Answers whether the finger was over a button, even one that did nothing.
bool tap(MapScene& map, Point location) {
  const CCSprite* hit = buttonAt(map, location);
  if (!hit || map.fingers.movingEnabled || map.fingers.noBounceEnd || !hit->visible()) return hit != nullptr;
  const auto number = static_cast<int>(hit->tag());
  if (hit->ySpeed == button::bonus) pushBonusLevel(map, number, hit->position());
  if (hit->ySpeed == button::level) pushLevel(map, number, hit->aufPfad);
  return true;
}

}  // namespace

bool MapScene::ccTouchBegan(Touch* touch, const TouchEvent&) {
  if (fingers.touchNochZuEarly || touchTreasure(*this) || isCovered(*this)) return true;
  // A running drag keeps its point of reference.
  if (fingers.fingeronScreen == 1) {
    fingers.fingeronScreen = 2;
    return true;
  }
  stopGliding();
  fingers.currentMapLocation = fingers.currentMapLocationBeginn = locationOf(touch);
  fingers.movingEnabled = false;
  return true;
}

void MapScene::addAFinger() {
  if (!isCovered(*this)) countFingers(fingers, 1);
}

void MapScene::ccTouchMoved(Touch* touch, const TouchEvent&) {
  if (!isTracking(*this)) return;
  if (fingers.fingerTest == 2) return zoom(*this, locationOf(touch));
  if (drag(*this, locationOf(touch))) calculateBorders(*this);
}

void MapScene::ccTouchEnded(Touch* touch, const TouchEvent&) {
  if (!isTracking(*this)) return;
  liftFingers(*this, 1);
  fingers.fingeronScreen = 0;
  tap(*this, locationOf(touch));
}

void MapScene::ccTouchesBegan(const TouchSet& touches, const TouchEvent&) {
  if (isCovered(*this)) return;
  countFingers(fingers, touches.size());
  fingers.currentMapLocationBeginn = locationOf(touches.back());
  fingers.movingEnabled = false;
  // A drag that ended on a button leaves `fingeronScreen` set, which would make this one start with a leap.
  if (fingers.fingerTest == 1) fingers.currentMapLocation = fingers.currentMapLocationBeginn;
}

void MapScene::ccTouchesMoved(const TouchSet& touches, const TouchEvent&) {
  if (!isTracking(*this)) return;
  fingers.fingeronScreen = 1;
  for (const Touch* touch : touches) {
    if (fingers.fingerTest == 1) drag(*this, locationOf(touch));
    if (fingers.fingerTest == 2) zoom(*this, locationOf(touch));
  }
}

void MapScene::ccTouchesEnded(const TouchSet& touches, const TouchEvent&) {
  if (!isTracking(*this)) return;
  liftFingers(*this, touches.size());
  if (std::ranges::none_of(touches, [this](const Touch* touch) { return tap(*this, locationOf(touch)); })) {
    fingers.fingeronScreen = 0;
  }
}

void MapScene::ccTouchesCancelled(const TouchSet& touches, const TouchEvent& event) {
  ccTouchesEnded(touches, event);
}

}  // namespace tib
