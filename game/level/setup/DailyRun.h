#pragma once

namespace tib {

class CCTMXTiledMap;
struct Level;

/// Joins four part maps, drawn by the player's league points, and chooses the look.
CCTMXTiledMap* assembleDailyRun(Level& level);

}  // namespace tib
