#pragma once

#include <array>
#include <optional>
#include <span>

#include "game/common/save/SaveKey.h"

namespace tib {

/// The numbers are the level's `characterType`.
enum class Costume { original = 1, kid, girl, super, robot, angel, zombie, pirate };

inline constexpr std::array allCostumes = {Costume::original, Costume::kid,   Costume::girl,
                                           Costume::super,    Costume::robot, Costume::angel,
                                           Costume::zombie,   Costume::pirate};

SaveKey ownedKey(Costume costume);
SaveKey wornKey(Costume costume);

/// The first of `order` that is worn. Screens differ in the order and in what they do when none is.
std::optional<Costume> wornCostume(std::span<const Costume> order = allCostumes);

}  // namespace tib
