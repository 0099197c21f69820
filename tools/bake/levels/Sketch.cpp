/*
 * Turns rows of characters into layers of tiles. The Drawing constructor looks up each character
 * and flips the rows, so that y counts up from the bottom. tiled then splits off the liquids into
 * a drawing of their own, deepens shallow lava in both, has a Tiler pick tiles by their neighbours
 * for each, and lays the single tiles last. The map counts its rows from the top, so each write to
 * it flips y back.
 */
#include "tools/bake/levels/Sketch.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/level/state/Gids.h"

namespace tib::bake {
namespace {

using Cell = Drawing::Cell;

// Picks the tiles of a drawing's liquids, or else of its terrain.
class Tiler {
public:
  Tiler(const Drawing& drawing, const Legend& legend, TileMap& map)
      : _drawing(drawing), _legend(legend), _map(map) {}

  void layTiles(bool ofLiquids) {
    for (int x = 0; x < _drawing.columns(); ++x) {
      for (int y = 0; y < _drawing.rows(); ++y) {
        const CellContent* content = _drawing.at(x, y).content;
        if (content && !content->familyLayer.empty() && content->isLiquid() == ofLiquids)
          _map.set(content->familyLayer, x, _map.rows() - 1 - y, familyTile(content->family, x, y));
      }
    }
  }

private:
  // Beyond the map's edge the nearest cell goes on.
  const CellContent* memberAt(const std::string& family, int x, int y) const {
    // Clamps to the map, not to the drawing. Above a drawing 9 rows high in a map of 18, the cells
    // are empty and its top shows an edge; at the top of the map itself, the cell above is the
    // cell itself and the side counts as closed.
    const CellContent* content =
        _drawing.at(std::clamp(x, 0, _map.columns() - 1), std::clamp(y, 0, _map.rows() - 1)).content;
    return content && content->family == family ? content : nullptr;
  }

  uint32_t familyTile(const std::string& family, int x, int y) const {
    // A cell above that prescribes the tile under it decides alone, whatever sides are open.
    if (const CellContent* above = memberAt(family, x, y + 1); above && above->under != 0)
      return above->under;

    constexpr struct {
      char letter;
      int dx, dy;
    } sides[] = {{'T', 0, 1}, {'B', 0, -1}, {'L', -1, 0}, {'R', 1, 0}};
    const auto& tiles = _legend.families.at(family);
    std::string open;
    for (const auto& side : sides) {
      const auto namesSide = [&](const auto& tile) {
        return tile.first.find(side.letter) != std::string::npos;
      };
      // A side counts as open only if some tile of the family names its letter, so a family
      // without side edges needs no tiles for them. The letters join in the order T, B, L, R: a
      // top left corner is looked up as `TL`, never as `LT`.
      if (!memberAt(family, x + side.dx, y + side.dy) && std::ranges::any_of(tiles, namesSide))
        open += side.letter;
    }
    const auto tile = tiles.find(open.empty() ? "inside" : open);
    if (tile == tiles.end())
      throw _drawing.at(x, y).fault(fmt::format("'{}' has no tile for this shape", family));
    return tile->second;
  }

