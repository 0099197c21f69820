#include "tools/bake/levels/Joining.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <optional>

#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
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
// Where a level or a part begins, the player meets nothing that the joining adds. The widest screen, the wide
// phone's, shows the map up to column 27 while the hero stands at the start in column 5; one more column
// keeps a walker from turning up at its edge.
constexpr int firstScreenColumns = 29;
// Above a ledge, room to stand and to jump.
constexpr int headroomOverLedges = 5;
// Around a walker: the columns to either side that hold no other enemy or hazard in the rows that he and a
// hero jumping over him pass through, so that the player meets them one at a time; and on the ground, the
// columns that reach no pit's edge, so that no jump over the pit takes off or lands beside him. Aloft, an
// island or a shelf is seen whole before the jump to it, and one as wide as his footing holds him.
constexpr int roomToMeetAlone = 3;
constexpr int roomFromAnEdge = 2;
constexpr int roomFromAnEdgeAloft = 1;
constexpr int rowsOfAJumpOverHim = 4;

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

// A sketch's cells by column and by row from the bottom, which can be drawn into as it grows upwards.
class Canvas {
public:
  explicit Canvas(Sketch& sketch) : _rows(sketch.rows) {}

  int rows() const { return static_cast<int>(_rows.size()); }
  char at(int x, int y) const {
    if (x < 0 || y < 0 || y >= rows()) return ' ';
    const std::string& row = _rows[_rows.size() - 1 - y];
    return x < std::ssize(row) ? row[x] : ' ';
  }
  void set(int x, int y, char character) {
    while (y >= rows()) _rows.insert(_rows.begin(), ".");
    std::string& row = _rows[_rows.size() - 1 - y];
    if (x >= std::ssize(row)) row.resize(x + 1, ' ');
    row[x] = character;
  }

private:
  std::vector<std::string>& _rows;
};

bool isBlank(char character) { return character == ' ' || character == '.'; }

