#include "tools/bake/levels/TileMap.h"

#include <fmt/core.h>

#include "tools/bake/Tmx.h"

namespace tib::bake {
namespace {

constexpr int tilePoints = 27;
constexpr int tileSetSide = 18;
// Each tile of a tile set is framed by a copy of its edge, so that filtering shows no seam.
constexpr int tileGap = 1;

}  // namespace

uint32_t TileMap::at(const std::string& layer, int x, int y) const {
  const auto cells = _layers.find(layer);
  return cells != _layers.end() && contains(x, y) ? cells->second[y * _columns + x] : 0;
}

void TileMap::set(const std::string& layer, int x, int y, uint32_t gid) {
  if (!contains(x, y)) return;
  _layers.try_emplace(layer, _columns * _rows).first->second[y * _columns + x] = gid;
}

std::string TileMap::tmx(int look, int scale) const {
  std::string text = fmt::format(
      R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">
 <tileset firstgid="1" name="TileMap" tilewidth="{2}" tileheight="{2}" margin="{3}" spacing="{4}">
  <image source="TileMap_{5}.png" width="{6}" height="{6}"/>
 </tileset>
)",
      _columns, _rows, tilePoints * scale, tileGap * scale, 2 * tileGap * scale, look,
      tileSetSide * (tilePoints + 2 * tileGap) * scale);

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
