// What the interface's top row hides over the map. The joining moves its cast out from under it, and the
// fairness rules hold every shipped map to it, so both read it from here.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "game/common/Edition.h"
#include "tools/bake/levels/Drops.h"

namespace tib::bake {

// One thing of the top row: the counters, the clock and the buttons. As the hero walks to the right, standing
// where the camera keeps him, it lies over the columns from `first` to `last` from his own (negative behind
// him), on some device, a column to either side of where his own and the camera's dead zone leave him. It
// hides the rows of those columns from the screen's top down to `overLowest` rows over the lowest row that
// the screen shows (`DropMap::lowestRowShown`), a row counting as hidden when half of it is, on every device
// as the camera places it there. The phone's screen shows twelve rows from the lowest up.
struct TopItem {
  const char* what;
  int first;
  int last;
  int overLowest;
};

inline constexpr int rowsShown = 12;

std::span<const TopItem> topRowOf(const Edition& edition);

// An enemy, a hazard or a pot that the top row hides from the hero on a surface below it: in `column` and
// `row` of the map, from the top, under `item` as he stands in `heroRow` of `heroColumn`.
struct HiddenAtTop {
  int column;
  int row;
  std::string what;
  const char* item;
  int heroColumn;
  int heroRow;
};

// For each surface on which the hero may walk up to it, but the top of a block, lower than what lies in a
// column and in the columns from which an item of the top row lies over it as he comes on it, ahead of him
// or over his own, whether that item hides it. What he has passed, under the lives and the buttons behind
// him, does not count. Each thing
// counts once, under the first item and from the first place that hides it.
std::vector<HiddenAtTop> hiddenAtTop(const DropMap& level);

}  // namespace tib::bake
