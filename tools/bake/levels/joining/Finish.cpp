/*
 * Turns the joined drawing into the final tile map: it places the camera zone marks, thins out
 * enemies for the help layer and rejects a finish that lies too far right. The drawing counts rows
 * from the bottom and the map from the top, so rows are flipped on the way.
 */
#include <fmt/core.h>

#include <algorithm>

#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
#include "tools/bake/levels/Drops.h"
#include "tools/bake/levels/joining/Joiner.h"

namespace tib::bake::joining {

TileMap Joiner::finish() {
  TileMap map = _level.tiled(_legend, usualRows);
  markZones(map);
  _recipe.hasHelp ? thinOutEnemies(map) : map.removeLayer("Bonus");
  checkFinish(map);
  map.remark = _remark;
  return map;
}

void Joiner::markZones(TileMap& map) const {
  const auto place = [&](TileMap& marked, const std::vector<std::pair<int, bool>>& zones) {
    for (const auto& [column, follows] : zones) {
      // Duskvale's following camera looks up to a row below its mark, and must not look under the map.
      const int row = std::max(_recipe.cameraRow, follows && _recipe.edition == "duskvale" ? 1 : 0);
      marked.set("Info", column, marked.rows() - 1 - row, follows ? mark::followingZone : mark::fixedZone);
    }
  };
  // The marks go on a copy first, because the views read the zones from the map and `map` must
  // stay unmarked until the zones are final.
  TileMap probe = map;
  place(probe, _zones);
  // A zone's mark takes effect beyond its own column.
  std::vector<bool> follows;
  bool isMended = false;
  for (const Edition& edition : editionsOf(_recipe)) {
    const DropMap view(edition, probe.columns(), probe.rows(),
                       [&](const char* layer, int x, int y) { return probe.at(layer, x, y); });
    // Only the first edition fills this; for later ones it is already full, and they can only turn
    // more columns to following.
    for (int x = static_cast<int>(follows.size()); x < map.columns(); ++x) follows.push_back(view.follows(x));
    const int leap = dropViewOf(edition).reach(0);
    for (const LostFromSight& spot : lostFromSight(view)) {
      for (int x = std::max(spot.column - leap, 0); x <= std::min(spot.column + leap, map.columns() - 1);
           ++x) {
        if (follows[static_cast<size_t>(x)]) continue;
        follows[static_cast<size_t>(x)] = true;
        isMended = true;
      }
    }
  }
  // With nothing lost from sight, the zones stand as the joining set them.
  if (!isMended) return place(map, _zones);
  std::vector<std::pair<int, bool>> zones;
  for (int x = 1; x < map.columns(); ++x) {
    // A mark goes one column before its change: if columns 0 to 9 are fixed and 10 onwards follow,
    // the marks land in columns 0 and 9.
    if (zones.empty() || zones.back().second != follows[static_cast<size_t>(x)])
      zones.emplace_back(x - 1, follows[static_cast<size_t>(x)]);
  }
  place(map, zones);
}

void Joiner::thinOutEnemies(TileMap& map) const {
  bool isSpared = true;
  for (int x = 0; x < _level.columns(); ++x) {
    for (int y = 0; y < _level.rows(); ++y) {
      const CellContent* content = _level.at(x, y).content;
      if (!content || !content->isEnemy || content->gids.contains("Items")) continue;
      // Flipped before the test, so the first, third and fifth enemies are marked and the second
      // and fourth spared, counting by column from the left and upwards within each.
      isSpared = !isSpared;
      if (!isSpared) map.set("Bonus", x, map.rows() - 1 - y, mark::erase);
    }
  }
}

void Joiner::checkFinish(const TileMap& map) const {
  for (int x = lastFinishColumn + 1; x < map.columns(); ++x) {
    for (int y = 0; y < map.rows(); ++y) {
      if (map.at("Items", x, y) == gid::finish)
        throw _recipe.fault(fmt::format("its finish is in column {}, beyond {}", x, lastFinishColumn));
    }
  }
}

}  // namespace tib::bake::joining
