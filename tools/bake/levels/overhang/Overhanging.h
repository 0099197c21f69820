// The steps in which the joining lays things over a stretch of the land, a file each: ways of ledges
// (Ways.cpp), rows of item blocks (Blocks.cpp), flyers over its pits (Flyers.cpp) and walkers (Walkers.cpp),
// all on the canvas of its sketch and the checks that they share (Overhanging.cpp).
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/bake/levels/Dice.h"
#include "tools/bake/levels/Overhang.h"

namespace tib::bake::overhanging {

// Above a ledge, room to stand and to jump.
inline constexpr int headroomOverLedges = 5;
// Around a walker: the columns to either side that hold no other enemy or hazard in the rows that he and a
// hero jumping over him pass through, so that the player meets them one at a time; and on the ground, the
// columns that reach no pit's edge, so that no jump over the pit takes off or lands beside him. Aloft, an
// island or a shelf is seen whole before the jump to it, and one as wide as his footing holds him.
inline constexpr int roomToMeetAlone = 3;
inline constexpr int roomFromAnEdge = 2;
inline constexpr int roomFromAnEdgeAloft = 1;
inline constexpr int rowsOfAJumpOverHim = 4;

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

Ground openGround(const Drawing& drawing, const Canvas& canvas);

// What the joining lays over a stretch of the land: up to three upper ways of one-way ledges over open level
// ground, with coins on them and a walker below, so that the player chooses between them; rows of item blocks
// over other level ground, with nothing to jump near them; flyers over pits; and walkers. All stay low
// enough for the camera to show them without following. The dice are cast in the order of the calls.
class Overhang {
public:
  Overhang(const LevelRecipe& recipe, Sketch& sketch, const Stretch& stretch, int left, Dice& dice,
           const std::set<std::pair<int, int>>& barredEdges)
      : _recipe(recipe),
        _left(left),
        _barredEdges(barredEdges),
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
  void layWaysOfLedges(bool isOwedAWay);

  void layRowsOfBlocks();

  // A flyer over the middle of a pit that is jumped across, three rows above the higher rim, so that the
  // player times the jump; not where the stretch has anything of its own over the pit.
  void layFlyers();

  // Walkers on level ground, and where the recipe lets them go aloft, also on islands, shelves of terrain and
  // ice, as far up as the ways may lie; each where `isWalkersPlace` allows.
  void layWalkers(int walkers);

  Overhung laid() const { return {_ways, _cast}; }

private:
  void lay(int x, int y, char character);

  std::vector<int> startsOfLedges(int length) const;

  void layLedges(int from, int length);

  void placesAloft(int x, std::vector<int>& places) const;

  void placeOnTheGround(int x, std::vector<int>& places) const;

  // Where a walker may stand, in row `y` over three columns of `footing`. A walker among coins is ordinary
  // play: the player stomps or jumps him and takes the coins, so pickups and the scenery behind do not keep
  // him away; anything else in the two rows over his footing does, and so does a pot's place near him, where
  // the player stops to collect it. What he keeps away from is what the player could not meet one at a time:
  // another walker, an enemy or a hazard within `roomToMeetAlone` columns, and a pit's edge within
  // `edgeRoom`, where a jump over the pit would take off or land beside him. Never in the first screen;
  // the screens of checkpoints are kept clear as the stretches are joined.
  bool isWalkersPlace(int x, int y, std::string_view footing, int edgeRoom) const;

  // What a walker may walk among: the scenery behind him, and the pickups but a pot.
  bool mayWalkAmong(int x, int y) const;

  bool holdsPot(int x, int y) const;

  // Whether a cell as the canvas holds it hurts: an enemy, a walker laid here, a hazard or a deadly liquid.
  bool hurts(char character) const;

  // Nothing below row `y` of a column to stand on or to swim in.
  bool isPit(int x, int y) const;

  // The highest ground under columns [from, from + length).
  int topOf(int from, int length) const;

  // Whether columns [from, from + length) come within three columns of the way of ledges last laid.
  bool isNearLedges(int from, int length) const;

  // Columns [from, to) that are open, level at `height`, and have level ground `margin` columns either side.
  bool isLevel(int from, int to, int margin) const;

  // Nothing but coins on the ground, nor in the air just above it, near columns [from, to).
  bool hasNothingNear(int from, int to, int margin) const;

  // Nothing but what is named in rows [from, to) of a column.
  bool isClear(int x, int from, int to, std::string_view allowed = "o") const;

  // Walkers keep out of the first screen.
  bool mayWalk(int x) const { return _left + x >= firstScreenColumns; }

  // Nothing solid over a ledge, be it a roof that the stretch draws itself.
  bool hasHeadroom(int x, int row) const;

  int pickOne(const std::vector<int>& candidates);

  const LevelRecipe& _recipe;
  const int _left;
  const std::set<std::pair<int, int>>& _barredEdges;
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

}  // namespace tib::bake::overhanging
