/*
 * Reads stamps of tiles and scatters them over a finished map. The constructor sorts them by size
 * and collects the ground's tiles; dress then lists the map's floors and roofs and, stamp by
 * stamp, throws dice for each place and lets fits decide whether there is room. Rows count from
 * the top here, as in the map.
 */
#include "tools/bake/levels/Scenery.h"

#include <algorithm>

#include "tools/bake/levels/Dice.h"
#include "tools/bake/levels/LegendToml.h"

namespace tib::bake {
namespace {

Stamp readStamp(const toml::table& entry) {
  Stamp stamp;
  for (const auto& [key, value] : entry) {
    if (key == "tiles") {
      for (const toml::node& row : listOf(value)) {
        auto& gids = stamp.rows.emplace_back();
        // A literal 0 is kept as the mark for an empty cell; anything else, even a value that is
        // no number, goes to readGid.
        for (const toml::node& gid : listOf(row)) gids.push_back(gid.value_or(-1) == 0 ? 0 : readGid(gid));
        if (gids.size() != stamp.rows.front().size()) throw faultAt(row, "the rows differ in length");
      }
    } else if (key == "layer") {
      stamp.layer = textOf(value);
    } else if (key == "chance") {
      stamp.chance = numberOf(value);
    } else if (key == "hangs") {
      stamp.hangs = value.value_or(false);
    } else if (key == "editions") {
      stamp.editions = textsOf(value);
    } else if (key == "looks") {
      for (const toml::node& look : listOf(value)) stamp.looks.push_back(integerOf(look, 1, 9));
    } else {
      throw faultAt(value, "scenery has no '" + std::string(key.str()) + "'");
    }
  }
  // The sorting and fits both look at the first row, so a stamp without rows must not get through.
  if (stamp.rows.empty()) throw faultAt(entry, "scenery needs tiles");
  return stamp;
}

}  // namespace

Scenery::Scenery(Plan& plan, const Legend& legend) {
  readTomlTables(plan, "levels/scenery",
                 [&](const std::string&, const toml::table& entry) { _stamps.push_back(readStamp(entry)); });
  // Stable, so stamps of equal area keep their order of reading, on which the dice throws depend.
  std::ranges::stable_sort(_stamps, std::greater(),
                           [](const Stamp& stamp) { return stamp.rows.size() * stamp.rows[0].size(); });
  for (const auto& [sides, gid] : legend.families.at("ground")) _ground.insert(gid);
}

bool Stamp::suits(const LevelRecipe& recipe) const {
  // The look of a daily run is drawn when it starts.
  const bool suitsLook = looks.empty() || (!recipe.isPart && std::ranges::count(looks, recipe.look) != 0);
  return suitsLook && (editions.empty() || std::ranges::count(editions, recipe.edition) != 0);
}

// Needs ground along the stamp's whole width, and room in its whole rectangle, even where its own
// cells are 0.
bool Scenery::fits(const Stamp& stamp, const TileMap& map, int left, int top) const {
  const int bottom = top + static_cast<int>(stamp.rows.size());
  for (int x = left; x < left + std::ssize(stamp.rows[0]); ++x) {
    if (!_ground.contains(map.at("Items", x, stamp.hangs ? top - 1 : bottom))) return false;
    for (int y = top; y < bottom; ++y) {
      if (map.at("Items", x, y) || map.at("Waterbridge", x, y) || map.at(stamp.layer, x, y)) return false;
      if (map.at("Bonus", x, y) && stamp.layer == "Info") return false;
    }
  }
  return true;
}

void Scenery::dress(TileMap& map, const LevelRecipe& recipe) const {
  std::vector<std::pair<int, int>> floors, roofs;
  for (int x = 0; x < map.columns(); ++x) {
    for (int y = 0; y < map.rows(); ++y) {
      if (!_ground.contains(map.at("Items", x, y))) continue;
      if (y > 0 && !map.at("Items", x, y - 1)) floors.emplace_back(x, y);
      if (y + 1 < map.rows() && !map.at("Items", x, y + 1)) roofs.emplace_back(x, y);
    }
  }

  Dice dice(recipe.name + recipe.seed);
  for (const Stamp& stamp : _stamps) {
    if (!stamp.suits(recipe)) continue;
    const int height = static_cast<int>(stamp.rows.size());
    for (const auto& [left, y] : stamp.hangs ? roofs : floors) {
      // Two rows standing on ground in row 12 fill rows 10 and 11; hanging from row 3, they fill 4
      // and 5.
      const int top = stamp.hangs ? y + 1 : y - height;
      // The dice are thrown before the room is checked, so each place costs one throw whether the
      // stamp fits or not, and a blocked place doesn't shift the throws after it.
      if (dice.unit() >= stamp.chance || !fits(stamp, map, left, top)) continue;
      for (int row = 0; row < height; ++row) {
        for (int x = left; const uint32_t gid : stamp.rows[row]) map.set(stamp.layer, x++, top + row, gid);
      }
    }
  }
}

}  // namespace tib::bake
