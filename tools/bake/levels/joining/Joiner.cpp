#include "tools/bake/levels/joining/Joiner.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/level/state/Gids.h"

namespace tib::bake::joining {

namespace {

// How far above the ground at the column the roof hangs, or 0 where there is none.
int roomUnderRoof(const Drawing& drawing, int x) {
  for (int y = drawing.groundHeight(x); y < drawing.rows(); ++y) {
    if (drawing.at(x, y).isTerrain()) return y - drawing.groundHeight(x);
  }
  return 0;
}

}  // namespace

bool Joiner::add(const Piece& piece) {
  if (!piece.stretch) return addFloor(piece.floorEnd);
  const Stretch& stretch = *piece.stretch;
  Sketch& sketch = cast(stretch, piece.keepsPot, _level.columns());
  const Drawing drawing(sketch, stretch.legend);
  _recipe.isStacked ? stack(stretch, drawing) : append(stretch, sketch, drawing);
  return true;
}

bool Joiner::isFinishInReach() const {
  for (int x = lastFinishColumn + 1; x < _level.columns(); ++x) {
    for (int y = 0; y < _level.rows(); ++y) {
      const CellContent* content = _level.at(x, y).content;
      if (content && content->gids.contains("Items") && content->gids.at("Items") == gid::finish)
        return false;
    }
  }
  return true;
}

void Joiner::paste(const Drawing& drawing, int left, int bottom) {
  for (int x = 0; x < drawing.columns(); ++x) {
    for (int y = 0; y < drawing.rows(); ++y) _level.set(left + x, bottom + y, drawing.at(x, y));
  }
}

void Joiner::stack(const Stretch& stretch, const Drawing& drawing) {
  if (_zones.empty()) _zones.emplace_back(0, true);
  _remark += fmt::format("row {}: {}; ", _level.rows(), stretch.name);
  paste(drawing, 0, _level.rows());
}

void Joiner::append(const Stretch& stretch, Sketch& sketch, Drawing drawing) {
  const int entry = drawing.groundHeight(0);
  // A camera that follows a jump loses sight of the ground, so no stretch is raised until it needs one.
  const int rowsToSpare = stretch.isRoofed ? rowsInViewWithRoof - drawing.rows()
                                           : std::min(_recipe.rowsInView - drawing.rows(),
                                                      highestFootingInView - highestFooting(drawing));
  // A level of steep relief lets its stretches rise past that, and the camera follows the hero up to them.
  // Only stretches of the land climb, so that starts, checkpoints and finishes stay low.
  const bool mayClimb =
      _recipe.relief > highestLift && isOfTheLand(stretch) &&
      (_recipe.isUnderRoofs ? !(_isRoofAhead && !stretch.isRoofed) : !stretch.isRoofed && !_isRoofAhead) &&
      !stretch.isGrounded;
  const int rowsOnMap = usualRows - rowsOfSky - drawing.rows();
  const int room = mayClimb ? std::clamp(rowsOnMap, 0, _recipe.relief)
                   : stretch.isGrounded
                       ? 0
                       : std::clamp(rowsToSpare < 0 ? rowsOnMap : rowsToSpare, 0, highestLift);
  int lift = std::clamp(mayClimb ? climb() : _height + drift() - entry, 0, room);
  if (const auto highest = _mends.lifts.find(stretch.name); mayClimb && highest != _mends.lifts.end())
    lift = std::clamp(highest->second, 0, lift);
  const bool follows = rowsToSpare < lift;
  // Between two caves, the roof comes down over the steps as far above them as it hangs at either side.
  _roomUnderRoof =
      stretch.isRoofed && _roomUnderRoof > 0 ? std::min(_roomUnderRoof, roomUnderRoof(drawing, 0)) : 0;
  const int climbFrom = _level.columns();
  const bool stepsDown = !_laid.empty() && _mends.stepsDown.contains(_laid.back().name);
  if (_level.columns() > 0 || _recipe.isPart)
    climbTo(entry + lift, !stretch.isRoofed && !stepsDown, stepsDown ? 1 : stepColumns);

  const int left = _level.columns();
  const int ground = groundForCheckpoints(drawing, left);
  if (ground > 0) {
    widenAtLeft(sketch, stretch.legend, ground);
    drawing = Drawing(sketch, stretch.legend);
  }
  if (const std::optional<int> mark = checkpointIn(drawing)) _checkpoint = left + *mark;
  if (const std::optional<int> mark = markIn(drawing, mark::start); mark && !_start) _start = left + *mark;
  // A camera that follows the hero up starts to do so at the foot of the climb to the stretch, not at its
  // top, where a leap or a bounce off the last step would already carry him past the screen's top.
  if (_zones.empty() || _zones.back().second != follows)
    _zones.emplace_back(_zones.empty() ? 0 : follows ? climbFrom : left, follows);
  _remark += fmt::format("{}: {}; ", left, stretch.name);
  paste(drawing, left, lift);
  for (const Place cell : _cast)
    _castOnLevel.push_back({{left + ground + cell.x, lift + cell.y}, left, left + drawing.columns()});
  for (const Way& way : _ways) {
    for (int x = way.from; x < way.from + way.length; ++x)
      _ledges[{left + ground + x, lift + way.row}] = {stretch.name, {x, way.row}};
  }
  _laid.push_back({left, left + drawing.columns(), lift, mayClimb, stretch.name, _isOverhung,
                   static_cast<int>(_ways.size())});
  underpin(drawing, left, lift);
  if (stretch.isRoofed) raiseRoof(drawing, left, lift);
  _height = drawing.groundHeight(drawing.columns() - 1) + lift;
  _roomUnderRoof =
      stretch.isRoofed && _recipe.isUnderRoofs ? roomUnderRoof(drawing, drawing.columns() - 1) : 0;
  _roof = drawing.at(drawing.columns() - 1, drawing.rows() - 1);
}

void Joiner::underpin(const Drawing& drawing, int left, int lift) {
  Drawing::Cell below;
  for (int x = 0; x < drawing.columns(); ++x) {
    const Drawing::Cell& bottom = drawing.at(x, 0);
    if (!bottom.content || !bottom.content->family.empty()) below = bottom;
    for (int y = 0; y < lift; ++y) _level.set(left + x, y, below);
  }
}

void Joiner::raiseRoof(const Drawing& drawing, int left, int lift) {
  for (int x = 0; x < drawing.columns(); ++x) {
    const Drawing::Cell& top = drawing.at(x, drawing.rows() - 1);
    for (int y = drawing.rows() + lift; y < usualRows && top.isTerrain(); ++y) _level.set(left + x, y, top);
  }
}

}  // namespace tib::bake::joining
