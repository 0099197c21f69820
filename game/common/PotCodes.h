#pragma once

#include <cstdint>

#include "game/common/save/ProgressKeys.h"

// The save holds one code for each level, which tells which of its three pots of gold have been found.

namespace tib {

/// Added to an alternative level's code once its medal is won.
inline constexpr int medalMark = 10;

inline constexpr SaveKey tutorialCodes[] = {key::tutLevelA, key::tutLevelB, key::tutLevelC, key::tutLevelD,
                                            key::tutLevelE};

/// `pot` is 0 to 2, from the left.
bool codeHasPot(int code, int pot);
/// A code that is not known counts as itself.
int64_t potCount(int code);

/// `first` counts from 0. Levels beyond the saved array add nothing.
int64_t potsOfLevels(int first, int count);
int64_t potsOfTutorial();

}  // namespace tib
