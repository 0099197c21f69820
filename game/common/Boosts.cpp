/*
 * Finds the save keys of a boost by using its number as an index into fixed tables.
 */
#include "game/common/Boosts.h"

#include <algorithm>

namespace tib {
namespace {

constexpr SaveKey counts[] = {{"BoostA"}, {"BoostB"}, {"BoostC"}, {"BoostD"}, {"BoostE"}};
constexpr SaveKey selections[] = {{"BoostASelected"}, {"BoostBSelected"}, {"BoostCSelected"}};
constexpr SaveKey offers[] = {{"BoostAavailable"}, {"BoostBavailable"}, {"BoostCavailable"}};

// Boosts count from 1, so the value 1 picks entry 0, and a lower one must not be passed in.
int indexOf(Boost boost) { return static_cast<int>(boost) - 1; }

}  // namespace

SaveKey countKey(Boost boost) { return counts[indexOf(boost)]; }

// Only three boosts have such a key; later ones share that of `C` instead of reading past the
// table.
SaveKey selectedKey(Boost boost) { return selections[indexOf(std::min(boost, Boost::C))]; }

SaveKey availableKey(Boost boost) { return offers[indexOf(std::min(boost, Boost::C))]; }

}  // namespace tib
