/*
 * Hangs up to two short rows of blocks over level open ground, dicing first for the pattern and
 * then for one of the columns where that pattern fits.
 */
#include <string_view>

#include "tools/bake/levels/overhang/Overhanging.h"

namespace tib::bake::overhanging {

void Overhang::layRowsOfBlocks() {
  for (int blockRow = 0; blockRow < 2; ++blockRow) {
    static constexpr std::string_view rows[] = {"?$?", "$", "?", "$?$", "??"};
    const std::string_view row = rows[_dice.below(std::size(rows))];
    const int length = static_cast<int>(row.size());
    std::vector<int> starts;
    for (int from = 3; from + length <= _columns - 3; ++from) {
      const int height = _ground.heights[from];
      // Before any ledges are laid `_ledgeFrom` equals `_columns`, and the loop's bound keeps this
      // test from holding.
      if (isNearLedges(from, length)) continue;
      if (height + 3 > _highest || !isLevel(from, from + length, 1) ||
          !hasNothingNear(from, from + length, 2))
        continue;
      starts.push_back(from);
    }
    if (const int from = pickOne(starts); from >= 0) {
      for (int x = 0; x < length; ++x) _canvas.set(from + x, _ground.heights[from] + 3, row[x]);
    }
  }
}

}  // namespace tib::bake::overhanging