// An enemy, spikes, a saw or a flail, or a deadly liquid.
bool hurts(const CellContent& content) {
  const auto gidIn = [&](const char* layer) {
    const auto found = content.gids.find(layer);
    return found == content.gids.end() ? 0 : found->second;
  };
  return content.isEnemy ||
         isOneOf(gidIn("Items"), gid::floorSpikes, gid::ceilingSpikes, gid::pathSaw, gid::pathHazard) ||
         gidIn("Info") == mark::flail || content.family == "lava" || content.family == "deadlyWater";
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

// What the ledges and blocks of a stretch may be laid over: the columns of level ground with nothing but
// coins on it for `clearRows`, whose top is no slope.
struct Ground {
  std::vector<int> heights;
  std::vector<bool> isOpen;
};

Ground openGround(const Drawing& drawing, const Canvas& canvas) {
  constexpr int clearRows = 4;
  Ground ground;
  for (int x = 0; x < drawing.columns(); ++x) {
    const int height = drawing.groundHeight(x);
    bool isOpen = height > 0 && std::string_view("#X=").find(canvas.at(x, height - 1)) != std::string::npos;
    for (int y = height; y < height + clearRows && isOpen; ++y)
      isOpen = isBlank(canvas.at(x, y)) || canvas.at(x, y) == 'o';
    ground.heights.push_back(height);
    ground.isOpen.push_back(isOpen);
  }
  return ground;
}

// The stretches that the joining raises and lays ways, blocks and walkers in: those of the land, whose pool
// is named for the editions that draw from it.
bool isOfTheLand(const Stretch& stretch) {
  return stretch.pool == "land" || stretch.pool == "later" || stretch.pool == "dusk";
}

// How far above the ground at the column the roof hangs, or 0 where there is none.
int roomUnderRoof(const Drawing& drawing, int x) {
  for (int y = drawing.groundHeight(x); y < drawing.rows(); ++y) {
    if (drawing.at(x, y).isTerrain()) return y - drawing.groundHeight(x);
  }
  return 0;
}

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

// What the joining lays over a stretch of the land: up to three upper ways of one-way ledges over open level
// ground, with coins on them and a walker below, so that the player chooses between them; rows of item blocks
// over other level ground, with nothing to jump near them; flyers over pits; and walkers. All stay low
// enough for the camera to show them without following. The dice are cast in the order of the calls.
class Overhang {
public:
  Overhang(const LevelRecipe& recipe, Sketch& sketch, const Stretch& stretch, int left, Dice& dice)
      : _recipe(recipe),
        _left(left),
        _dice(dice),
        _canvas(sketch),
        _legend(stretch.legend),
        _drawing(stretch.sketch, stretch.legend),
        _ground(openGround(_drawing, _canvas)),
        _columns(_drawing.columns()) {
    // Where the camera follows the hero upwards, the ways may lie higher.
    const int inView = _recipe.relief > highestLift ? highestFootingInView + 2 : highestFootingInView;
    _highest = std::max(inView, highestFooting(_drawing)) - 1;
    _ledgeFrom = _ledgeTo = _columns;
  }

  // The ledges lie three rows above the highest ground below them, which the way up starts from, and they
  // may reach over pits and hollows.
  void layWaysOfLedges() {
    constexpr int shortest = 4;
    constexpr int usualLongest = 8;
    for (int way = 0; way < 3; ++way) {
      int length = shortest + static_cast<int>(_dice.below(_recipe.longestWay - shortest + 1));
      std::vector<int> starts = startsOfLedges(length);
      while (starts.empty() && _recipe.longestWay > usualLongest && length > shortest)
        starts = startsOfLedges(--length);
      if (const int from = pickOne(starts); from >= 0) layLedges(from, length);
    }
  }

  void layRowsOfBlocks() {
    for (int blockRow = 0; blockRow < 2; ++blockRow) {
      static constexpr std::string_view rows[] = {"?$?", "$", "?", "$?$", "??"};
      const std::string_view row = rows[_dice.below(std::size(rows))];
      const int length = static_cast<int>(row.size());
      std::vector<int> starts;
      for (int from = 3; from + length <= _columns - 3; ++from) {
        const int height = _ground.heights[from];
        if (isNearLedges(from, length)) continue;
        if (height + 3 > _highest || !isLevel(from, from + length, 1) ||
            !hasNothingNear(from, from + length, 2))
          continue;
        starts.push_back(from);
      }
      if (const int from = pickOne(starts); from >= 0) {
        for (int x = 0; x < length; ++x) _canvas.set(from + x, _ground.heights[from] + 3, row[x]);
      }
    }
  }

  // A flyer over the middle of a pit that is jumped across, three rows above the higher rim, so that the
  // player times the jump; not where the stretch has anything of its own over the pit.
  void layFlyers() {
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
        _canvas.set(place % _columns, place / _columns, _recipe.flyers[_dice.below(_recipe.flyers.size())]);
    }
  }

  // Walkers on level ground, and where the recipe lets them go aloft, also on islands, shelves of terrain and
  // ice, as far up as the ways may lie; each where `isWalkersPlace` allows.
  void layWalkers(int walkers) {
    const bool hasTougher = _recipe.cast.contains('2') && _recipe.difficulty >= 4;
    for (int walker = 0; walker < walkers && _recipe.cast.contains('1'); ++walker) {
      std::vector<int> places;
      for (int x = roomToMeetAlone; x < _columns - roomToMeetAlone; ++x)
        _recipe.isAloft ? placesAloft(x, places) : placeOnTheGround(x, places);
      const int place = pickOne(places);
      if (place < 0) break;
      _canvas.set(place % _columns, place / _columns, hasTougher && walker % 2 == 1 ? '2' : '1');
    }
  }

private:
  std::vector<int> startsOfLedges(int length) const {
    std::vector<int> starts;
    for (int from = 2; from + length <= _columns - 2; ++from) {
      const int row = topOf(from, length) + 2;
      if (row > _highest || _ground.heights[from] != row - 2 || !isClear(from, row - 2, row - 2 + 4))
        continue;
      if (isNearLedges(from, length)) continue;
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

  void layLedges(int from, int length) {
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
      _canvas.set(walk, _ground.heights[walk], '1');
    _ledgeFrom = from;
    _ledgeTo = from + length;
  }

  void placesAloft(int x, std::vector<int>& places) const {
    for (int y = 1; y <= _highest; ++y) {
      if (isWalkersPlace(x, y, "#X=I", roomFromAnEdgeAloft)) places.push_back(y * _columns + x);
    }
  }

  void placeOnTheGround(int x, std::vector<int>& places) const {
    const int height = _ground.heights[x];
    if (_ground.heights[x - 1] == height && _ground.heights[x + 1] == height &&
        isWalkersPlace(x, height, "#X=", roomFromAnEdge))
      places.push_back(height * _columns + x);
  }

  // Where a walker may stand, in row `y` over three columns of `footing`. A walker among coins is ordinary
  // play: the player stomps or jumps him and takes the coins, so pickups and the scenery behind do not keep
  // him away; anything else in the two rows over his footing does, and so does a pot's place near him, where
  // the player stops to collect it. What he keeps away from is what the player could not meet one at a time:
  // another walker, an enemy or a hazard within `roomToMeetAlone` columns, and a pit's edge within
  // `edgeRoom`, where a jump over the pit would take off or land beside him. Never in the first screen;
  // the screens of checkpoints are kept clear as the stretches are joined.
  bool isWalkersPlace(int x, int y, std::string_view footing, int edgeRoom) const {
    if (y <= 0 || !mayWalk(x)) return false;
    for (int column = x - 1; column <= x + 1; ++column) {
      if (footing.find(_canvas.at(column, y - 1)) == std::string_view::npos || !mayWalkAmong(column, y) ||
          !mayWalkAmong(column, y + 1))
        return false;
    }
    for (int near = x - roomToMeetAlone; near <= x + roomToMeetAlone; ++near) {
      if (std::abs(near - x) <= edgeRoom && (isPit(near, y) || holdsPot(near, y))) return false;
      for (int row = y - 1; row < y + rowsOfAJumpOverHim; ++row) {
        if (hurts(_canvas.at(near, row))) return false;
      }
    }
    return true;
  }

  // What a walker may walk among: the scenery behind him, and the pickups but a pot.
  bool mayWalkAmong(int x, int y) const {
    const char character = _canvas.at(x, y);
    if (isBlank(character)) return true;
    const auto found = _legend.cells.find(character);
    if (found == _legend.cells.end()) return false;
    const CellContent& content = found->second;
    if (content.isLiquid()) return content.family == "earth";
    if (content.isEnemy || content.gids.size() != 1) return false;
    if (content.gids.contains("Waterbridge")) return content.family.empty();
    const auto info = content.gids.find("Info");
    return info != content.gids.end() &&
           isOneOf(info->second, mark::coin, mark::fiveCoin, mark::pineCone, mark::shamrock, mark::extraTime,
                   mark::magnet, mark::gravity, mark::runFaster, mark::jumpHigher, mark::invincible);
  }

  bool holdsPot(int x, int y) const {
    for (int row = y; row < y + 3; ++row) {
      if (_canvas.at(x, row) == cell::pot) return true;
    }
    return false;
  }

  // Whether a cell as the canvas holds it hurts: an enemy, a walker laid here, a hazard or a deadly liquid.
  bool hurts(char character) const {
    const auto content = _legend.cells.find(character);
    return content != _legend.cells.end() && bake::hurts(content->second);
  }

  // Nothing below row `y` of a column to stand on or to swim in.
  bool isPit(int x, int y) const {
    for (int row = 0; row < y; ++row) {
      const auto content = _legend.cells.find(_canvas.at(x, row));
      if (content == _legend.cells.end()) continue;
      if (content->second.isTerrain() || content->second.family == "water" ||
          content->second.gids.contains("Items"))
        return false;
    }
    return true;
  }

  // The highest ground under columns [from, from + length).
  int topOf(int from, int length) const {
    int top = 0;
    for (int x = from; x < from + length; ++x) top = std::max(top, _ground.heights[x]);
    return top;
  }

  // Whether columns [from, from + length) come within three columns of the way of ledges last laid.
  bool isNearLedges(int from, int length) const {
    return from + length + 3 > _ledgeFrom && from < _ledgeTo + 3;
  }

  // Columns [from, to) that are open, level at `height`, and have level ground `margin` columns either side.
  bool isLevel(int from, int to, int margin) const {
    if (from - margin < 1 || to + margin > _columns - 1) return false;
    for (int x = from - margin; x < to + margin; ++x) {
      if (_ground.heights[x] != _ground.heights[from]) return false;
      if (x >= from && x < to && !_ground.isOpen[x]) return false;
    }
    return true;
  }

  // Nothing but coins on the ground, nor in the air just above it, near columns [from, to).
  bool hasNothingNear(int from, int to, int margin) const {
    for (int x = std::max(0, from - margin); x < std::min(_columns, to + margin); ++x) {
      for (int y = _ground.heights[x]; y < _ground.heights[x] + 7; ++y) {
        if (!isBlank(_canvas.at(x, y)) && _canvas.at(x, y) != 'o') return false;
      }
    }
    return true;
  }

  // Nothing but what is named in rows [from, to) of a column.
  bool isClear(int x, int from, int to, std::string_view allowed = "o") const {
    for (int y = from; y < to; ++y) {
      if (!isBlank(_canvas.at(x, y)) && allowed.find(_canvas.at(x, y)) == std::string_view::npos)
        return false;
    }
    return true;
  }

  // Walkers keep out of the first screen.
  bool mayWalk(int x) const { return _left + x >= firstScreenColumns; }

  // Nothing solid over a ledge, be it a roof that the stretch draws itself.
  bool hasHeadroom(int x, int row) const {
    for (int y = row + 1; y <= row + headroomOverLedges; ++y) {
      if (_drawing.at(x, y).isTerrain()) return false;
    }
    return true;
  }

  int pickOne(const std::vector<int>& candidates) {
    return candidates.empty() ? -1 : candidates[_dice.below(candidates.size())];
  }

  const LevelRecipe& _recipe;
  const int _left;
  Dice& _dice;
  Canvas _canvas;
  const Legend& _legend;
  const Drawing _drawing;
  const Ground _ground;
  const int _columns;
  int _highest = 0;
  // The way of ledges last laid, which blocks and other ways keep away from; none yet.
  int _ledgeFrom;
  int _ledgeTo;
};

class Joiner {
public:
  Joiner(const LevelRecipe& recipe, const Legend& legend)
      : _recipe(recipe), _legend(legend), _dice(recipe.name + recipe.seed) {}

  // Whether the stretch after the next one to be added has a roof, which a raised stretch would look down on.
  void setRoofAhead(bool isRoofAhead) { _isRoofAhead = isRoofAhead; }

  void add(const Piece& piece) {
    if (!piece.stretch) return addFloor(piece.floorEnd);
    const Stretch& stretch = *piece.stretch;
    Sketch& sketch = cast(stretch, piece.keepsPot, _level.columns());
    const Drawing drawing(sketch, stretch.legend);
    _recipe.isStacked ? stack(stretch, drawing) : append(stretch, sketch, drawing);
  }

  TileMap finish() {
    _roomUnderRoof = 0;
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
  // `left` is the column at which the stretch begins, or before it.
  Sketch& cast(const Stretch& stretch, bool keepsPot, int left) {
    std::map<char, char> roles;
    for (const auto& [role, choices] : _recipe.cast) roles[role] = choices[_dice.below(choices.size())];
    roles.try_emplace(cell::pot, ' ');
    if (keepsPot) roles.erase(cell::pot);
    Sketch& sketch = _sketches.emplace_back(stretch.sketch);
    // What brings in something new is left as it was drawn, and so is a roofed stretch, whose roof is too
    // low, unless the recipe asks for it.
    if (isOfTheLand(stretch) && (!stretch.isRoofed || _recipe.isUnderRoofs) &&
        !stretch.name.starts_with("meet-") && !_recipe.isStacked)
      overhang(sketch, stretch, left);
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

  void overhang(Sketch& sketch, const Stretch& stretch, int left) const {
    Dice dice(_recipe.name + _recipe.seed + stretch.name + "/overhang");
    const bool wantsLedges = dice.unit() < _recipe.ledges;
    const bool wantsBlocks = dice.unit() < _recipe.blocks;
    // More as the levels grow harder: none or one in the first world, two or three in the last.
    // Under a roof there is less room to jump over them, so half as many.
    const double perStep = stretch.isRoofed ? _recipe.walkers / 2 : _recipe.walkers;
    const int walkers = static_cast<int>(perStep * _recipe.difficulty + dice.unit());
    if (!wantsLedges && !wantsBlocks && walkers == 0 && _recipe.flyers.empty()) return;
    Overhang over(_recipe, sketch, stretch, left, dice);
    if (wantsLedges) over.layWaysOfLedges();
    if (wantsBlocks) over.layRowsOfBlocks();
    if (!_recipe.flyers.empty()) over.layFlyers();
    over.layWalkers(walkers);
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
    if (const int ground = groundForCheckpoints(drawing, left); ground > 0) {
      widenAtLeft(sketch, stretch.legend, ground);
      drawing = Drawing(sketch, stretch.legend);
    }
    if (const std::optional<int> mark = checkpointIn(drawing)) _checkpoint = left + *mark;
    if (_zones.empty() || _zones.back().second != follows)
      _zones.emplace_back(_zones.empty() ? 0 : left, follows);
    _remark += fmt::format("{}: {}; ", left, stretch.name);
    paste(drawing, left, lift);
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

  void addFloor(int end) {
    _roomUnderRoof = 0;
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
  std::string _remark;
};

}  // namespace

TileMap joinPieces(const LevelRecipe& recipe, const std::vector<Piece>& pieces, const Legend& legend) {
  Joiner joiner(recipe, legend);
  for (size_t index = 0; index < pieces.size(); ++index) {
    const Stretch* next = index + 1 < pieces.size() ? pieces[index + 1].stretch : nullptr;
    joiner.setRoofAhead(next && next->isRoofed);
    joiner.add(pieces[index]);
  }
  return joiner.finish();
}

}  // namespace tib::bake
