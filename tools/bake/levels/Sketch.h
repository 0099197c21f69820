// Levels as rows of characters, and the legend that says what each character is.
#pragma once

#include <filesystem>

#include "tools/bake/levels/TileMap.h"

namespace tib::bake {

// What one character puts into its cell.
struct CellContent {
  std::map<std::string, uint32_t> gids = {};  // by layer
  std::string family = {};                    // whose members it counts as a neighbour of
  std::string familyLayer = {};               // where the family's tile goes; empty for a fixed tile
  uint32_t under = 0;                         // a slope: the tile for the ground below it
};

struct Legend {
  std::map<char, CellContent> cells;
  // By the open sides, such as "TL", or "inside".
  std::map<std::string, std::map<std::string, uint32_t>> families;

  static Legend read(const std::filesystem::path& file);
};

struct Sketch {
  // Short rows count as filled up with blanks.
  std::vector<std::string> rows;
  // Of the first row, for telling faults.
  std::filesystem::path file = {};
  int line = 1;
};

// The sketch stands at the bottom of a map that is at least `leastRows` high. Throws a SourceError.
TileMap drawSketch(const Sketch& sketch, const Legend& legend, int leastRows = 18);

}  // namespace tib::bake
