#include "tools/bake/levels/Overhang.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
#include "tools/bake/levels/Dice.h"

namespace tib::bake {
namespace {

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

// What the joining lays over a stretch of the land: up to three upper ways of one-way ledges over open level
// ground, with coins on them and a walker below, so that the player chooses between them; rows of item blocks
// over other level ground, with nothing to jump near them; flyers over pits; and walkers. All stay low
// enough for the camera to show them without following. The dice are cast in the order of the calls.
class Overhang {
public:
  Overhang(const LevelRecipe& recipe, Sketch& sketch, const Stretch& stretch, int left, Dice& dice,
           const std::set<std::pair<int, int>>& barredWays)
      : _recipe(recipe),
        _left(left),
        _barredWays(barredWays),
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
  // A stretch that lays ways in place of those of others tries once more.
  void layWaysOfLedges(bool isOwedAWay) {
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
      // finds room, up to the longest that a recipe may ask for.
      for (length = starts.empty() && !_barredWays.empty() ? longestOfAll + 1 : length;
           starts.empty() && length > shortest;)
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
        lay(place % _columns, place / _columns, _recipe.flyers[_dice.below(_recipe.flyers.size())]);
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
      lay(place % _columns, place / _columns, hasTougher && walker % 2 == 1 ? '2' : '1');
    }
  }

  Overhung laid() const { return {_ways, _cast}; }

private:
  void lay(int x, int y, char character) {
    _canvas.set(x, y, character);
    _cast.push_back({x, y});
  }

  std::vector<int> startsOfLedges(int length) const {
    std::vector<int> starts;
    for (int from = 2; from + length <= _columns - 2; ++from) {
      const int row = topOf(from, length) + 2;
      if (row > _highest || _ground.heights[from] != row - 2 || !isClear(from, row - 2, row - 2 + 4))
        continue;
      if (isNearLedges(from, length) || _barredWays.contains({from, length})) continue;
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
      lay(walk, _ground.heights[walk], '1');
    _ledgeFrom = from;
    _ledgeTo = from + length;
    _ways.push_back({from, row, length});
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
  const std::set<std::pair<int, int>>& _barredWays;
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
  std::vector<Way> _ways;
  std::vector<Place> _cast;
  bool _isOwedAWay = false;
};

}  // namespace

bool isBlank(char character) { return character == ' ' || character == '.'; }

bool hurts(const CellContent& content) {
  const auto gidIn = [&](const char* layer) {
    const auto found = content.gids.find(layer);
    return found == content.gids.end() ? 0 : found->second;
  };
  return content.isEnemy ||
         isOneOf(gidIn("Items"), gid::floorSpikes, gid::ceilingSpikes, gid::pathSaw, gid::pathHazard) ||
         gidIn("Info") == mark::flail || content.family == "lava" || content.family == "deadlyWater";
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

Overhung overhang(const LevelRecipe& recipe, Sketch& sketch, const Stretch& stretch, int left,
                  const std::set<std::pair<int, int>>& barredWays, bool isOwedAWay) {
  Dice dice(recipe.name + recipe.seed + stretch.name + "/overhang");
  const bool isDrawn = dice.unit() < recipe.ledges;
  const bool wantsLedges = isDrawn || (isOwedAWay && recipe.ledges > 0);
  const bool wantsBlocks = dice.unit() < recipe.blocks;
  // More as the levels grow harder: none or one in the first world, two or three in the last.
  // Under a roof there is less room to jump over them, so half as many.
  const double perStep = stretch.isRoofed ? recipe.walkers / 2 : recipe.walkers;
  const int walkers = static_cast<int>(perStep * recipe.difficulty + dice.unit());
  if (!wantsLedges && !wantsBlocks && walkers == 0 && recipe.flyers.empty()) return {};
  Overhang over(recipe, sketch, stretch, left, dice, barredWays);
  if (wantsLedges) over.layWaysOfLedges(isOwedAWay);
  if (wantsBlocks) over.layRowsOfBlocks();
  if (!recipe.flyers.empty()) over.layFlyers();
  over.layWalkers(walkers);
  return over.laid();
}

}  // namespace tib::bake
