#include <set>

#include "tools/bake/levels/joining/Joiner.h"

namespace tib::bake::joining {

// The stretches that the joining raises and lays ways, blocks and walkers in: those of the land, whose pool
// is named for the editions that draw from it, and those of a pool of their own that say they are of the
// land.
bool isOfTheLand(const Stretch& stretch) {
  return stretch.isOfTheLand.value_or(stretch.pool == "land" || stretch.pool == "later" ||
                                      stretch.pool == "dusk");
}

Sketch& Joiner::cast(const Stretch& stretch, bool keepsPot, int left) {
  static const std::set<std::pair<int, int>> noWays;
  _ways.clear();
  std::map<char, char> roles;
  for (const auto& [role, choices] : _recipe.cast) roles[role] = choices[_dice.below(choices.size())];
  roles.try_emplace(cell::pot, ' ');
  if (keepsPot) roles.erase(cell::pot);
  Sketch& sketch = _sketches.emplace_back(stretch.sketch);
  // What brings in something new is left as it was drawn, and so is a roofed stretch, whose roof is too
  // low, unless the recipe asks for it.
  _cast.clear();
  _isOverhung = isOfTheLand(stretch) && (!stretch.isRoofed || _recipe.isUnderRoofs) &&
                !stretch.name.starts_with("meet-") && !_recipe.isStacked;
  if (_isOverhung) {
    const auto barred = _mends.ways.find(stretch.name);
    Overhung laid =
        overhang(_recipe, sketch, stretch, left, barred == _mends.ways.end() ? noWays : barred->second,
                 _mends.extraWays.contains(stretch.name));
    _cast = std::move(laid.cast);
    _ways = std::move(laid.ways);
  }
  const Sketch drawn = sketch;
  for (std::string& row : sketch.rows) {
    for (char& character : row) {
      if (const auto role = roles.find(character); role != roles.end()) character = role->second;
    }
  }
  keepWayOpen(drawn, sketch);
  return sketch;
}

void Joiner::keepWayOpen(const Sketch& drawn, Sketch& sketch) {
  const auto isOpen = [&](int row, int x) {
    return row < 0 || row >= std::ssize(sketch.rows) || x >= std::ssize(sketch.rows[row]) ||
           isBlank(sketch.rows[row][x]) || sketch.rows[row][x] == 'o';
  };
  for (int row = 0; row < std::ssize(sketch.rows); ++row) {
    for (int x = 0; x < std::ssize(sketch.rows[row]); ++x) {
      if (drawn.rows[row][x] != cell::pot || sketch.rows[row][x] != cell::coinBlock) continue;
      if (!isOpen(row - 1, x) || !isOpen(row + 1, x) || !isOpen(row + 2, x)) sketch.rows[row][x] = cell::coin;
    }
  }
}

}  // namespace tib::bake::joining
