#pragma once

#include <cstdint>
#include <string_view>

#include "game/common/Edition.h"

namespace tib {

class CCTMXTiledMap;
struct Level;

/// The picture of the terrain's tile set names the look.
uint32_t lookOfTileSet(std::string_view tileSet, Edition edition);
uint32_t lookOf(const CCTMXTiledMap& map, Edition edition);

/// A side route is played only in a level of duskvale that has one. A spoiled save may claim one for any
/// level, whose result would then be written over a side route's: that claim is dropped.
void forgetAMissingSideRoute(const Level& level, int number);

/// Loads `Level_1` for this run and reads its look. A map that cannot be loaded gives way to level 1.
void loadMap(Level& level);

}  // namespace tib
