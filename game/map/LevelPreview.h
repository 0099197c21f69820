#pragma once

#include "game/map/MapScene.h"

namespace tib::worldmap {

/// Opens the preview of a level, or of a bonus level while "BonusLevel" is set. Answers false when
/// something else has the screen.
bool pushLevel(MapScene& map, int level, bool isAlternative = false);

}  // namespace tib::worldmap
