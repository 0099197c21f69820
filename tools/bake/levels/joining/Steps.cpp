#include <algorithm>

#include "tools/bake/levels/joining/Joiner.h"

namespace tib::bake::joining {

int Joiner::climb() {
  _wasRaised = !_wasRaised;
  const int spread = static_cast<int>(_dice.below(2));
  return _wasRaised ? _recipe.relief - spread : spread;
}

int Joiner::drift() {
  return _recipe.isHilly ? static_cast<int>(_dice.below(2 * highestStep + 1)) - highestStep : 0;
}

void Joiner::addColumn(int height, char top) {
  const int x = _level.columns();
  for (int y = 0; y < height; ++y) _level.set(x, y, {&_legend.cells.at(cell::ground)});
  if (top != ' ') _level.set(x, height, {&_legend.cells.at(top)});
  for (int y = height + _roomUnderRoof; _roomUnderRoof > 0 && y < usualRows; ++y) _level.set(x, y, _roof);
}

void Joiner::climbTo(int height, bool mayDrop, int columnsPerStep) {
  // A steep level drops from a raised stretch at once, as a cliff, and keeps its width for the stretches;
  // but it steps down into a roofed one, whose roof would hang over the edge.
  if (mayDrop && _recipe.relief > highestLift && !_recipe.isPart && height < _height) _height = height;
  while (_height != height) {
    if (_recipe.hasSlopes) {
      height > _height ? addColumn(_height++, cell::rise) : addColumn(--_height, cell::fall);
      continue;
    }
    _height += std::clamp(height - _height, -highestStep, highestStep);
    for (int i = 0; i < columnsPerStep && (_height != height || _recipe.isPart); ++i) addColumn(_height);
  }
}

bool Joiner::addFloor(int end) {
  _roomUnderRoof = 0;
  climbTo(floorHeight);
  if (_level.columns() > end) return false;
  while (_level.columns() < end) addColumn(floorHeight);
  return true;
}

}  // namespace tib::bake::joining
