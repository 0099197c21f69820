#include "tools/bake/levels/Joining.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
#include "tools/bake/levels/Dice.h"
#include "tools/bake/levels/Overhang.h"

namespace tib::bake {
namespace {

// At a level's ends, where the rainbows stand and daily parts meet.
constexpr int floorHeight = 3;
constexpr int highestStep = 2;
constexpr int stepColumns = 2;
// A roof may lie behind the display, and keeps the hero in sight.
constexpr int rowsInViewWithRoof = 11;
constexpr int rowsOfSky = 3;
// The camera goes no further; what lies beyond is for a fight.
constexpr int lastFinishColumn = 271;
// Where the hero comes back at a checkpoint, the narrowest screen shows the columns from `behind` left of its
// mark to `ahead` right of it: the plain variant starts him beside the mark, duskvale's helicopter sets him
// down in the sign's column with the camera holding him nearer the screen's middle. Nothing that hurts may
// lie there, and the joining lengthens the ground at either side to keep its neighbours' out.
struct CheckpointScreen {
  int behind;
  int ahead;
};

CheckpointScreen checkpointScreen(const LevelRecipe& recipe) {
  return recipe.edition == "duskvale" ? CheckpointScreen{10, 8} : CheckpointScreen{7, 11};
}

// How far a walker whom a drop hides may move along his ground.
constexpr int farthestMove = 16;

// Standing at an edge on a phone, where the camera follows him, the hero sees the rows down to this many
// below his own; he sees what lies lower only a few frames before he lands on it after a drop. A held jump at
// a run from the edge carries him `leapAtLevel` tiles out by the time he is back at its height, and
// `leapPerRow` further for each row lower, his feet half a tile either side of his middle.
struct DropView {
  int shownBelow;
  double leapAtLevel;
  double leapPerRow;

