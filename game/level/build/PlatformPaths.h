#pragma once

#include "game/level/build/Site.h"
#include "game/level/objects/gamePlatform.h"

namespace tib {

/// Follows the marks that lead away from a path platform's cell. Nothing when there are none.
std::optional<PlatformPath> tracePath(const Site& site);

/// In duskvale, hangs a warning where a platform is going to fall, if there is anything to hang it on.
void placeFallSign(const Site& site, Cell cell);

}  // namespace tib
