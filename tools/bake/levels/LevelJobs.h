#pragma once

#include "tools/bake/Job.h"

namespace tib::bake {

// A TMX file at both scales for each recipe below levels/campaigns.
void planLevels(Plan& plan);

}  // namespace tib::bake
