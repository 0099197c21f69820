#include <algorithm>
#include <string_view>

#include "tools/bake/levels/overhang/Overhanging.h"

namespace tib::bake::overhanging {

void Overhang::layFlyers() {
  // The top of whatever stands in each column, an island's too; 0 over a pit.
  std::vector<int> footing(_columns, 0);
  for (int x = 0; x < _columns; ++x) {
    for (int y = 0; y < _canvas.rows(); ++y) {
      if (std::string_view("#X=I-").find(_canvas.at(x, y)) != std::string_view::npos) footing[x] = y + 1;
    }
  }
  // In harder levels, one for each three and a half steps of difficulty, each over a pit of its own.
  const int flyers = std::max(1, static_cast<int>(_recipe.difficulty / 3.5));
  for (int flyer = 0; flyer < flyers; ++flyer) {
    std::vector<int> places;
    for (int from = 1; from < _columns - 1; ++from) {
      if (footing[from] == 0 || footing[from + 1] != 0) continue;
      int to = from + 1;
      while (to < _columns && footing[to] == 0) ++to;
      if (to >= _columns - 1 || to - from - 1 < 3 || to - from - 1 > 6) continue;
      const int x = (from + to + 1) / 2;
      const int y = std::max(footing[from], footing[to]) + 3;
      bool isFree = y <= _highest && mayWalk(x);
      for (int near = from + 1; near < to && isFree; ++near)
        isFree = isClear(near, 0, _canvas.rows() + 1, "o+");
      for (int near = x - 1; near <= x + 1 && isFree; ++near) isFree = isClear(near, y - 1, y + 2, "");
      if (isFree) places.push_back(y * _columns + x);
    }
    if (const int place = pickOne(places); place >= 0)
      lay(place % _columns, place / _columns, _recipe.flyers[_dice.below(_recipe.flyers.size())]);
  }
}

}  // namespace tib::bake::overhanging
