#include "tools/bake/levels/Joining.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>

#include "game/level/state/Gids.h"
#include "tools/bake/levels/Dice.h"

namespace tib::bake {
namespace {

// At a level's ends, where the rainbows stand and daily parts meet.
constexpr int floorHeight = 3;
constexpr int highestLift = 2;
constexpr int highestStep = 2;
constexpr int stepColumns = 2;
// A roof may lie behind the display, and keeps the hero in sight.
constexpr int rowsInViewWithRoof = 11;
// From any higher, a jump leaves the screen.
constexpr int highestFootingInView = 8;
constexpr int rowsOfSky = 3;
// The camera goes no further; what lies beyond is for a fight.
constexpr int lastFinishColumn = 271;

int highestFooting(const Drawing& drawing) {
  int height = 0;
  for (int x = 0; x < drawing.columns(); ++x) {
    for (int y = height; y < drawing.rows(); ++y) {
      const CellContent* content = drawing.at(x, y).content;
      if (content && (content->isTerrain() || content->gids.contains("Items"))) height = y + 1;
    }
  }
  return height;
}

class Joiner {
public:
  Joiner(const LevelRecipe& recipe, const Legend& legend)
      : _recipe(recipe), _legend(legend), _dice(recipe.name + recipe.seed) {}

  void add(const Piece& piece) {
    if (!piece.stretch) return addFloor(piece.floorEnd);
    const Stretch& stretch = *piece.stretch;
    const Drawing drawing(cast(stretch, piece.keepsPot), stretch.legend);
    _recipe.isStacked ? stack(stretch, drawing) : append(stretch, drawing);
  }

  TileMap finish() {
    if (_recipe.isPart) climbTo(floorHeight);
    TileMap map = _level.tiled(_legend, usualRows);
    for (const auto& [column, follows] : _zones) {
      // Duskvale's following camera looks up to a row below its mark, and must not look under the map.
      const int row = std::max(_recipe.cameraRow, follows && _recipe.edition == "duskvale" ? 1 : 0);
      map.set("Info", column, map.rows() - 1 - row, follows ? mark::followingZone : mark::fixedZone);
    }
    _recipe.hasHelp ? thinOutEnemies(map) : map.removeLayer("Bonus");
    checkFinish(map);
    map.remark = _remark;
    return map;
  }

private:
  const Sketch& cast(const Stretch& stretch, bool keepsPot) {
    std::map<char, char> roles;
    for (const auto& [role, choices] : _recipe.cast) roles[role] = choices[_dice.below(choices.size())];
    roles.try_emplace(cell::pot, ' ');
    if (keepsPot) roles.erase(cell::pot);
    Sketch& sketch = _sketches.emplace_back(stretch.sketch);
    for (std::string& row : sketch.rows) {
      for (char& character : row) {
        if (const auto role = roles.find(character); role != roles.end()) character = role->second;
      }
    }
    return sketch;
  }

  void paste(const Drawing& drawing, int left, int bottom) {
    for (int x = 0; x < drawing.columns(); ++x) {
      for (int y = 0; y < drawing.rows(); ++y) _level.set(left + x, bottom + y, drawing.at(x, y));
    }
  }

  void stack(const Stretch& stretch, const Drawing& drawing) {
    if (_zones.empty()) _zones.emplace_back(0, true);
    _remark += fmt::format("row {}: {}; ", _level.rows(), stretch.name);
    paste(drawing, 0, _level.rows());
  }

  int drift() {
    return _recipe.isHilly ? static_cast<int>(_dice.below(2 * highestStep + 1)) - highestStep : 0;
  }