  // How many columns out from the edge he may come down onto ground that many rows lower.
  int reach(int rows) const { return static_cast<int>(std::ceil(leapAtLevel + leapPerRow * rows + 1.5)) - 1; }
};

DropView dropView(const LevelRecipe& recipe) {
  return recipe.edition == "duskvale" ? DropView{6, 10.9, 0.47} : DropView{5, 8.3, 0.38};
}

// Whether the hero lands on a cell: terrain, a block, a ledge or water to swim in.
bool carries(const Drawing& drawing, int x, int y) {
  const CellContent* content = drawing.at(x, y).content;
  if (!content) return false;
  if (content->isTerrain() || content->family == "water") return true;
  const auto item = content->gids.find("Items");
  return item != content->gids.end() && !isOneOf(item->second, gid::finish, gid::pathCoin, gid::pathFiveCoin,
                                                 gid::pathSaw, gid::pathHazard, gid::ropePoint);
}

// A block is there to be bumped from below; the hero seldom stands on one to drop from it.
bool isBlock(const Drawing& drawing, int x, int y) {
  const CellContent* content = drawing.at(x, y).content;
  if (!content || !content->gids.contains("Items")) return false;
  const uint32_t item = content->gids.at("Items");
  return isOneOf(item, gid::stone, gid::itemBlock, gid::randomBlock) ||
         (item >= gid::firstHiddenBlock && item <= gid::lastHiddenBlock);
}

// The highest row at or below `y` in which a column carries the hero; -1 over a pit.
int landingBelow(const Drawing& drawing, int x, int y) {
  for (; y >= 0; --y) {
    if (carries(drawing, x, y)) return y;
  }
  return -1;
}

// Whether the cell lies lower than the screen shows from an edge that a walk or a leap off it may come down
// from into its column: the hero stands in row `y` of the edge's column `edge`, facing the cell, the camera
// following him, and no wall as high as the edge stands between.
bool isHiddenFrom(const Drawing& drawing, const DropView& view, Place cell, int edge, int y) {
  const int way = cell.x > edge ? 1 : -1;
  if (y - cell.y <= view.shownBelow || !carries(drawing, edge, y - 1) || carries(drawing, edge, y) ||
      isBlock(drawing, edge, y - 1) || landingBelow(drawing, edge + way, y) >= y - 1 - highestLift)
    return false;
  for (int x = edge + way;; x += way) {
    const int landing = landingBelow(drawing, x, y);
    if (landing >= y - 1 || std::abs(x - edge) > view.reach(y - 1 - landing)) return false;
    if (x == cell.x) return cell.y > landing;
  }
}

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

// The column of a drawing's checkpoint mark, if it has one.
std::optional<int> checkpointIn(const Drawing& drawing) {
  for (int x = 0; x < drawing.columns(); ++x) {
    for (int y = 0; y < drawing.rows(); ++y) {
      const CellContent* content = drawing.at(x, y).content;
      if (content && content->gids.contains("Info") && content->gids.at("Info") == mark::checkpoint) return x;
    }
  }
  return std::nullopt;
}

// Lengthens a sketch's first column, its ground and any roof over it, by that many columns.
void widenAtLeft(Sketch& sketch, const Legend& legend, int columns) {
  for (std::string& row : sketch.rows) {
    const char first = row.empty() ? ' ' : row.front();
    const auto content = legend.cells.find(first);
    const bool isTerrain = content != legend.cells.end() && content->second.isTerrain();
    row.insert(0, static_cast<size_t>(columns), isTerrain ? first : ' ');
  }
}
// The stretches that the joining raises and lays ways, blocks and walkers in: those of the land, whose pool
// is named for the editions that draw from it, and those of a pool of their own that say they are of the
// land.
bool isOfTheLand(const Stretch& stretch) {
  return stretch.isOfTheLand.value_or(stretch.pool == "land" || stretch.pool == "later" ||
                                      stretch.pool == "dusk");
}

// How far above the ground at the column the roof hangs, or 0 where there is none.
int roomUnderRoof(const Drawing& drawing, int x) {
  for (int y = drawing.groundHeight(x); y < drawing.rows(); ++y) {
    if (drawing.at(x, y).isTerrain()) return y - drawing.groundHeight(x);
  }
  return 0;
}

class Joiner {
public:
  Joiner(const LevelRecipe& recipe, const Legend& legend)
      : _recipe(recipe), _legend(legend), _dice(recipe.name + recipe.seed) {}

  // Whether the stretch after the next one to be added has a roof, which a raised stretch would look down on.
  void setRoofAhead(bool isRoofAhead) { _isRoofAhead = isRoofAhead; }

  // Answers false where the stretches before a run of floor already reach past its end.
  bool add(const Piece& piece) {
    if (!piece.stretch) return addFloor(piece.floorEnd);
    const Stretch& stretch = *piece.stretch;
    Sketch& sketch = cast(stretch, piece.keepsPot, _level.columns());
    const Drawing drawing(sketch, stretch.legend);
    _recipe.isStacked ? stack(stretch, drawing) : append(stretch, sketch, drawing);
    return true;
  }

  // Whether the finish lies where the camera still goes.
  bool isFinishInReach() const {
    for (int x = lastFinishColumn + 1; x < _level.columns(); ++x) {
      for (int y = 0; y < _level.rows(); ++y) {
        const CellContent* content = _level.at(x, y).content;
        if (content && content->gids.contains("Items") && content->gids.at("Items") == gid::finish)
          return false;
      }
    }
    return true;
  }

