#include <algorithm>
#include <string_view>

#include "tools/bake/levels/overhang/Overhanging.h"

namespace tib::bake::overhanging {

void Overhang::layWaysOfLedges(bool isOwedAWay) {
  _isOwedAWay = isOwedAWay;
  constexpr int shortest = 4;
  constexpr int usualLongest = 8;
  constexpr int longestOfAll = 16;
  for (int way = 0; way < 3 + (_isOwedAWay ? 1 : 0); ++way) {
    int length = shortest + static_cast<int>(_dice.below(_recipe.longestWay - shortest + 1));
    std::vector<int> starts = startsOfLedges(length);
    while (starts.empty() && _recipe.longestWay > usualLongest && length > shortest)
      starts = startsOfLedges(--length);
    // A way that would overhang a drop whose depths the screen hides goes elsewhere, at any length that
    // finds room, up to the longest that a recipe may ask for; and so do those of a stretch that lays ways
    // in place of another's.
    if (starts.empty() && (!_barredEdges.empty() || _isOwedAWay)) {
      for (length = longestOfAll; starts.empty() && length >= shortest; --length)
        starts = startsOfLedges(length);
      ++length;
    }
    if (const int from = pickOne(starts); from >= 0) layLedges(from, length);
  }
}

std::vector<int> Overhang::startsOfLedges(int length) const {
  std::vector<int> starts;
  for (int from = 2; from + length <= _columns - 2; ++from) {
    const int row = topOf(from, length) + 2;
    if (row > _highest || _ground.heights[from] != row - 2 || !isClear(from, row - 2, row - 2 + 4)) continue;
    if (isNearLedges(from, length) || _barredEdges.contains({from, row}) ||
        _barredEdges.contains({from + length - 1, row}))
      continue;
    bool fits = std::string_view("#X=").find(_canvas.at(from, row - 3)) != std::string_view::npos;
    // Below them, walkers, spikes and liquids that they are a way over, though nothing that flies or
    // rides a path; above, room to stand and jump, where pickups may lie.
    for (int x = from; x < from + length && fits; ++x) {
      fits = isClear(x, _ground.heights[x], row - 2, "ocPh12bsrxeugdz*^~w%") &&
             isClear(x, std::max(_ground.heights[x], row - 2), row + 1) &&
             isClear(x, row + 1, row + 3, "oPch") && hasHeadroom(x, row);
    }
    if (fits) starts.push_back(from);
  }
  return starts;
}

void Overhang::layLedges(int from, int length) {
  const int row = topOf(from, length) + 2;
  for (int x = from; x < from + length; ++x) {
    _canvas.set(x, row, '-');
    if (isBlank(_canvas.at(x, row + 1)) && (x - from) % 2 == 0) _canvas.set(x, row + 1, 'o');
  }
  // The way pays: a block of coins above its middle, to be knocked from the ledges.
  if (const int middle = from + length / 2; row + 4 <= _highest && isClear(middle, row + 1, row + 6, "o"))
    _canvas.set(middle, row + 4, '$');
  // And where the recipe asks, item blocks over both of its ends.
  for (int end = from; _recipe.isWellPaid && length >= 6 && end < from + length; end += length - 1) {
    if (row + 4 <= _highest && isClear(end, row + 1, row + 6, "o")) _canvas.set(end, row + 4, '?');
  }
  // A walker below, with room to walk and to be met alone.
  std::vector<int> walks;
  for (int x = from + 1; x < from + length - 1; ++x) {
    bool isFree = isLevel(x, x + 1, 3) && mayWalk(x);
    for (int near = std::max(0, x - 8); near < std::min(_columns, x + 9) && isFree; ++near)
      isFree = isClear(near, _ground.heights[near], _ground.heights[near] + 2);
    if (isFree) walks.push_back(x);
  }
  if (const int walk = pickOne(walks); walk >= 0 && _recipe.cast.contains('1'))
    lay(walk, _ground.heights[walk], '1');
  _ledgeFrom = from;
  _ledgeTo = from + length;
  _ways.push_back({from, row, length});
}

}  // namespace tib::bake::overhanging
