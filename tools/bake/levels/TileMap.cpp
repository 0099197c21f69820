/*
 * Holds a level's layers as row-major arrays of gids and writes them out as TMX text. Reading
 * never creates a layer, while the first write inside the map does.
 */
#include "tools/bake/levels/TileMap.h"

#include <fmt/core.h>

#include "tools/bake/Tmx.h"

namespace tib::bake {

uint32_t TileMap::at(const std::string& layer, int x, int y) const {
  const auto cells = _layers.find(layer);
  // Row-major from the top: with 10 columns, x 3 and y 2 is index 23. A missing layer reads as 0,
  // like an empty cell.
  return cells != _layers.end() && contains(x, y) ? cells->second[y * _columns + x] : 0;
}

void TileMap::set(const std::string& layer, int x, int y, uint32_t gid) {
  if (!contains(x, y)) return;
  // A new layer starts zero-filled at full map size, so `at` can index it unchecked.
  _layers.try_emplace(layer, _columns * _rows).first->second[y * _columns + x] = gid;
}

std::string TileMap::tmx(int look, int scale) const {
  const TmxTileSet tileSet{.name = "TileMap",
                           .image = fmt::format("TileMap_{}.png", look),
                           .tilePoints = 27,
                           .tilesAcross = 18,
                           .gap = 1};
  std::string text = tmxHead(_columns, _rows, tileSet, scale);
  if (!remark.empty()) text += fmt::format(" <!-- {} -->\n", remark);

  // The joining of daily parts takes "Info" as the end of a part, so it comes last.
  for (const bool isInfo : {false, true}) {
    for (const auto& [name, cells] : _layers) {
      if ((name == "Info") != isInfo) continue;
      text += tmxLayer(name, _columns, cells);
    }
  }
  return text + "</map>\n";
}

}  // namespace tib::bake
