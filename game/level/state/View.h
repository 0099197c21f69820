#pragma once

#include <array>

#include "game/level/state/ObjectList.h"

namespace tib {

/// A stretch of the level with one vertical camera rule.
struct cameraSetting {
  Point Position;      ///< x: where on the map it begins. y: the camera's floor in it.
  bool YSide = false;  ///< The camera follows the hero up and down.
  bool activated = false;
  bool init = false;  ///< The entry holds a zone.
};

/// There is no camera object: the map and everything on it is moved instead.
struct LevelView {
  static constexpr int mostZones = 30;
  /// Frames at rest before the view closes in again.
  static constexpr int zoomHoldFrames = 450;

  std::array<cameraSetting, mostZones + 1> newCameraSetting;
  bool yScrollen = false;     ///< The active zone's `YSide`.
  float YOffset = 0;          ///< The active zone's floor.
  float offSetPlayer = 0;     ///< How far the map has been moved vertically.
  float kameraOben = 999999;  ///< The highest map y that may show.
  float leftboarder = 0;      ///< The limits of the map's x.
  float rightboarder = 0;
  float cameraLeftRightEnabled = 0;  ///< Duskvale: the screen x around which the camera rests, or 0.

  float scaleFactor = 1;
  bool gameStartsZoom = false;
  int dontScale = 360;
  bool stampEffect = false;  ///< A shake holds the layer's position.
};

struct Backdrop {
  Ref<CCSprite> BG_1;   ///< Far.
  Ref<CCSprite> BG_2a;  ///< Near, in two halves that take turns.
  Ref<CCSprite> BG_2b;
  float BackgroundFactor = 1;
  ObjectList<> cloudArray;  ///< Clouds, flames, eyes, snowflakes and specks.

  /// Moves the near halves, and brings one that has left the screen round to the other side.
  void shiftNear(Point offset) const {
    for (CCSprite* half : {BG_2a.get(), BG_2b.get()}) {
      const double width = half->contentSize().width * BackgroundFactor;
      Point position = half->position() + offset;
      if (position.x > 1.5 * width - 0.75) position.x -= 2 * width - 1;
      if (position.x < -0.5 * width - 0.25) position.x += 2 * width - 1;
      half->setPosition(position);
    }
  }
};

}  // namespace tib