  const Drawing& _drawing;
  const Legend& _legend;
  TileMap& _map;
};

// A liquid also fills the cells of whatever is drawn in it, and reaches one cell behind its banks.
Drawing liquidsOf(const Drawing& drawing) {
  Drawing liquids;
  for (int x = 0; x < drawing.columns(); ++x) {
    for (int y = 0; y < drawing.rows(); ++y) {
      const Cell& liquid = drawing.at(x, y);
      if (!liquid.isLiquid()) continue;
      liquids.set(x, y, liquid);
      for (const int way : {-1, 1}) {
        // From liquid in column 3, with an enemy in 4 and terrain in 5, it fills 4 and 5 and
        // stops. The break comes after the cell is set, which is what takes the liquid behind the
        // bank; a blank cell stops it at once.
        for (int next = x + way; drawing.at(next, y).content && !drawing.at(next, y).isLiquid();
             next += way) {
          liquids.set(next, y, liquid);
          if (drawing.at(next, y).isTerrain()) break;
        }
      }
    }
  }
  // Otherwise water below a rock would have a surface of its own.
  for (int x = 0; x < liquids.columns(); ++x) {
    for (int y = 1; y < drawing.rows(); ++y) {
      // Going from left to right, a cell just filled counts as liquid for the next column, so a
      // rock several columns wide is filled right through.
      const bool isBesideLiquid = liquids.at(x - 1, y).content && drawing.at(x, y).isTerrain();
      if (isBesideLiquid && liquids.at(x, y - 1).content && !liquids.at(x, y).content)
        liquids.set(x, y, liquids.at(x, y - 1));
    }
  }
  return liquids;
}

// Lava burns only in its body, under the surface: a pool drawn one row deep over the ground would be a
// picture that the hero wades through. Its surface keeps its row and the ground under it gives way to the
// body.
void deepenLava(Drawing& liquids, Drawing& terrain, const Legend& legend) {
  for (int x = 0; x < liquids.columns(); ++x) {
    for (int y = 1; y < liquids.rows(); ++y) {
      const CellContent* lava = liquids.at(x, y).content;
      const bool isSurface = lava && !liquids.at(x, y + 1).content && !liquids.at(x, y - 1).content;
      // Cells behind the banks hold liquid too, but terrain covers them, so nothing is dug there.
      if (!isSurface || terrain.at(x, y).isTerrain()) continue;
      const auto& tiles = legend.families.at(lava->family);
      const auto surface = tiles.find("T");
      if (surface == tiles.end() || surface->second != bridge::lavaSurface) continue;
      if (!terrain.at(x, y - 1).isTerrain()) continue;
      liquids.set(x, y - 1, liquids.at(x, y));
      // Copies the cell to keep its place in the sketch and drops only the content, so no ground
      // is drawn over the lava.
      Cell opened = terrain.at(x, y - 1);
      opened.content = nullptr;
      terrain.set(x, y - 1, opened);
    }
  }
}

}  // namespace

SourceError Cell::fault(const std::string& message) const {
  if (!sketch) return {"", 0, message};
  return {sketch->file, sketch->line + row, fmt::format("column {}: {}", column + 1, message)};
}

Drawing::Drawing(const Sketch& sketch, const Legend& legend) {
  const int height = static_cast<int>(sketch.rows.size());
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < std::ssize(sketch.rows[row]); ++column) {
      const char character = sketch.rows[row][column];
      // Blank cells are stored too: they give the drawing its width and can still tell their place
      // in a fault.
      Cell cell{nullptr, &sketch, row, column};
      if (character != ' ' && character != '.') {
        const auto entry = legend.cells.find(character);
        if (entry == legend.cells.end())
          throw cell.fault(fmt::format("'{}' is not in the legend", character));
        cell.content = &entry->second;
      }
      set(column, height - 1 - row, cell);
    }
  }
}

// Columns differ in height, so y is checked against its own column. Callers may ask for neighbours
// beyond any edge without a test of their own.
const Cell& Drawing::at(int x, int y) const {
  static const Cell nothing;
  return x >= 0 && x < columns() && y >= 0 && y < std::ssize(_columns[x]) ? _columns[x][y] : nothing;
}

// Neither x nor y may be negative. Cells skipped while growing are empty.
void Drawing::set(int x, int y, const Cell& cell) {
  if (x >= columns()) _columns.resize(x + 1);
  if (y >= std::ssize(_columns[x])) _columns[x].resize(y + 1);
  _columns[x][y] = cell;
  _rows = std::max(_rows, y + 1);
}

// Stops at the first gap, so terrain that floats above it doesn't count.
int Drawing::groundHeight(int x) const {
  int height = 0;
  while (at(x, height).isTerrain()) ++height;
  return height;
}

TileMap Drawing::tiled(const Legend& legend, int leastRows) const {
  TileMap map(columns(), std::max(leastRows, rows()));
  Drawing liquids = liquidsOf(*this);
  Drawing terrain = *this;
  // Has to come before the tiling, so that the ground beside the opened cells gets its edges.
  deepenLava(liquids, terrain, legend);
  Tiler(liquids, legend, map).layTiles(true);
  Tiler(terrain, legend, map).layTiles(false);
  for (int x = 0; x < columns(); ++x) {
    for (int y = 0; y < rows(); ++y) {
      if (!terrain.at(x, y).content) continue;
      // Laid after the family tiles, so a cell's own tile wins where both use the same layer.
      for (const auto& [layer, gid] : terrain.at(x, y).content->gids)
        map.set(layer, x, map.rows() - 1 - y, gid);
    }
  }
  return map;
}

}  // namespace tib::bake
