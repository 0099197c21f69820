#pragma once

#include "game/map/MapScene.h"

namespace tib::worldmap {

/// Finds, among the level cells, where the head starts and where it jumps to.
class HeadPlacement {
public:
  void consider(MapScene& map, Point cell);

private:
  /// The player comes from a secret level, whose cell no other may take the head from.
  bool _standsOnSecretRoute = false;
};

}  // namespace tib::worldmap
