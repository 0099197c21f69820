/*
 * Gives the steps that lay things over a stretch their common tests. Ground heights and openness
 * are worked out once, before anything is laid, while the canvas changes with each thing drawn on
 * it. Tests that read the canvas therefore see what earlier steps laid, and those that read the
 * ground do not.
 */
#include "tools/bake/levels/overhang/Overhanging.h"

#include <algorithm>
#include <string_view>

namespace tib::bake::overhanging {

Ground openGround(const Drawing& drawing, const Canvas& canvas) {
  constexpr int clearRows = 4;
  Ground ground;
  for (int x = 0; x < drawing.columns(); ++x) {
    const int height = drawing.groundHeight(x);
    // Where the height is 0 the column is not open, and no row -1 is read.
    bool isOpen = height > 0 && std::string_view("#X=").find(canvas.at(x, height - 1)) != std::string::npos;
    for (int y = height; y < height + clearRows && isOpen; ++y)
      isOpen = isBlank(canvas.at(x, y)) || canvas.at(x, y) == 'o';
    ground.heights.push_back(height);
    ground.isOpen.push_back(isOpen);
  }
  return ground;
}

void Overhang::lay(int x, int y, char character) {
  _canvas.set(x, y, character);
  _cast.push_back({x, y});
}

bool Overhang::hurts(char character) const {
  const auto content = _legend.cells.find(character);
  return content != _legend.cells.end() && bake::hurts(content->second);
}

bool Overhang::isPit(int x, int y) const {
  for (int row = 0; row < y; ++row) {
    const auto content = _legend.cells.find(_canvas.at(x, row));
    if (content == _legend.cells.end()) continue;
    if (content->second.isTerrain() || content->second.family == "water" ||
        content->second.gids.contains("Items"))
      return false;
  }
  return true;
}

int Overhang::topOf(int from, int length) const {
  int top = 0;
  for (int x = from; x < from + length; ++x) top = std::max(top, _ground.heights[x]);
  return top;
}

bool Overhang::isNearLedges(int from, int length) const {
  // With `_ledgeFrom` at 10, three columns from 4 end before 7 and pass; from 5 they come too
  // near.
  return from + length + 3 > _ledgeFrom && from < _ledgeTo + 3;
}

bool Overhang::isLevel(int from, int to, int margin) const {
  if (from - margin < 1 || to + margin > _columns - 1) return false;
  for (int x = from - margin; x < to + margin; ++x) {
    if (_ground.heights[x] != _ground.heights[from]) return false;
    // The margin needs only the same height; what stands on it is left to `hasNothingNear`.
    if (x >= from && x < to && !_ground.isOpen[x]) return false;
  }
  return true;
}

bool Overhang::hasNothingNear(int from, int to, int margin) const {
  for (int x = std::max(0, from - margin); x < std::min(_columns, to + margin); ++x) {
    // Rows count from each column's own ground, and take in a row of blocks laid three above it,
    // which holds the next row off.
    for (int y = _ground.heights[x]; y < _ground.heights[x] + 7; ++y) {
      if (!isBlank(_canvas.at(x, y)) && _canvas.at(x, y) != 'o') return false;
    }
  }
  return true;
}

bool Overhang::isClear(int x, int from, int to, std::string_view allowed) const {
  for (int y = from; y < to; ++y) {
    if (!isBlank(_canvas.at(x, y)) && allowed.find(_canvas.at(x, y)) == std::string_view::npos) return false;
  }
  return true;
}

bool Overhang::hasHeadroom(int x, int row) const {
  for (int y = row + 1; y <= row + headroomOverLedges; ++y) {
    if (_drawing.at(x, y).isTerrain()) return false;
  }
  return true;
}

int Overhang::pickOne(const std::vector<int>& candidates) {
  // With no candidates no die is cast, so later rolls shift; callers take -1 for no place.
  return candidates.empty() ? -1 : candidates[_dice.below(candidates.size())];
}

}  // namespace tib::bake::overhanging
