#pragma once

#include "tools/bake/Job.h"

namespace tib::bake {

// "WorldMap.tmx" at both scales, for each chart in worldmap/charts.
void planWorldMaps(Plan& plan);

}  // namespace tib::bake
