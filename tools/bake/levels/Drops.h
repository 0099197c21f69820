// What the screen hides below a drop. The joining lays its ways, its relief and its cast by this measure, and
// the fairness rules hold every shipped map to it, so both read it from here.
#pragma once

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/common/Edition.h"
#include "game/level/state/Gids.h"

namespace tib::bake {

// Standing on a surface in a camera zone that follows him, the hero sees on a phone, the screen that shows
// least below him, the rows down to `shownBelow` under his own: a row counts if half of it shows. The camera
// never goes below its floor, from which the lowest row that shows is `floorRows` above the map's bottom.
// Once he drops, the camera lags behind his fall and the ground comes into view a few frames before he lands
// on it, too late to steer clear: what he lands on must be in sight before he drops, as he stands at the
// edge. A held jump at a run from an edge carries his middle `leapAtLevel` tiles beyond it by the time his
// feet are back at its height, and `leapPerRow` further for each row lower; a walk off the edge carries him
// less far. His feet reach half a tile to either side of his middle.
//
// Where the camera does not follow him, the screen shows the map up to its `rowsShownFixed`-th row from the
// bottom. The highest jump, held at a run and jumped again in the air at its top, lifts his feet
// `highestJump` rows.
//
// The level's interface lies over both edges of that screen, a row counting as hidden when half of it is.
// At the bottom the run arrows, jump and the quick boost button reach higher than the progress bar between
// them, which lies over the columns just ahead of the hero: `barAhead` of them as he faces right, standing
// where the camera keeps him, and `barAheadFacingLeft` as he faces left, on every device. Over each, a
// `ControlsCover` tells what they leave in sight. The shoot button stands higher, at the right edge, beyond
// where a drop comes down. The top row's middle (the clock and the pot slots) hides the `hiddenAtTop`
// highest rows that a screen holding still shows; the lives at its left and the counters at its right reach
// lower, over the corners.
inline constexpr int barAhead = 6;
inline constexpr int barAheadFacingLeft = 3;

// What the controls leave in sight over a column: the rows under his own where the camera follows him, and
// at the camera's floor the height of the lowest row in sight above the map's bottom, where the camera holds
// still and where it follows him.
struct ControlsCover {
  int shown;
  int floorRowsFixed;
  int floorRowsFollowing;

  int floorRows(bool follows) const { return follows ? floorRowsFollowing : floorRowsFixed; }
};

struct DropView {
  int shownBelow;
  double leapAtLevel;
  double leapPerRow;
  int floorRowsFixed;
  int floorRowsFollowing;
  int rowsShownFixed;
  double highestJump;
  ControlsCover overBar;
  ControlsCover overButtons;
  int hiddenAtTop;

  // How many columns beyond an edge the hero may come down in, onto ground that many rows lower.
  int reach(int rows) const { return static_cast<int>(std::ceil(leapAtLevel + leapPerRow * rows + 1.5)) - 1; }
  int floorRows(bool follows) const { return follows ? floorRowsFollowing : floorRowsFixed; }
  // Over the column `ahead` columns from his own the way he faces, right if `way` is 1 and left if -1.
  ControlsCover controlsOver(int ahead, int way) const {
    return ahead >= 1 && ahead <= (way > 0 ? barAhead : barAheadFacingLeft) ? overBar : overButtons;
  }
};

inline DropView dropViewOf(const Edition& edition) {
  if (edition.dusk()) return {6, 10.9, 0.47, 1, 2, 12, 5.51, {4, 3, 4}, {3, 4, 4}, 2};
  if (edition.is(1)) return {5, 8.3, 0.38, 2, 2, 12, 6.73, {3, 3, 4}, {2, 4, 5}, 1};
  return {5, 8.3, 0.38, 1, 1, 12, 6.73, {4, 3, 3}, {3, 4, 4}, 2};
}

// The drops that the rule looks at: those from an edge at least this much higher than the column beside it,
// and not the steps of a stair, which he walks down with the camera.
inline constexpr int highestStepDown = 2;

// What an "Info" mark makes, if it is an enemy or a hazard.
const char* enemyOrHazard(const Edition& edition, Gid info);
bool isHazardTile(Gid item);
// A block, which is there to be bumped from below rather than to stand on.
bool isBlockTile(Gid item);
// A platform, a cannon or a portal, or a mark of a platform's path.
bool isPlatform(Gid info);

// A level map's layers "Items", "Info" and "Waterbridge" as the rules of a fair level read them, with rows
// counted from the top, and its camera zones.
class DropMap {
public:
  // `at` answers the gid in a cell of one of those layers, flags and all.
  DropMap(const Edition& edition, int columns, int rows, const std::function<Gid(const char*, int, int)>& at);

