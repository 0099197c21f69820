#pragma once

#include "game/map/MapScene.h"

namespace tib::worldmap {

/// What a friend says: one of twelve lines by `index`, a remark on an early level, or now and then a tip.
/// `vorPlayer` means "not behind the player".
std::string getNPCText(const MapScene& map, int index, int level, bool vorPlayer);

}  // namespace tib::worldmap
