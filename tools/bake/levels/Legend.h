// What the characters of a level's rows stand for.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tib::bake {

// What one character puts into its cell.
struct CellContent {
  std::map<std::string, uint32_t> gids = {};  // by layer
  std::string family = {};                    // whose members it counts as a neighbour of
  std::string familyLayer = {};               // where the family's tile goes; empty for a fixed tile
  uint32_t under = 0;                         // a slope: the tile for the ground below it
  std::string feature = {};                   // what a recipe calls it, if it has to be introduced
  bool isEnemy = false;

  bool isLiquid() const { return familyLayer == "Waterbridge"; }
  bool isTerrain() const { return !family.empty() && !isLiquid(); }
};

struct Legend {
  std::map<char, CellContent> cells;
  // By the open sides, such as "TL", or "inside".
  std::map<std::string, std::map<std::string, uint32_t>> families;

  static Legend read(const std::filesystem::path& file);
};

}  // namespace tib::bake
