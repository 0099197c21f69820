#include <algorithm>

#include "game/level/state/Gids.h"
#include "tools/bake/levels/Overhang.h"
#include "tools/bake/levels/joining/Joiner.h"

namespace tib::bake::joining {

namespace {

// Whether a column holds something that hurts, or is a pit: nothing to stand on and no water to swim in.
bool isDangerous(const Drawing& drawing, int x) {
  bool carries = false;
  for (int y = 0; y < drawing.rows(); ++y) {
    const CellContent* content = drawing.at(x, y).content;
    if (!content) continue;
    if (hurts(*content)) return true;
    carries =
        carries || content->isTerrain() || content->family == "water" || content->gids.contains("Items");
  }
  return !carries;
}

}  // namespace

CheckpointScreen checkpointScreen(const LevelRecipe& recipe) {
  return checkpointScreenOf(editionsOf(recipe));
}

// The column of a drawing's mark of that kind, if it has one.
std::optional<int> markIn(const Drawing& drawing, uint32_t kind) {
  for (int x = 0; x < drawing.columns(); ++x) {
    for (int y = 0; y < drawing.rows(); ++y) {
      const CellContent* content = drawing.at(x, y).content;
      if (content && content->gids.contains("Info") && content->gids.at("Info") == kind) return x;
    }
  }
  return std::nullopt;
}

std::optional<int> checkpointIn(const Drawing& drawing) { return markIn(drawing, mark::checkpoint); }

// Lengthens a sketch's first column, its ground and any roof over it, by that many columns.
void widenAtLeft(Sketch& sketch, const Legend& legend, int columns) {
  for (std::string& row : sketch.rows) {
    const char first = row.empty() ? ' ' : row.front();
    const auto content = legend.cells.find(first);
    const bool isTerrain = content != legend.cells.end() && content->second.isTerrain();
    row.insert(0, static_cast<size_t>(columns), isTerrain ? first : ' ');
  }
}

int Joiner::groundForCheckpoints(const Drawing& drawing, int left) const {
  const CheckpointScreen screen = checkpointScreen(_recipe);
  int columns = 0;
  if (const std::optional<int> mark = checkpointIn(drawing)) {
    const int first = left + *mark - screen.behind;
    for (int x = std::max(first, 0); x < left; ++x) {
      if (isDangerous(_level, x)) columns = std::max(columns, x - first + 1);
    }
  }
  for (const int last :
       {_checkpoint ? *_checkpoint + screen.ahead : -1, _start ? *_start + firstScreenAhead : -1}) {
    for (int x = 0; left + x <= last && x < drawing.columns(); ++x) {
      if (isDangerous(drawing, x)) columns = std::max(columns, last - (left + x) + 1);
    }
  }
  return columns;
}

}  // namespace tib::bake::joining
