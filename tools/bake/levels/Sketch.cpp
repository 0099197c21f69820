#include "tools/bake/levels/Sketch.h"

#include <fmt/core.h>

#include <algorithm>

#include "tools/bake/Toml.h"

namespace tib::bake {
namespace {

uint32_t readGid(const toml::node& node) {
  const int64_t gid = node.value_or<int64_t>(0);
  if (gid < 1 || gid > 18 * 18) throw faultAt(node, "expected a gid from 1 to 324");
  return static_cast<uint32_t>(gid);
}

const toml::table& tableOf(const toml::node& node) {
  if (!node.is_table()) throw faultAt(node, "expected a table");
  return *node.as_table();
}

CellContent readContent(const toml::node& entry, const Legend& legend) {
  CellContent content;
  for (const auto& [key, value] : tableOf(entry)) {
    if (key == "under") {
      content.under = readGid(value);
    } else if (!value.is_string()) {
      content.gids[std::string(key.str())] = readGid(value);
    } else {
      content.family = value.as_string()->get();
      if (!legend.families.contains(content.family))
        throw faultAt(value, "unknown family '" + content.family + "'");
      if (key != "joins") content.familyLayer = key.str();
    }
  }
  return content;
}

class Draughtsman {
public:
  Draughtsman(const Sketch& sketch, const Legend& legend, int leastRows)
      : _sketch(sketch),
        _legend(legend),
        _map(widthOf(sketch), std::max<int>(leastRows, std::ssize(sketch.rows))) {}

  TileMap draw() {
    for (int y = skyRows(); y < _map.rows(); ++y) {
      for (int x = 0; x < _map.columns(); ++x) {
        const CellContent& content = contentAt(x, y);
        for (const auto& [layer, gid] : content.gids) _map.set(layer, x, y, gid);
        if (!content.familyLayer.empty())
          _map.set(content.familyLayer, x, y, familyTile(content.family, x, y));
      }
    }
    return _map;
  }

private:
  static int widthOf(const Sketch& sketch) {
    size_t width = 0;
    for (const std::string& row : sketch.rows) width = std::max(width, row.size());
    return static_cast<int>(width);
  }

  int skyRows() const { return _map.rows() - static_cast<int>(_sketch.rows.size()); }

  SourceError fault(int x, int y, const std::string& message) const {
    return {_sketch.file, _sketch.line + y - skyRows(), fmt::format("column {}: {}", x + 1, message)};
  }

  // Beyond the map's edge the nearest cell goes on.
  const CellContent& contentAt(int x, int y) const {
    static const CellContent nothing;
    x = std::clamp(x, 0, _map.columns() - 1);
    y = std::clamp(y, 0, _map.rows() - 1);
    if (y < skyRows()) return nothing;
    const std::string& row = _sketch.rows[y - skyRows()];
    if (x >= std::ssize(row) || row[x] == ' ' || row[x] == '.') return nothing;
    const auto entry = _legend.cells.find(row[x]);
    if (entry == _legend.cells.end()) throw fault(x, y, fmt::format("'{}' is not in the legend", row[x]));
    return entry->second;
  }

  uint32_t familyTile(const std::string& family, int x, int y) const {
    if (const CellContent& above = contentAt(x, y - 1); above.under != 0 && above.family == family)
      return above.under;

    constexpr struct {
      char letter;
      int dx, dy;
    } sides[] = {{'T', 0, -1}, {'B', 0, 1}, {'L', -1, 0}, {'R', 1, 0}};
    const auto& tiles = _legend.families.at(family);
    std::string open;
    for (const auto& side : sides) {
      const auto namesSide = [&](const auto& tile) {
        return tile.first.find(side.letter) != std::string::npos;
      };
      if (std::ranges::any_of(tiles, namesSide) && contentAt(x + side.dx, y + side.dy).family != family)
        open += side.letter;
    }
    const auto tile = tiles.find(open.empty() ? "inside" : open);
    if (tile == tiles.end()) throw fault(x, y, fmt::format("'{}' has no tile for this shape", family));
    return tile->second;
  }

  const Sketch& _sketch;
  const Legend& _legend;
  TileMap _map;
};

}  // namespace

Legend Legend::read(const std::filesystem::path& file) {
  const toml::table root = readToml(file);
  if (!root["families"] || !root["cells"])
    throw SourceError(file, 1, "a legend needs [families] and [cells]");
  Legend legend;
  for (const auto& [family, tiles] : tableOf(root.at("families"))) {
    for (const auto& [sides, gid] : tableOf(tiles)) {
      legend.families[std::string(family.str())][std::string(sides.str())] = readGid(gid);
    }
  }
  for (const auto& [character, entry] : tableOf(root.at("cells"))) {
    if (character.length() != 1) throw faultAt(entry, "a cell is named by one ASCII character");
    legend.cells[character.str()[0]] = readContent(entry, legend);
  }
  return legend;
}

TileMap drawSketch(const Sketch& sketch, const Legend& legend, int leastRows) {
  return Draughtsman(sketch, legend, leastRows).draw();
}

}  // namespace tib::bake