  TileMap finish() {
    _roomUnderRoof = 0;
    if (_recipe.isPart) climbTo(floorHeight);
    keepCastInSight();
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
  // `left` is the column at which the stretch begins, or before it.
  Sketch& cast(const Stretch& stretch, bool keepsPot, int left) {
    std::map<char, char> roles;
    for (const auto& [role, choices] : _recipe.cast) roles[role] = choices[_dice.below(choices.size())];
    roles.try_emplace(cell::pot, ' ');
    if (keepsPot) roles.erase(cell::pot);
    Sketch& sketch = _sketches.emplace_back(stretch.sketch);
    // What brings in something new is left as it was drawn, and so is a roofed stretch, whose roof is too
    // low, unless the recipe asks for it.
    _cast.clear();
    if (isOfTheLand(stretch) && (!stretch.isRoofed || _recipe.isUnderRoofs) &&
        !stretch.name.starts_with("meet-") && !_recipe.isStacked)
      _cast = overhang(_recipe, sketch, stretch, left);
    const Sketch drawn = sketch;
    for (std::string& row : sketch.rows) {
      for (char& character : row) {
        if (const auto role = roles.find(character); role != roles.end()) character = role->second;
      }
    }
    keepWayOpen(drawn, sketch);
    return sketch;
  }

  // A block cast in a place drawn for a pickup stays a coin where it would stand on something, hang under
  // something, or leave no room to jump at it from below.
  static void keepWayOpen(const Sketch& drawn, Sketch& sketch) {
    const auto isOpen = [&](int row, int x) {
      return row < 0 || row >= std::ssize(sketch.rows) || x >= std::ssize(sketch.rows[row]) ||
             isBlank(sketch.rows[row][x]) || sketch.rows[row][x] == 'o';
    };
    for (int row = 0; row < std::ssize(sketch.rows); ++row) {
      for (int x = 0; x < std::ssize(sketch.rows[row]); ++x) {
        if (drawn.rows[row][x] != cell::pot || sketch.rows[row][x] != cell::coinBlock) continue;
        if (!isOpen(row - 1, x) || !isOpen(row + 1, x) || !isOpen(row + 2, x))
          sketch.rows[row][x] = cell::coin;
      }
    }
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

  // Steep relief takes turns: a stretch on the floor or just above it, then one raised by most of the relief.
  int climb() {
    _wasRaised = !_wasRaised;
    const int spread = static_cast<int>(_dice.below(2));
    return _wasRaised ? _recipe.relief - spread : spread;
  }

  int drift() {
    return _recipe.isHilly ? static_cast<int>(_dice.below(2 * highestStep + 1)) - highestStep : 0;
  }

  // How many columns of its own ground a stretch about to begin at `left` needs in front of it, so that
  // nothing that hurts lies in the screen of its checkpoint or of the one before it.
  int groundForCheckpoints(const Drawing& drawing, int left) const {
    const CheckpointScreen screen = checkpointScreen(_recipe);
    int columns = 0;
    if (const std::optional<int> mark = checkpointIn(drawing)) {
      const int first = left + *mark - screen.behind;
      for (int x = std::max(first, 0); x < left; ++x) {
        if (isDangerous(_level, x)) columns = std::max(columns, x - first + 1);
      }
    }
    if (_checkpoint) {
      const int last = *_checkpoint + screen.ahead;
      for (int x = 0; left + x <= last && x < drawing.columns(); ++x) {
        if (isDangerous(drawing, x)) columns = std::max(columns, last - (left + x) + 1);
      }
    }
    return columns;
  }

  void append(const Stretch& stretch, Sketch& sketch, Drawing drawing) {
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
    const int lift = std::clamp(mayClimb ? climb() : _height + drift() - entry, 0, room);
    const bool follows = rowsToSpare < lift;
    // Between two caves, the roof comes down over the steps as far above them as it hangs at either side.
    _roomUnderRoof =
        stretch.isRoofed && _roomUnderRoof > 0 ? std::min(_roomUnderRoof, roomUnderRoof(drawing, 0)) : 0;
    if (_level.columns() > 0 || _recipe.isPart) climbTo(entry + lift, !stretch.isRoofed);

    const int left = _level.columns();
    const int ground = groundForCheckpoints(drawing, left);
    if (ground > 0) {
      widenAtLeft(sketch, stretch.legend, ground);
      drawing = Drawing(sketch, stretch.legend);
    }
    if (const std::optional<int> mark = checkpointIn(drawing)) _checkpoint = left + *mark;
    if (_zones.empty() || _zones.back().second != follows)
      _zones.emplace_back(_zones.empty() ? 0 : left, follows);
    _remark += fmt::format("{}: {}; ", left, stretch.name);
    paste(drawing, left, lift);
    for (const Place cell : _cast)
      _castOnLevel.push_back({{left + ground + cell.x, lift + cell.y}, left, left + drawing.columns()});
    underpin(drawing, left, lift);
    if (stretch.isRoofed) raiseRoof(drawing, left, lift);
    _height = drawing.groundHeight(drawing.columns() - 1) + lift;
    _roomUnderRoof =
        stretch.isRoofed && _recipe.isUnderRoofs ? roomUnderRoof(drawing, drawing.columns() - 1) : 0;
    _roof = drawing.at(drawing.columns() - 1, drawing.rows() - 1);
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
    for (int y = height + _roomUnderRoof; _roomUnderRoof > 0 && y < usualRows; ++y) _level.set(x, y, _roof);
  }

  void climbTo(int height, bool mayDrop = false) {
    // A steep level drops from a raised stretch at once, as a cliff, and keeps its width for the stretches;
    // but it steps down into a roofed one, whose roof would hang over the edge.
    if (mayDrop && _recipe.relief > highestLift && !_recipe.isPart && height < _height) _height = height;
    while (_height != height) {
      if (_recipe.hasSlopes) {
        height > _height ? addColumn(_height++, cell::rise) : addColumn(--_height, cell::fall);
        continue;
      }
      _height += std::clamp(height - _height, -highestStep, highestStep);
      for (int i = 0; i < stepColumns && (_height != height || _recipe.isPart); ++i) addColumn(_height);
    }
  }

  bool addFloor(int end) {
    _roomUnderRoof = 0;
    climbTo(floorHeight);
    if (_level.columns() > end) return false;
    while (_level.columns() < end) addColumn(floorHeight);
    return true;
  }

  // The walkers and flyers that the joining laid go where the screen shows them before any drop onto them: a
  // walker that an edge of the joined level hides moves along his ground to the nearest place in sight where
  // he still stands alone, and one that finds none, or a flyer, is taken away again.
  void keepCastInSight() {
    const DropView view = dropView(_recipe);
    for (const auto& [cell, from, to] : _castOnLevel) {
      if (!isHiddenBelowADrop(view, cell)) continue;
      const Drawing::Cell walker = _level.at(cell.x, cell.y);
      _level.set(cell.x, cell.y, {});
      if (!carries(_level, cell.x, cell.y - 1)) continue;
      for (int step = 1; step <= 2 * farthestMove; ++step) {
        const int x = step % 2 == 1 ? cell.x + (step + 1) / 2 : cell.x - step / 2;
        if (x - 1 >= from && x + 1 < to && mayWalkAt(x, cell.y) && !isHiddenBelowADrop(view, {x, cell.y})) {
          _level.set(x, cell.y, walker);
          break;
        }
      }
    }
  }

  bool isHiddenBelowADrop(const DropView& view, Place cell) const {
    const int farthest = view.reach(_level.rows());
    for (int edge = std::max(cell.x - farthest, 0); edge <= cell.x + farthest; ++edge) {
      if (edge == cell.x || edge >= _level.columns() || !followsAt(edge)) continue;
      for (int y = cell.y + view.shownBelow + 1; y < _level.rows(); ++y) {
        if (isHiddenFrom(_level, view, cell, edge, y)) return true;
      }
    }
    return false;
  }

  // As the joining lays walkers: on three columns of footing with room over them, out of the first screen
  // and the screens of checkpoints, with no pit within two columns, no pot beside him, and nothing else that
  // hurts within three.
  bool mayWalkAt(int x, int y) const {
    if (x < firstScreenColumns || x + 3 >= _level.columns()) return false;
    for (int column = x - 1; column <= x + 1; ++column) {
      if (!carries(_level, column, y - 1) || _level.at(column, y).content || _level.at(column, y + 1).content)
        return false;
    }
    const CheckpointScreen screen = checkpointScreen(_recipe);
    for (int column = 0; column < _level.columns(); ++column) {
      for (int row = 0; row < _level.rows(); ++row) {
        const CellContent* content = _level.at(column, row).content;
        if (!content || !content->gids.contains("Info")) continue;
        const uint32_t info = content->gids.at("Info");
        if (info == mark::checkpoint && x >= column - screen.behind && x <= column + screen.ahead)
          return false;
        if (info == mark::pot && std::abs(column - x) <= 2 && std::abs(row - y) <= 2) return false;
      }
    }
    for (int column = x - 3; column <= x + 3; ++column) {
      if (std::abs(column - x) <= 2 && landingBelow(_level, column, _level.rows()) < 0) return false;
      for (int row = y - 1; row < y + 4; ++row) {
        const CellContent* content = _level.at(column, row).content;
        if (content && hurts(*content)) return false;
      }
    }
    return true;
  }

  // Whether the camera follows the hero up and down in a column.
  bool followsAt(int x) const {
    bool follows = true;
    for (const auto& [column, zoneFollows] : _zones) {
      if (column < x) follows = zoneFollows;
    }
    return follows;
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
  bool _wasRaised = false;
  bool _isRoofAhead = false;
  // While steps are laid between two caves: how far above them their roof hangs.
  int _roomUnderRoof = 0;
  // The top of the last stretch's last column, of which the roof over the steps is made.
  Drawing::Cell _roof;
  // The column of the last checkpoint mark laid, if any.
  std::optional<int> _checkpoint;
  // From which column on the camera does or does not follow the hero upwards.
  std::vector<std::pair<int, bool>> _zones;
  // Where the walkers and flyers of the stretch being cast were laid, and of all on the level with the
  // columns of their stretch.
  struct Cast {
    Place cell;
    int from;
    int to;
  };
  std::vector<Place> _cast;
  std::vector<Cast> _castOnLevel;
  std::string _remark;
};

}  // namespace

namespace {

// Whether the stretches before a run of floor end before it, and the finish where the camera goes.
bool fits(const LevelRecipe& recipe, const std::vector<Piece>& pieces, const Legend& legend) {
  Joiner joiner(recipe, legend);
  for (size_t index = 0; index < pieces.size(); ++index) {
    const Stretch* next = index + 1 < pieces.size() ? pieces[index + 1].stretch : nullptr;
    joiner.setRoofAhead(next && next->isRoofed);
    if (!joiner.add(pieces[index])) return false;
  }
  return joiner.isFinishInReach();
}

}  // namespace

TileMap joinPieces(const LevelRecipe& recipe, const std::vector<Piece>& pieces, const Legend& legend) {
  // Of the spares, in turn, those go in with which the level still fits.
  std::vector<bool> isLaid(pieces.size());
  const auto laid = [&] {
    std::vector<Piece> chosen;
    for (size_t index = 0; index < pieces.size(); ++index) {
      if (!pieces[index].isSpare || isLaid[index]) chosen.push_back(pieces[index]);
    }
    return chosen;
  };
  for (size_t index = 0; index < pieces.size(); ++index) {
    if (!pieces[index].isSpare) continue;
    isLaid[index] = true;
    isLaid[index] = fits(recipe, laid(), legend);
  }
  const std::vector<Piece> chosen = laid();
  Joiner joiner(recipe, legend);
  for (size_t index = 0; index < chosen.size(); ++index) {
    const Stretch* next = index + 1 < chosen.size() ? chosen[index + 1].stretch : nullptr;
    joiner.setRoofAhead(next && next->isRoofed);
    if (!joiner.add(chosen[index]))
      throw recipe.fault(fmt::format("it is already past column {}", chosen[index].floorEnd));
  }
  return joiner.finish();
}

}  // namespace tib::bake
