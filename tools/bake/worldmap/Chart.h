// The source of a world map: islands, and what stands on them. See resources/worldmap/README.md.
#pragma once

#include <compare>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tib::bake::worldmap {

inline constexpr int columns = 96;
inline constexpr int rows = 80;

// Rows count from the top.
struct Cell {
  int x = 0;
  int y = 0;

  auto operator<=>(const Cell&) const = default;
  Cell operator+(Cell step) const { return {x + step.x, y + step.y}; }
  bool isOnMap() const { return x >= 0 && x < columns && y >= 0 && y < rows; }
};

// A picture in the tile set: `wide` by `high` tiles from `gid` on, row by row.
struct Stamp {
  uint32_t gid = 0;
  int wide = 1;
  int high = 1;
  // Only its bottom left cell is written: the game puts a sprite there.
  bool isMarker = false;
  std::string layer;

  std::vector<Cell> cellsAt(Cell topLeft) const;
};

struct Strewn {
  Stamp stamp;
  double likelihood = 0;  // that it is tried on a cell
  int most = 0;
};

using Scatter = std::vector<Strewn>;

// A level, a comic or a bonus level by its number, and its place.
struct Stop {
  int number = 0;
  Cell at;
  int from = 0;  // the level at which its path begins; 0 for none
};

struct Landmark {
  Stamp stamp;
  Cell at;
};

struct Island {
  std::string look;
  std::vector<Stop> levels;
  std::vector<Stop> alternatives;
  std::optional<Stop> bonus;
  std::vector<Stop> stories;
  std::vector<Landmark> landmarks;
  std::vector<Cell> land;  // further cells around which there is land
  bool hasCaves = false;
  Scatter scatter;
};

struct Chart {
  std::string edition;
  int castleEvery = 0;
  bool isDusk = false;
  std::vector<Island> islands;
  Scatter seaScatter;
  Scatter fog;
  std::map<std::string, Stamp> stamps;

  // Throws when the tile set has none of that name.
  const Stamp& stamp(const std::string& name) const;
};

// `sources` is the resources folder.
Chart readChart(const std::filesystem::path& sources, const std::filesystem::path& file);

}  // namespace tib::bake::worldmap
