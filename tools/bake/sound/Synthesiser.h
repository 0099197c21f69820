// A small additive synthesiser: partials or noise, swept, filtered and shaped by an envelope.
#pragma once

#include "tools/bake/sound/Recipe.h"
#include "tools/bake/sound/Samples.h"

namespace tib::bake {

// Mono, at the recipe's loudness, peaking below -3 dBFS and without a click at either end. The same recipe
// always gives the same samples.
Samples synthesise(const Recipe& recipe);

}  // namespace tib::bake
