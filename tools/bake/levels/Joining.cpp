#include "tools/bake/levels/Joining.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <set>

#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
#include "tools/bake/levels/Dice.h"
#include "tools/bake/levels/Drops.h"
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

// The editions whose rules a map is held to: a daily part's are all of them.
std::vector<Edition> editionsOf(const LevelRecipe& recipe) {
  if (recipe.edition == "duskvale") return {{3, true}};
  if (recipe.edition.size() == 1) return {{recipe.edition[0] - '0', false}};
  return {{1, false}, {2, false}, {3, false}, {3, true}};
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

// The highest row at or below `y` in which a column carries the hero; -1 over a pit.
int landingBelow(const Drawing& drawing, int x, int y) {
  for (; y >= 0; --y) {
    if (carries(drawing, x, y)) return y;
  }
  return -1;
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

// What the joining does otherwise where a level joined before hid something that hurts below a drop: the
// ways of ledges, by their stretch, first column and length, that it lays elsewhere or shorter; the cells of
// the walkers that it moves; and how high at most it raises a stretch that it would have raised over a low
// neighbour.
struct Mends {
  std::map<std::string, std::set<std::pair<int, int>>> ways;
  std::set<std::pair<int, int>> cast;
  std::map<std::string, int> lifts;
  // The stretches that lay ways in place of those that others could not lay.
  std::set<std::string> extraWays;
};

class Joiner {
public:
  Joiner(const LevelRecipe& recipe, const Legend& legend, const Mends& mends)
      : _recipe(recipe), _legend(legend), _mends(mends), _dice(recipe.name + recipe.seed) {}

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

  // How many cells of ledges the joining laid.
  int ledges() const { return static_cast<int>(_ledges.size()); }

  // Ends the level, and lays the walkers that an earlier join hid where the screen shows them.
  void close() {
    _roomUnderRoof = 0;
    if (_recipe.isPart) climbTo(floorHeight);
    keepCastInSight();
  }

  // Adds what it has laid below a drop where the screen hides it: a walker hidden below it, a way of ledges
  // whose edge overhangs the drop, and the lift of a raised stretch whose edge would look over a low
  // neighbour, as far as it makes the drop deeper than the screen shows. Once there is none to add, and the
  // level has fewer ledges than `ledgesToMatch`, the stretches that lay more ways. Answers whether it added
  // any.
  bool findMends(Mends& mends, int ledgesToMatch) const {
    TileMap map = _level.tiled(_legend, usualRows);
    markZones(map);
    std::vector<HiddenDrop> drops;
    bool isNew = false;
    for (const Edition& edition : editionsOf(_recipe)) {
      const DropMap view(edition, map.columns(), map.rows(),
                         [&](const char* layer, int x, int y) { return map.at(layer, x, y); });
      for (HiddenDrop& drop : hiddenDrops(view)) drops.push_back(std::move(drop));
    }
    for (const HiddenDrop& drop : drops) {
      const int footing = map.rows() - 1 - drop.surface;
      bool isWalker = false;
      for (const Place cell : _castLaid) {
        if (cell.x != drop.column || !drop.what.starts_with("enemy")) continue;
        isWalker = true;
        isNew = mends.cast.insert({cell.x, cell.y}).second || isNew;
      }
      if (isWalker) continue;
      if (const auto way = _ledges.find({drop.edge, footing}); way != _ledges.end()) {
        isNew = mends.ways[way->second.first].insert(way->second.second).second || isNew;
        continue;
      }
      const Laid* edge = laidAt(drop.edge);
      const Laid* below = laidAt(drop.column);
      if (!edge || !below || !edge->hasClimbed || edge->lift <= below->lift ||
          drop.depth - (edge->lift - below->lift) > drop.shown)
        continue;
      const int lift = edge->lift - (drop.depth - drop.shown);
      const auto [highest, isFirst] = mends.lifts.try_emplace(edge->name, lift);
      if (isFirst || lift < highest->second) {
        highest->second = lift;
        isNew = true;
      }
    }
    // The ways laid elsewhere, or shorter, may leave the level with fewer ledges than it had before any
    // was barred: then the stretches nearest to those that lost one, of those that the joining lays ways
    // over, try once more to lay a way, about one for each six ledges missing.
    const int missing = ledgesToMatch - static_cast<int>(_ledges.size());
    for (int wanted = (missing + 5) / 6, step = 0; !isNew && wanted > 0 && step < std::ssize(_laid); ++step) {
      for (int index = 0; index < std::ssize(_laid) && wanted > 0; ++index) {
        if (!mends.ways.contains(_laid[index].name)) continue;
        for (const int other : {index + step, index - step}) {
          if (wanted == 0 || other < 0 || other >= std::ssize(_laid) || !_laid[other].isOverhung ||
              !mends.extraWays.insert(_laid[other].name).second)
            continue;
          --wanted;
        }
      }
      isNew = wanted < (missing + 5) / 6;
    }
    return isNew;
  }

  TileMap finish() {
    TileMap map = _level.tiled(_legend, usualRows);
    markZones(map);
    _recipe.hasHelp ? thinOutEnemies(map) : map.removeLayer("Bonus");
    checkFinish(map);
    map.remark = _remark;
    return map;
  }

private:
  void markZones(TileMap& map) const {
    for (const auto& [column, follows] : _zones) {
      // Duskvale's following camera looks up to a row below its mark, and must not look under the map.
      const int row = std::max(_recipe.cameraRow, follows && _recipe.edition == "duskvale" ? 1 : 0);
      map.set("Info", column, map.rows() - 1 - row, follows ? mark::followingZone : mark::fixedZone);
    }
  }

  // `left` is the column at which the stretch begins, or before it.
  Sketch& cast(const Stretch& stretch, bool keepsPot, int left) {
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
    int lift = std::clamp(mayClimb ? climb() : _height + drift() - entry, 0, room);
    if (const auto highest = _mends.lifts.find(stretch.name); mayClimb && highest != _mends.lifts.end())
      lift = std::clamp(highest->second, 0, lift);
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
    for (const Way& way : _ways) {
      for (int x = way.from; x < way.from + way.length; ++x)
        _ledges[{left + ground + x, lift + way.row}] = {stretch.name, {way.from, way.length}};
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
  // walker that an earlier join hid below a drop moves along his ground to the nearest place where he still
  // stands alone and was not hidden, and one that finds none, or a flyer, is taken away again.
  void keepCastInSight() {
    for (const auto& [cell, from, to] : _castOnLevel) {
      if (!_mends.cast.contains({cell.x, cell.y})) {
        _castLaid.push_back(cell);
        continue;
      }
      const Drawing::Cell walker = _level.at(cell.x, cell.y);
      _level.set(cell.x, cell.y, {});
      if (!carries(_level, cell.x, cell.y - 1)) continue;
      for (int step = 1; step <= 2 * farthestMove; ++step) {
        const int x = step % 2 == 1 ? cell.x + (step + 1) / 2 : cell.x - step / 2;
        if (x - 1 >= from && x + 1 < to && mayWalkAt(x, cell.y) && !_mends.cast.contains({x, cell.y})) {
          _level.set(x, cell.y, walker);
          _castLaid.push_back({x, cell.y});
          break;
        }
      }
    }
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

  // A stretch as it was laid: its columns, how far it was raised, and whether by the relief.
  struct Laid {
    int from;
    int to;
    int lift;
    bool hasClimbed;
    std::string name;
    bool isOverhung;
    int ways;
  };
  const Laid* laidAt(int x) const {
    const Laid* found = nullptr;
    for (const Laid& laid : _laid) {
      if (laid.from <= x) found = &laid;
    }
    return found;
  }

  const LevelRecipe& _recipe;
  const Legend& _legend;
  const Mends& _mends;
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
  // Where they stand once the level is closed.
  std::vector<Place> _castLaid;
  // The ways of ledges of the stretch being cast, and the cells of all on the level, with the name of their
  // stretch and the first column and length of the way in it.
  std::vector<Way> _ways;
  std::map<std::pair<int, int>, std::pair<std::string, std::pair<int, int>>> _ledges;
  std::vector<Laid> _laid;
  // Whether the joining lays ways, blocks and its cast over the stretch being cast.
  bool _isOverhung = false;
  std::string _remark;
};

}  // namespace

namespace {

// Whether the stretches before a run of floor end before it, and the finish where the camera goes.
bool fits(const LevelRecipe& recipe, const std::vector<Piece>& pieces, const Legend& legend,
          const Mends& mends) {
  Joiner joiner(recipe, legend, mends);
  for (size_t index = 0; index < pieces.size(); ++index) {
    const Stretch* next = index + 1 < pieces.size() ? pieces[index + 1].stretch : nullptr;
    joiner.setRoofAhead(next && next->isRoofed);
    if (!joiner.add(pieces[index])) return false;
  }
  return joiner.isFinishInReach();
}

// How often the level is joined again, each time without what the last join hid below a drop.
constexpr int mostJoins = 20;

}  // namespace

TileMap joinPieces(const LevelRecipe& recipe, const std::vector<Piece>& pieces, const Legend& legend) {
  Mends mends;
  int ledges = 0;
  for (int join = 1;; ++join) {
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
      isLaid[index] = fits(recipe, laid(), legend, mends);
    }
    const std::vector<Piece> chosen = laid();
    Joiner joiner(recipe, legend, mends);
    for (size_t index = 0; index < chosen.size(); ++index) {
      const Stretch* next = index + 1 < chosen.size() ? chosen[index + 1].stretch : nullptr;
      joiner.setRoofAhead(next && next->isRoofed);
      if (!joiner.add(chosen[index]))
        throw recipe.fault(fmt::format("it is already past column {}", chosen[index].floorEnd));
    }
    joiner.close();
    if (join == 1) ledges = joiner.ledges();
    if (recipe.isStacked || join == mostJoins || !joiner.findMends(mends, ledges)) return joiner.finish();
  }
}

}  // namespace tib::bake
