/*
 * Supplies what the drawing steps of a world map share: cell geometry, repeatable chance, and the
 * canvas they fill. Stamps reach the layers through put, single tiles through set, and tmx writes
 * the layers out at the end. Grid ignores cells off the map, so a stamp may hang over the edge.
 */
#include "tools/bake/worldmap/Canvas.h"

#include <fmt/core.h>

#include <cmath>

#include "tools/bake/Tmx.h"

namespace tib::bake::worldmap {
namespace {

const TmxTileSet tileSet{
    .name = "WorldMap", .image = "WorldMapTiles.png", .tilePoints = 32, .tilesAcross = 32, .gap = 1};

// From the bottom up. The game hides the last three itself.
constexpr const char* layerOrder[] = {"BG2",  "Water",   "BG",         "Main",   "Pfad",        "Bridge",
                                      "Deko", "GoldPot", "City Layer", "Levels", "Information", "DekoFog"};

}  // namespace

const std::vector<Cell>& allCells() {
  static const std::vector<Cell> cells = Stamp{.wide = columns, .high = rows, .layer = ""}.cellsAt({});
  return cells;
}

std::vector<Cell> around(Cell cell, int reach) {
  return Stamp{.wide = 2 * reach + 1, .high = 2 * reach + 1, .layer = ""}.cellsAt(cell +
                                                                                  Cell{-reach, -reach});
}

double distance(Cell a, Cell b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

double chance(Cell cell, int seed) {
  auto bits = static_cast<uint32_t>(cell.x + 1009 * cell.y + 100003 * seed);
  for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 15) * 0x2c1b3c6du + 0x9e3779b9u;
  // Dropping the low 8 bits leaves 24, so the result is at least 0 and stays below 1.
  return (bits >> 8) / double{1 << 24};
}

double drift(Cell cell, int seed, int stretch) {
  // Blends the chance of the four knots around the cell. With a stretch of 4, cell {6, 8} lies
  // between knots {1, 2} and {2, 2}, halfway across.
  const Cell knot{cell.x / stretch, cell.y / stretch};
  const double across = cell.x % stretch / double(stretch);
  const auto row = [&](int y) {
    return std::lerp(chance(knot + Cell{0, y}, seed), chance(knot + Cell{1, y}, seed), across);
  };
  return std::lerp(row(0), row(1), cell.y % stretch / double(stretch));
}

void Canvas::put(const Stamp& stamp, Cell topLeft) {
  if (stamp.isMarker) return set(stamp.layer, topLeft + Cell{0, stamp.high - 1}, stamp.gid);
  // The gid rises with each cell, off the map or not, so cellsAt has to go row by row as the tile
  // set does.
  uint32_t gid = stamp.gid;
  for (const Cell cell : stamp.cellsAt(topLeft)) set(stamp.layer, cell, gid++);
}

std::string Canvas::tmx(int scale) const {
  std::string text = tmxHead(columns, rows, tileSet, scale);
  const Grid<uint32_t> empty;
  // A layer nobody drew on is written empty, and one that is not named in layerOrder is not
  // written at all.
  for (const char* name : layerOrder) {
    const auto layer = layers.find(name);
    text += tmxLayer(name, columns, (layer != layers.end() ? layer->second : empty).values());
  }
  return text + "</map>\n";
}

}  // namespace tib::bake::worldmap
