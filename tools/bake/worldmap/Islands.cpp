// The land. It is decided for the corners of the cells, and a cell's tile shows which of its four have it.
#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/bake/worldmap/Canvas.h"

namespace tib::bake::worldmap {
namespace {

// Clockwise from the top left: the order of the bits in a tile of terrain.
constexpr Cell corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// All four bits set: 1 + 2 + 4 + 8.
constexpr int allCorners = 15;

// In cells.
constexpr double leastShore = 1.9;
constexpr double shoreVariety = 3.0;
constexpr double strait = 3.2;

// Bit i stands for corners[i]. If only the top right and bottom right corners have it, the result
// is 2 + 4 = 6.
int cornersWith(Cell cell, const std::function<bool(Cell)>& has) {
  int bits = 0;
  for (int i = 0; i < 4; ++i) bits |= has(cell + corners[i]) << i;
  return bits;
}

double distanceTo(const std::vector<Cell>& core, Cell corner) {
  // Also the answer for an empty core, and far beyond any shore.
  double least = columns;
  for (const Cell cell : core)
    least = std::min(least, std::hypot(cell.x + 0.5 - corner.x, cell.y + 0.5 - corner.y));
  return least;
}

const Island* islandAt(const Chart& chart, const Canvas& canvas, Cell corner) {
  constexpr int border = 2;
  // Keeps land off the map's edge: columns 0, 1 and 95 are always sea, column 94 need not be.
  if (std::min({corner.x, corner.y, columns - corner.x, rows - corner.y}) < border) return nullptr;
  const Island* nearest = nullptr;
  double first = columns;
  double second = columns;
  for (const Island& island : chart.islands) {
    const double away = distanceTo(canvas.cores.at(&island), corner);
    // Has to come before `first` is updated, as it moves the old nearest distance down to second
    // place. Distances of 5, 3 and 4 leave first at 3 and second at 4.
    second = std::min(second, std::max(first, away));
    if (away < first) nearest = &island;
    first = std::min(first, away);
  }
  const double size = nearest && nearest->levels.empty() ? 0.7 : 1;
  // The shore lies 1.9 to 4.9 cells out, or 1.33 to 3.43 for an island without levels.
  const double shore = size * (leastShore + shoreVariety * drift(corner, 2, 4));
  // A core cell's own corners are 0.71 from its middle, so the first test puts land under it
  // however close the next island is. Elsewhere a corner 2 from one island and 4 from another
  // stays sea, as 2 is less than the strait.
  return first < 1 || (first < shore && second - first > strait) ? nearest : nullptr;
}

void drawTerrain(Canvas& canvas, const std::string& layer, Cell cell, const Stamp& terrain, int bits) {
  // Terrain has 15 tiles in a row, for bits 1 to 15. No corners means no tile, and the gid would
  // fall one short of the terrain.
  if (bits != 0) canvas.set(layer, cell, terrain.gid + bits - 1);
}

void drawShallows(const Chart& chart, Canvas& canvas, const Grid<const Island*>& land) {
  const auto isShallow = [&](Cell corner) {
    // Stays below 2.6, so the square of 2 cells searched below is wide enough. A reach above 3
    // would need a larger one.
    const double reach = 1.2 + 1.4 * drift(corner, 3, 3);
    return std::min(corner.x, corner.y) > 0 && corner.isOnMap() &&
           std::ranges::any_of(around(corner, 2),
                               [&](Cell near) { return land[near] && distance(near, corner) < reach; });
  };
  for (const Cell cell : allCells()) {
    if (canvas.ground[cell]) continue;
    const int bits = cornersWith(cell, isShallow);
    drawTerrain(canvas, "BG2", cell, chart.stamp("shallows"), bits);
    // Reads the roads, which must be routed by now, so that sea scenery keeps off the bridges.
    canvas.isOpenSea.set(cell, bits == 0 && canvas.roads[cell].exits == 0);
  }
}

void drawPatches(const Chart& chart, Canvas& canvas) {
  const auto hasPatch = [&](Cell corner) {
    // Used in reverse here: starting one cell up and left, the four "corners" are the four cells
    // that meet at this corner.
    const bool isInland =
        cornersWith(corner + Cell{-1, -1}, [&](Cell cell) { return canvas.ground[cell]; }) == allCorners;
    return isInland && drift(corner, 4, 3) > 0.52;
  };
  for (const Cell cell : allCells()) {
    const Island* island = canvas.ground[cell];
    if (island)
      drawTerrain(canvas, "Main", cell, chart.stamp(island->look + "Patch"), cornersWith(cell, hasPatch));
  }
}

}  // namespace

void raiseIslands(const Chart& chart, Canvas& canvas) {
  Grid<const Island*> land;
  for (const Cell corner : allCells()) land.set(corner, islandAt(chart, canvas, corner));
  for (const Cell cell : allCells()) {
    const Island* island = nullptr;
    const int bits = cornersWith(cell, [&](Cell corner) {
      // If the corners belong to different islands, the last one visited decides the look.
      if (land[corner]) island = land[corner];
      return land[corner] != nullptr;
    });
    if (island) drawTerrain(canvas, "BG", cell, chart.stamp(island->look + "Land"), bits);
    // Only cells with land at all four corners become ground. A coastal cell does not, so a road
    // across it is paved as a bridge.
    if (bits == allCorners) canvas.ground.set(cell, island);
  }
  // Both steps read canvas.ground, so they have to wait until the loop has filled it.
  drawShallows(chart, canvas, land);
  drawPatches(chart, canvas);
}

}  // namespace tib::bake::worldmap
