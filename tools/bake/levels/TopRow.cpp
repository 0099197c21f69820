/*
 * Finds the enemies, hazards and pots that the interface covers while the hero stands on a lower
 * surface. A table of interface items, adjusted for duskvale, says which columns and rows each one
 * covers. The search goes from each thing back to the places the hero could stand, and stops at
 * the first that hides it.
 */
#include "tools/bake/levels/TopRow.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "game/level/state/Kinds.h"

namespace tib::bake {

namespace {

// Each item with how many rows over the lowest shown it hides in duskvale, where the pot slots and the coin
// counter reach a row lower and the gems stay out of sight (0). The lives and the gems reach lowest, over the
// screen's corners.
struct Measured {
  TopItem item;
  int duskOverLowest;
};
constexpr std::array<Measured, 8> measured{{{{"pause sign", -11, -5, 10}, 10},
                                            {{"boost buttons", -9, 0, 10}, 10},
                                            {{"lives", -11, -4, 8}, 8},
                                            {{"clock", 0, 4, 10}, 10},
                                            {{"pot slots", 3, 7, 10}, 11},
                                            {{"cone counter", 8, 14, 9}, 9},
                                            {{"coin counter", 8, 14, 10}, 11},
                                            {{"gem counter", 7, 14, 8}, 0}}};

std::vector<TopItem> topRowIn(bool dusk) {
  std::vector<TopItem> items;
  for (const auto& [item, duskOverLowest] : measured) {
    if (!dusk) {
      items.push_back(item);
    } else if (duskOverLowest != 0) {
      // The columns stay the same in duskvale and only the depth changes, so the copied item has
      // just that field replaced. A 0 drops the item altogether.
      items.push_back(item);
      items.back().overLowest = duskOverLowest;
    }
  }
  return items;
}

}  // namespace

std::span<const TopItem> topRowOf(const Edition& edition) {
  // Built once and kept for the whole run, since the returned span only points into these vectors.
  static const std::vector<TopItem> usual = topRowIn(false);
  static const std::vector<TopItem> dusk = topRowIn(true);
  return edition.dusk() ? dusk : usual;
}

std::vector<HiddenAtTop> hiddenAtTop(const DropMap& level) {
  std::vector<HiddenAtTop> found;
  std::set<std::pair<std::pair<int, int>, std::string>> counted;
  const std::span<const TopItem> items = topRowOf(level.edition());
  for (int x = 0; x < level.columns(); ++x) {
    for (int y = 0; y < level.rows(); ++y) {
      std::vector<std::string> things = level.dangersInColumn(x, y, y + 1);
      if (level.at("Info", x, y) == mark::pot) things.emplace_back("pot");
      for (const std::string& what : things) {
        bool isHidden = false;
        for (const TopItem& item : items) {
          // Clamped at 0 so that only his own column and those ahead count: the boost buttons, -9
          // to 0, leave just column 0, and the pause sign, -11 to -5, leaves none.
          for (int ahead = std::max(item.first, 0); ahead <= item.last && !isHidden; ++ahead) {
            const int column = x - ahead;
            if (column < 0 || column >= level.columns()) continue;
            for (int surface = y + 1; surface < level.rows() && !isHidden; ++surface) {
              // He needs something that carries him, is no block top and has a free cell over it
              // to stand in.
              if (!level.carries(level.at("Items", column, surface)) || level.isBlock(column, surface) ||
                  level.stops(column, surface - 1))
                continue;
              const int lowest = level.lowestRowShown(column, surface - 1);
              // With `lowest` 20 and `overLowest` 10, rows 9 and 10 are hidden: row 8 is above the
              // screen's twelve rows, and row 11 is in plain view.
              if (y < lowest - (rowsShown - 1) || y > lowest - item.overLowest) continue;
              isHidden = true;
              // Two things of the same name in one cell give one entry.
              if (counted.insert({{x, y}, what}).second)
                found.push_back({x, y, what, item.what, column, surface - 1});
            }
          }
          if (isHidden) break;
        }
      }
    }
  }
  return found;
}

}  // namespace tib::bake
