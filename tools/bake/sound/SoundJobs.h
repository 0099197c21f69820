// Turns the recipes in resources/sounds into effects, and the tunes in resources/music into music.
#pragma once

#include "tools/bake/Job.h"

namespace tib::bake {

void planSound(Plan& plan);

}  // namespace tib::bake
