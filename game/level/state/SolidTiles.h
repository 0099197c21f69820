#pragma once

#include "game/level/state/Gids.h"

namespace tib::solid {

/// The "Items" tiles that the hero and enemies collide with, by the editions that have them.
inline constexpr Gid everywhere[] = {2,  3,  4,  5,  6,  20,  21,  22,  23,  24,  26,  27,
                                     37, 39, 42, 45, 57, 58,  60,  61,  74,  75,  76,  78,
                                     79, 80, 81, 98, 99, 133, 134, 135, 149, 152, 153, 206};
inline constexpr Gid afterFirstEdition[] = {73, 115, 127, 128, 129, 130};
inline constexpr Gid inDuskvale[] = {116, 125, 204, 205, 217, 218, 219, 239, 240, 241};

/// Whether a tile is a ledge, which carries from above only; the later ledges are not ledges in edition 1.
inline bool isLedge(bool hasLateLedges, Gid gid) {
  return gid == gid::ledge || (hasLateLedges && gid >= gid::firstLateLedge && gid <= gid::lastLateLedge);
}

}  // namespace tib::solid
