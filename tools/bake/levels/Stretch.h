// The library of hand-made pieces that levels are joined from.
#pragma once

#include <optional>
#include <set>

#include "tools/bake/levels/Sketch.h"

namespace tib::bake {

// The characters that the joining itself knows.
namespace cell {
inline constexpr char ground = '#';
inline constexpr char rise = '/';
inline constexpr char fall = '\\';
inline constexpr char pot = 'P';
inline constexpr char coin = 'o';
inline constexpr char coinBlock = '$';
}  // namespace cell

struct Stretch {
  std::string name;
  std::string pool = "land";
  double difficulty = 1;
  // Empty for all.
  std::vector<std::string> editions = {};
  // Those of its characters, and any that it names besides.
  std::set<std::string> features = {};
  // Terrain in its top row goes on to the top of the map.
  bool isRoofed = false;
  // It is never raised to meet its neighbour.
  bool isGrounded = false;
  // Whether the joining raises it and lays ways, blocks, flyers and walkers in it; unless it says, whether
  // its pool is one of the land's.
  std::optional<bool> isOfTheLand = std::nullopt;
  Sketch sketch = {};
  Legend legend = {};
  int columns = 0;
  bool hasPot = false;

  int rows() const { return static_cast<int>(sketch.rows.size()); }
};

using Library = std::map<std::string, Stretch>;

// Reads levels/stretches. A fault is noted in the plan, and costs only its own stretch.
Library readLibrary(Plan& plan, const Legend& legend);

}  // namespace tib::bake
