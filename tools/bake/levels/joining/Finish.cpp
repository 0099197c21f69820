#include <fmt/core.h>

#include <algorithm>

#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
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
  for (const auto& [column, follows] : _zones) {
    // Duskvale's following camera looks up to a row below its mark, and must not look under the map.
    const int row = std::max(_recipe.cameraRow, follows && _recipe.edition == "duskvale" ? 1 : 0);
    map.set("Info", column, map.rows() - 1 - row, follows ? mark::followingZone : mark::fixedZone);
  }
}

void Joiner::thinOutEnemies(TileMap& map) const {
  bool isSpared = true;
  for (int x = 0; x < _level.columns(); ++x) {
    for (int y = 0; y < _level.rows(); ++y) {
      const CellContent* content = _level.at(x, y).content;
      if (!content || !content->isEnemy || content->gids.contains("Items")) continue;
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
