/*
 * Turns a legend's TOML into what each character puts into its cell. The families are read before
 * the cells, since a cell that names a family not yet in the legend is turned down.
 */
#include "tools/bake/levels/Legend.h"

#include "tools/bake/levels/LegendToml.h"

namespace tib::bake {
namespace {

CellContent readContent(const toml::node& entry, const Legend& legend) {
  CellContent content;
  for (const auto& [key, value] : tableOf(entry)) {
    if (key == "under") {
      content.under = readGid(value);
    } else if (key == "feature") {
      content.feature = textOf(value);
    } else if (key == "enemy") {
      content.isEnemy = value.value_or(false);
    } else if (!value.is_string()) {
      content.gids[std::string(key.str())] = readGid(value);
    } else {
      // Any other text names a family, and its key the layer for that family's tile. Under "joins"
      // the layer stays empty: the cell counts as a neighbour but keeps its fixed tile.
      content.family = textOf(value);
      if (!legend.families.contains(content.family))
        throw faultAt(value, "unknown family '" + content.family + "'");
      if (key != "joins") content.familyLayer = key.str();
    }
  }
  return content;
}

}  // namespace

uint32_t readGid(const toml::node& node) {
  // Text or a table reads as 0 here, and so fails the range check below.
  const int64_t gid = node.value_or<int64_t>(0);
  if (gid < 1 || gid > 18 * 18) throw faultAt(node, "expected a gid from 1 to 324");
  return static_cast<uint32_t>(gid);
}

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
  addCells(legend, root.at("cells"));
  return legend;
}

void addCells(Legend& legend, const toml::node& table) {
  for (const auto& [character, entry] : tableOf(table)) {
    if (character.length() != 1) throw faultAt(entry, "a cell is named by one ASCII character");
    // A character already in the legend loses its whole old entry, not just the keys given here.
    legend.cells[character.str()[0]] = readContent(entry, legend);
  }
}

}  // namespace tib::bake