  const Edition& edition() const { return _edition; }
  int columns() const { return _columns; }
  int rows() const { return _rows; }
  // Empty outside the map.
  Gid at(std::string_view layer, int x, int y) const;

  // Whether an "Items" tile carries the hero: solid, a ledge or a slope.
  bool carries(Gid item) const;
  // Nothing carries in the whole column, and no water holds the hero up: he falls out of the map.
  bool isPit(int x) const;
  // The first row at or below `row` in which something carries the hero or water holds him up; the map's row
  // count if nothing does.
  int landingBelow(int x, int row) const;
  // A block, which is there to be bumped from below rather than to stand on.
  bool isBlock(int x, int y) const;
  // Whether something over the columns or just before them carries the hero across: then it is not one jump.
  bool bridged(int first, int last) const;
  // The lowest row that the screen shows while the hero stands in `row` of column `x`; if asked, over its
  // controls in the column `ahead` columns from his own the way he faces (`way`, 1 to the right).
  int lowestRowShown(int x, int row) const;
  int lowestRowShown(int x, int row, int ahead, int way) const;
  // Whether the camera follows the hero up and down in column `x`.
  bool follows(int x) const;
  // Whether a cell stops the hero's jump: what carries him but a ledge, which he jumps through.
  bool stops(int x, int y) const;
  // Each enemy, hazard and deadly liquid in rows [from, to) of a column, as "what (mark)". By its surface, a
  // pool is seen whole: then its body counts only where the surface over it lies in those rows too.
  std::vector<std::string> dangersInColumn(int x, int from, int to, bool poolsBySurface = false) const;
  // Whether an "Info" mark makes an enemy that walks along its ground.
  bool isWalker(Gid info) const;
  // The cells over which a walker that stands in a cell patrols, as the game moves it: along its ground both
  // ways, to where a wall turns it round or its ground ends, where a red snail turns and the others walk off.
  std::vector<std::pair<int, int>> walkOf(int x, int y) const;

private:
  Edition _edition;
  int _columns;
  int _rows;
  std::vector<Gid> _items;
  std::vector<Gid> _info;
  std::vector<Gid> _bridges;
  std::vector<bool> _solid;
  // The camera zones' marks, from the left: the column, and whether the camera follows the hero up and down.
  std::vector<std::pair<int, bool>> _zones;
};

// Something that lies below a drop where the screen hides it: in `column`, `depth` rows below the edge at
// `edge` (a pit by its lower rim, which the screen would show), whose surface is in row `surface` from the
// top, and from which the screen shows `shown` rows down.
// A walker that stands in sight may walk into what the screen hides: then `column` is where it stands, and
// `reached` the column of its walk that lies `depth` rows down; for all else the two are the same.
struct HiddenDrop {
  int column;
  std::string what;
  int edge;
  int surface;
  int depth;
  int shown;
  int reached;
};

// From each edge of a surface that drops more than a step, but the top of a lone block, the columns beyond it
// in which a running jump or a walk off it may come down: while the ground there is lower than the screen
// shows from the edge, nothing that hurts may lie in what the screen hides. Nor may a pit that no platform
// bridges, unless the screen shows its lower rim, and with it that the ground breaks off. A run of pit,
// spikes or a liquid counts once, at its left.
//
// What else may hide it: the phone's controls, which hide what lies under them, and a walker's patrol,
// which brings it wherever it patrols.
//
// A block level with the surface behind it is stood on as that surface's end: its far edge is an edge too, as
// the game's running jump off the surface and over it shows.
struct Hiding {
  bool controls = false;
  bool patrols = false;
};
std::vector<HiddenDrop> hiddenDrops(const DropMap& level, Hiding hiding = {});

// Whether what lies hidden there kills outright: a pit, a hazard or a deadly liquid. An enemy costs a hit,
// and one below the controls is half seen through them and moves into sight.
inline bool killsOutright(const HiddenDrop& drop) { return !drop.what.starts_with("enemy"); }

// The cells over the ground below a drop in which what stands there is out of sight from the edge, as
// hiddenDrops looks at them: by the screen, or if asked by its controls too. Columns and rows count from the
// map's top left.
std::set<std::pair<int, int>> hiddenBelowDrops(const DropMap& level, bool controls);

// A place to stand from which the highest jump lifts the hero's feet over the top of the screen where the
// camera does not follow him: the column and the row of the surface he stands on, counted from the top, the
// row his feet reach, and the highest row that the screen shows.
struct LostFromSight {
  int column;
  int surface;
  int reached;
  int highestShown;
};

// Each place to stand, but the top of a block, within a held jump's leap of a column where the camera does
// not follow the hero up, from which the highest jump his head room lets him make carries his feet above the
// middle of the highest row that the screen shows there. Each column counts once, at its highest surface.
std::vector<LostFromSight> lostFromSight(const DropMap& level);

}  // namespace tib::bake
