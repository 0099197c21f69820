// A world map while it is being drawn.
#pragma once

#include <array>

#include "tools/bake/worldmap/Chart.h"

namespace tib::bake::worldmap {

// A value for each cell, or for each cell's top left corner. Outside the map it reads as empty.
template <class T>
class Grid {
public:
  T operator[](Cell cell) const { return cell.isOnMap() ? _values[cell.y * columns + cell.x] : T(); }
  void set(Cell cell, T value) {
    if (cell.isOnMap()) _values[cell.y * columns + cell.x] = value;
  }
  const std::vector<T>& values() const { return _values; }

private:
  std::vector<T> _values = std::vector<T>(columns * rows);
};

const std::vector<Cell>& allCells();
// The square of cells up to `reach` away, the middle included.
std::vector<Cell> around(Cell cell, int reach = 1);
double distance(Cell a, Cell b);

// Up, right, down, left: the order of the bits in a path's tile.
inline constexpr std::array<Cell, 4> sides = {{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

// 0 to 1, and always the same. `drift` changes slowly over `stretch` cells.
double chance(Cell cell, int seed);
double drift(Cell cell, int seed, int stretch);

struct Road {
  int exits = 0;   // a bit for each of `sides`
  int number = 0;  // of the level or bonus that it leads to
  bool isMain = true;
};

struct Canvas {
  std::map<std::string, Grid<uint32_t>> layers;
  Grid<Road> roads;
  Grid<bool> isTaken;          // by something that neither paths nor fog may cover
  Grid<bool> isKeptClear;      // of scenery
  Grid<const Island*> ground;  // of a cell that is all land
  Grid<bool> isOpenSea;
  Grid<int> cloud;                                   // a number for each bank of fog
  std::map<const Island*, std::vector<Cell>> cores;  // the cells around which an island grows

  void set(const std::string& layer, Cell cell, uint32_t gid) { layers[layer].set(cell, gid); }
  void put(const Stamp& stamp, Cell topLeft);

  // `scale` is 1 for the plain file and 2 for the "-hd" one.
  std::string tmx(int scale) const;
};

// The steps, in their order.
void drawStops(const Chart& chart, Canvas& canvas);
void routeRoads(const Chart& chart, Canvas& canvas);
void raiseIslands(const Chart& chart, Canvas& canvas);
void paveRoads(const Chart& chart, Canvas& canvas);
void gatherFog(const Chart& chart, Canvas& canvas);
void scatterScenery(const Chart& chart, Canvas& canvas);

}  // namespace tib::bake::worldmap