  void append(const Stretch& stretch, const Drawing& drawing) {
    const int entry = drawing.groundHeight(0);
    // A camera that follows a jump loses sight of the ground, so no stretch is raised until it needs one.
    const int rowsToSpare = stretch.isRoofed ? rowsInViewWithRoof - drawing.rows()
                                             : std::min(_recipe.rowsInView - drawing.rows(),
                                                        highestFootingInView - highestFooting(drawing));
    const bool follows = rowsToSpare < 0;
    const int rowsOnMap = usualRows - rowsOfSky - drawing.rows();
    const int room = stretch.isGrounded ? 0 : std::clamp(follows ? rowsOnMap : rowsToSpare, 0, highestLift);
    const int lift = std::clamp(_height + drift() - entry, 0, room);
    if (_level.columns() > 0 || _recipe.isPart) climbTo(entry + lift);

    const int left = _level.columns();
    if (_zones.empty() || _zones.back().second != follows)
      _zones.emplace_back(_zones.empty() ? 0 : left, follows);
    _remark += fmt::format("{}: {}; ", left, stretch.name);
    paste(drawing, left, lift);
    underpin(drawing, left, lift);
    if (stretch.isRoofed) raiseRoof(drawing, left, lift);
    _height = drawing.groundHeight(drawing.columns() - 1) + lift;
  }

  // The bottom row goes on downwards; under something that swims in a liquid, the liquid does.
  void underpin(const Drawing& drawing, int left, int lift) {
    Drawing::Cell below;
    for (int x = 0; x < drawing.columns(); ++x) {
      const Drawing::Cell& bottom = drawing.at(x, 0);
      if (!bottom.content || !bottom.content->family.empty()) below = bottom;
      for (int y = 0; y < lift; ++y) _level.set(left + x, y, below);
    }
  }

  void raiseRoof(const Drawing& drawing, int left, int lift) {
    for (int x = 0; x < drawing.columns(); ++x) {
      const Drawing::Cell& top = drawing.at(x, drawing.rows() - 1);
      for (int y = drawing.rows() + lift; y < usualRows && top.isTerrain(); ++y) _level.set(left + x, y, top);
    }
  }

  void addColumn(int height, char top = ' ') {
    const int x = _level.columns();
    for (int y = 0; y < height; ++y) _level.set(x, y, {&_legend.cells.at(cell::ground)});
    if (top != ' ') _level.set(x, height, {&_legend.cells.at(top)});
  }

  void climbTo(int height) {
    while (_height != height) {
      if (_recipe.hasSlopes) {
        height > _height ? addColumn(_height++, cell::rise) : addColumn(--_height, cell::fall);
        continue;
      }
      _height += std::clamp(height - _height, -highestStep, highestStep);
      for (int i = 0; i < stepColumns && (_height != height || _recipe.isPart); ++i) addColumn(_height);
    }
  }

  void addFloor(int end) {
    climbTo(floorHeight);
    if (_level.columns() > end) throw _recipe.fault(fmt::format("it is already past column {}", end));
    while (_level.columns() < end) addColumn(floorHeight);
  }

  void thinOutEnemies(TileMap& map) const {
    bool isSpared = true;
    for (int x = 0; x < _level.columns(); ++x) {
      for (int y = 0; y < _level.rows(); ++y) {
        const CellContent* content = _level.at(x, y).content;
        if (!content || !content->isEnemy || content->gids.contains("Items")) continue;
        isSpared = !isSpared;
        if (!isSpared) map.set("Bonus", x, map.rows() - 1 - y, mark::erase);
      }
    }
  }

  void checkFinish(const TileMap& map) const {
    for (int x = lastFinishColumn + 1; x < map.columns(); ++x) {
      for (int y = 0; y < map.rows(); ++y) {
        if (map.at("Items", x, y) == gid::finish)
          throw _recipe.fault(fmt::format("its finish is in column {}, beyond {}", x, lastFinishColumn));
      }
    }
  }

  const LevelRecipe& _recipe;
  const Legend& _legend;
  Dice _dice;
  // The stretches as they were cast. The level's cells point into them.
  std::deque<Sketch> _sketches;
  Drawing _level;
  int _height = floorHeight;
  // From which column on the camera does or does not follow the hero upwards.
  std::vector<std::pair<int, bool>> _zones;
  std::string _remark;
};

}  // namespace

TileMap joinPieces(const LevelRecipe& recipe, const std::vector<Piece>& pieces, const Legend& legend) {
  Joiner joiner(recipe, legend);
  for (const Piece& piece : pieces) joiner.add(piece);
  return joiner.finish();
}

}  // namespace tib::bake
