#pragma once

#include "platform/base/Geometry.h"

namespace tib {

struct Level;

/// Each answers whether the boost took effect.
bool activateBoostA(Level& level);
bool activateBoostB(Level& level);
bool activateBoostC(Level& level);
bool activateBoostD(Level& level);

/// Where on the map the foot of a flag pole goes that is planted where the hero stands.
Point poleFoot(const Level& level);

/// Tries boost D for a hero who is owed a flag.
void plantPendingFlag(Level& level);

}  // namespace tib
