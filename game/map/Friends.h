#pragma once

#include "game/map/MapScene.h"

namespace tib::worldmap {

/// The made-up friends, who seem to play the campaign beside the player.
class Friends {
public:
  /// Reads them from the save. After a new level some move on, and that is saved.
  Friends();

  void addThoseOn(MapScene& map, Point cell);

private:
  struct Friend {
    int level = 0;
    bool isAdvancing = false;
  };

  std::vector<Friend> _friends;
};

/// Shows the frames near the window, at a size that changes less than the map's.
void fitFriendsToView(const MapScene& map);

}  // namespace tib::worldmap
