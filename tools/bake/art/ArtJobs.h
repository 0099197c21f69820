// Plans the images, sheets and bitmap fonts of resources/art, and the typeface that ships with them.
#pragma once

#include "tools/bake/Job.h"

namespace tib::bake {

void planArt(Plan& plan);

}  // namespace tib::bake
