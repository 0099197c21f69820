// What grows on a level's ground and hangs from its roofs.
#pragma once

#include "tools/bake/levels/Recipe.h"
#include "tools/bake/levels/Sketch.h"

namespace tib::bake {

// One plant or prop, of one tile or several.
struct Stamp {
  std::string layer = "BackCol1";
  // From the top; 0 leaves a cell alone.
  std::vector<std::vector<uint32_t>> rows;
  // Of standing in any one column that has room for it.
  double chance = 0.1;
  bool hangs = false;
  // Empty for all.
  std::vector<std::string> editions;
  std::vector<int> looks;

  bool suits(const LevelRecipe& recipe) const;
};

class Scenery {
public:
  // Reads levels/scenery. A fault is noted in the plan.
  Scenery(Plan& plan, const Legend& legend);

  void dress(TileMap& map, const LevelRecipe& recipe) const;

private:
  bool fits(const Stamp& stamp, const TileMap& map, int left, int top) const;

  // The large ones first, while there is still room.
  std::vector<Stamp> _stamps;
  std::set<uint32_t> _ground;
};

}  // namespace tib::bake
