// Levels as rows of characters, and the way from there to tiles.
#pragma once

#include "tools/bake/Job.h"
#include "tools/bake/levels/Legend.h"
#include "tools/bake/levels/TileMap.h"

namespace tib::bake {

struct Sketch {
  // From the top. Short rows count as filled up with blanks.
  std::vector<std::string> rows;
  // Of the first row, for telling faults.
  std::filesystem::path file = {};
  int line = 1;
};

// Cells whose characters have been looked up. Here y counts up from the bottom row. A drawing refers to the
// legends and sketches that it was made from.
class Drawing {
public:
  struct Cell {
    const CellContent* content = nullptr;
    const Sketch* sketch = nullptr;
    int row = 0;
    int column = 0;

    bool isTerrain() const { return content && content->isTerrain(); }
    bool isLiquid() const { return content && content->isLiquid(); }
    SourceError fault(const std::string& message) const;
  };

  Drawing() = default;
  // Throws a SourceError.
  Drawing(const Sketch& sketch, const Legend& legend);

  int columns() const { return static_cast<int>(_columns.size()); }
  int rows() const { return _rows; }
  // Empty outside.
  const Cell& at(int x, int y) const;
  // The drawing grows to hold the cell.
  void set(int x, int y, const Cell& cell);
  // How many rows of terrain stand on the bottom of a column.
  int groundHeight(int x) const;

  // Picks edge and corner tiles. The drawing stands at the bottom of a map at least `leastRows` high.
  TileMap tiled(const Legend& legend, int leastRows) const;

private:
  std::vector<std::vector<Cell>> _columns;
  int _rows = 0;
};

// The height of every map but a tower's.
inline constexpr int usualRows = 18;

inline TileMap drawSketch(const Sketch& sketch, const Legend& legend, int leastRows = usualRows) {
  return Drawing(sketch, legend).tiled(legend, leastRows);
}

}  // namespace tib::bake
