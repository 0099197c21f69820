/*
 * Finds the places of a level map where the hero drops or jumps out of what the screen shows. A
 * DropMap copies three layers once and answers questions about cells and columns; forEachDrop
 * walks the edges that fall more than a step and hands its visitor the columns where the hero may
 * land. From these, hiddenDrops collects the dangers out of sight and hiddenBelowDrops the cells,
 * while lostFromSight looks upward, at jumps that leave a fixed screen. Rows count downward from
 * 0, so a larger row is lower, and a landing equal to the row count means a pit.
 */
#include "tools/bake/levels/Drops.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <span>

#include "engine/world/tilemap/TileGID.h"
#include "game/level/state/Kinds.h"
#include "game/level/state/SlopeTiles.h"
#include "game/level/state/SolidTiles.h"

namespace tib::bake {

// hiddenDrops formats the result for walkers without a null check, so each mark that isWalker
// accepts must be named here. Its merging of runs also looks for the word "enemy".
const char* enemyOrHazard(const Edition& edition, Gid info) {
  using namespace mark;
  if (info == specialBeetle && edition.is(1)) return "enemy";
  if (isOneOf(info, beetle, blueSnail, redSnail, stingBeetle, wasp, treeBeetle, bird, bumbleBee, goblin,
              spikeBeetle, jellyfish, fish, piranha, spikePlant, spider, toad, spikeToad, pufferFish,
              highLeapingFish, leapingFish, rocket))
    return "enemy";
  if (isOneOf(info, fireball, secondFireball, thirdFireball, wallSaw, drippingPlant, rock, smallRock, bigRock,
              flail))
    return "hazard";
  return nullptr;
}

bool isHazardTile(Gid item) {
  return isOneOf(item, gid::floorSpikes, gid::ceilingSpikes, gid::pathSaw, gid::pathHazard);
}

bool isPlatform(Gid info) {
  using namespace mark;
  for (const Gid platform : {pathPlatformA, pathPlatformB, pathPlatformC}) {
    if (info >= platform && info <= platform + 4) return true;  // The platform or a mark of its path.
  }
  return isOneOf(info, oneTilePlatform, fadingPlatform, sinkingPlatform, pathPlatformA, fallingPlatform,
                 pathPlatformB, floatingWood, pathPlatformC, cannon, redPortal1, bluePortal1, redPortal2,
                 bluePortal2);
}

DropMap::DropMap(const Edition& edition, int columns, int rows,
                 const std::function<Gid(const char*, int, int)>& at)
    : _edition(edition), _columns(columns), _rows(rows) {
  // The mask takes off the flip flags in a gid's high bits, so that a mirrored tile compares equal
  // to its plain number.
  const auto read = [&](const char* layer, std::vector<Gid>& cells) {
    cells.resize(static_cast<size_t>(columns * rows));
    for (int y = 0; y < rows; ++y) {
      for (int x = 0; x < columns; ++x)
        cells[static_cast<size_t>(y * columns + x)] = at(layer, x, y) & kCCTMXGIDMask;
    }
  };
  read("Items", _items);
  read("Info", _info);
  read("Waterbridge", _bridges);
  const auto add = [&](std::span<const Gid> gids) {
    for (const Gid gid : gids) {
      if (gid >= _solid.size()) _solid.resize(gid + 1);
      _solid[gid] = true;
    }
  };
  add(solid::everywhere);
  if (edition.hasSlopes()) add(solid::afterFirstEdition);
  if (edition.dusk()) add(solid::inDuskvale);
  // Column by column, so that _zones ends up sorted by column, which `follows` relies on.
  for (int x = 0; x < _columns; ++x) {
    for (int y = 0; y < _rows; ++y) {
      if (isOneOf(at("Info", x, y), mark::fixedZone, mark::followingZone))
        _zones.emplace_back(x, at("Info", x, y) == mark::followingZone);
    }
  }
}

// Cells outside the map read as 0, so callers may look past an edge without a check of their own.
Gid DropMap::at(std::string_view layer, int x, int y) const {
  if (x < 0 || x >= _columns || y < 0 || y >= _rows) return 0;
  const size_t cell = static_cast<size_t>(y * _columns + x);
  if (layer == "Items") return _items[cell];
  if (layer == "Info") return _info[cell];
  return layer == "Waterbridge" ? _bridges[cell] : 0;
}

bool DropMap::carries(Gid item) const {
  return (item < _solid.size() && _solid[item]) || solid::isLedge(!_edition.is(1), item) || slopeOf(item);
}

// The last row does not count: in a map of 20 rows, ground in row 19 alone still makes a pit here,
// while landingBelow gives 19 for it.
bool DropMap::isPit(int x) const {
  for (int y = 0; y + 1 < _rows; ++y) {
    if (carries(at("Items", x, y)) ||
        isOneOf(at("Waterbridge", x, y), bridge::waterSurface, bridge::waterBody))
      return false;
  }
  return true;
}

// Water counts as a landing. A negative row starts at the top, and a column with nothing to land
// on gives the row count, by which callers tell a pit.
int DropMap::landingBelow(int x, int row) const {
  for (int y = std::max(row, 0); y < _rows; ++y) {
    if (carries(at("Items", x, y)) ||
        isOneOf(at("Waterbridge", x, y), bridge::waterSurface, bridge::waterBody))
      return y;
  }
  return _rows;
}

bool isBlockTile(Gid item) {
  return isOneOf(item, gid::stone, gid::itemBlock, gid::randomBlock) ||
         (item >= gid::firstHiddenBlock && item <= gid::lastHiddenBlock);
}

bool DropMap::isBlock(int x, int y) const { return isBlockTile(at("Items", x, y)); }

bool DropMap::bridged(int first, int last) const {
  for (int x = std::max(first - 3, 0); x <= last; ++x) {
    for (int y = 0; y < _rows; ++y) {
      const Gid bridge = at("Waterbridge", x, y);
      if (isPlatform(at("Info", x, y)) || isOneOf(at("Items", x, y), gid::ropePoint, gid::vanishingBlock) ||
          (bridge >= bridge::smallestRadius && bridge <= bridge::largestRadius) ||
          std::ranges::count(bridge::swayingPlanks, bridge) > 0)
        return true;
    }
  }
  return false;
}

// A mark takes effect from the column after its own, and the last one to the left decides. A
// single fixed mark in column 20 leaves columns 0 to 20 following and fixes those from 21 on.
bool DropMap::follows(int x) const {
  bool follows = true;
  for (const auto& [column, zoneFollows] : _zones) {
    if (column < x) follows = zoneFollows;
  }
  return follows;
}

// Narrower than `carries`: a ledge or slope that is not in _solid holds the hero up, but does not
// end a jump from below.
bool DropMap::stops(int x, int y) const {
  const Gid item = at("Items", x, y);
  return item < _solid.size() && _solid[item];
}

// A following camera goes down with the hero, but no further than the floor limit. With 30 rows, 3
// floor rows and 5 rows shown below him, row 10 gives 15, and row 25 gives 27 instead of 30. A
// fixed camera ignores `row`.
int DropMap::lowestRowShown(int x, int row) const {
  const bool follows = this->follows(x);
  const DropView view = dropViewOf(_edition);
  const int floor = _rows - view.floorRows(follows);
  return follows ? std::min(row + view.shownBelow, floor) : floor;
}

int DropMap::lowestRowShown(int x, int row, int ahead, int way) const {
  const bool follows = this->follows(x);
  const ControlsCover controls = dropViewOf(_edition).controlsOver(ahead, way);
  const int floor = _rows - controls.floorRows(follows);
  // The outer `min` lets the controls only take away from the view, never add to it.
  return std::min(follows ? std::min(row + controls.shown, floor) : floor, lowestRowShown(x, row));
}

std::vector<std::string> DropMap::dangersInColumn(int x, int from, int to, bool poolsBySurface) const {
  std::vector<std::string> found;
  for (int y = std::max(from, 0); y < std::min(to, _rows); ++y) {
    if (const char* what = enemyOrHazard(_edition, at("Info", x, y)))
      found.push_back(fmt::format("{} (Info {})", what, at("Info", x, y)));
    if (isHazardTile(at("Items", x, y))) found.push_back(fmt::format("hazard (Items {})", at("Items", x, y)));
    if (at("Waterbridge", x, y) == bridge::deadly) {
      int top = y;
      while (at("Waterbridge", x, top - 1) == bridge::deadly) --top;
      // With `poolsBySurface`, a pool whose surface lies above `from` is left out, as the player
      // sees that surface. If `from` is 12, liquid from row 11 under a surface at 10 adds nothing,
      // but liquid from 13 under a surface at 12 is added.
      const bool isUnderSurface =
          isOneOf(at("Waterbridge", x, top - 1), bridge::waterSurface, bridge::lavaSurface);
      if (!poolsBySurface || !isUnderSurface || top - 1 >= from) found.emplace_back("deadly liquid");
    }
  }
  return found;
}

bool DropMap::isWalker(Gid info) const {
  using namespace mark;
  return isOneOf(info, beetle, blueSnail, redSnail, stingBeetle) || (info == specialBeetle && _edition.is(1));
}

// Stays in row y and always includes the starting cell. With ground below columns 3 to 8 and a
// wall standing in column 8, a walker in column 5 gets 3 to 7.
std::vector<std::pair<int, int>> DropMap::walkOf(int x, int y) const {
  std::vector<std::pair<int, int>> walked{{x, y}};
  for (const int way : {-1, 1}) {
    // Until a wall turns it round, or its ground ends: a red snail turns there, and the others walk off.
    for (int column = x + way; column >= 0 && column < _columns; column += way) {
      if (carries(at("Items", column, y)) || y + 1 >= _rows || !carries(at("Items", column, y + 1))) break;
      walked.emplace_back(column, y);
    }
  }
  std::ranges::sort(walked);
  return walked;
}

namespace {

// A column beyond an edge in which the hero may come down: the row of the first thing there that carries
// him, or the map's row count over a pit, and the lowest row that the screen shows from the edge over it.
struct Landing {
  int column;
  int landing;
  int shown;
};

// Calls `visit(x, surface, row, landings)` for each edge of a surface that drops more than a step, with the
// columns beyond it, as far as a running jump from it reaches, in which the hero comes down lower than the
// edge, and how far down the screen, and if asked its controls, shows there.
template <typename Visit>
void forEachDrop(const DropMap& level, bool controls, const Visit& visit) {
  const DropView view = dropViewOf(level.edition());
  for (int x = 0; x < level.columns(); ++x) {
    for (int surface = 1; surface < level.rows(); ++surface) {
      const int row = surface - 1;
      if (level.landingBelow(x, row) != surface) continue;
      for (const int way : {-1, 1}) {
        // The top of a block is an edge only where it ends a surface level with it.
        if (level.isBlock(x, surface) &&
            (level.landingBelow(x - way, row) != surface || level.isBlock(x - way, surface)))
          continue;
        const int next = x + way;
        if (next < 0 || next >= level.columns() || level.landingBelow(next, row) <= surface + highestStepDown)
          continue;
        std::vector<Landing> landings;
        // Ends at the first column that is as high as the edge or out of reach, so what lies
        // behind a rise is not looked at from this edge. The reach is asked for each column's own
        // depth of fall.
        for (int column = next; column >= 0 && column < level.columns(); column += way) {
          const int landing = level.landingBelow(column, row);
          if (landing <= surface || std::abs(column - x) > view.reach(landing - surface)) break;
          landings.push_back({column, landing,
                              controls ? level.lowestRowShown(x, row, std::abs(column - x), way)
                                       : level.lowestRowShown(x, row)});
        }
        visit(x, surface, row, landings);
      }
    }
  }
}

}  // namespace

std::vector<HiddenDrop> hiddenDrops(const DropMap& level, Hiding hiding) {
  // Where the ground beside a pit lies: the lower of its two rims.
  const auto lowerRim = [&](int column) {
    int left = column;
    int right = column;
    while (left > 0 && level.isPit(left)) --left;
    while (right + 1 < level.columns() && level.isPit(right)) ++right;
    return std::max(level.landingBelow(left, 0), level.landingBelow(right, 0));
  };
  // Each walker by the cells that its walk covers, as its column and "what (mark)".
  std::map<std::pair<int, int>, std::vector<std::pair<int, std::string>>> walkers;
  for (int x = 0; x < level.columns() && hiding.patrols; ++x) {
    for (int y = 0; y < level.rows(); ++y) {
      const Gid info = level.at("Info", x, y);
      if (!level.isWalker(info)) continue;
      for (const auto& cell : level.walkOf(x, y)) {
        // The walker's own column is left to dangersInColumn. The text must be what that method
        // writes plus ", walking", since the merging at the end cuts those 9 characters off to
        // find the same walker where it stands.
        if (cell.first != x)
          walkers[cell].emplace_back(
              x, fmt::format("{} (Info {}), walking", enemyOrHazard(level.edition(), info), info));
      }
    }
  }
  std::map<std::pair<int, std::string>, HiddenDrop> found;
  forEachDrop(level, hiding.controls, [&](int x, int surface, int row, const std::vector<Landing>& landings) {
    struct Hidden {
      int column;
      std::string what;
      int reached;
      int shown;
      int depth;
    };
    std::vector<Hidden> hidden;
    bool isGroundHidden = false;
    for (const auto& [column, landing, shown] : landings) {
      // With a landing at 20, whatever stands there is in row 19: a view down to 19 skips the
      // column, and one down to 18 does not.
      if (landing - 1 <= shown) continue;  // What stands there is in sight.
      const bool isPit = landing == level.rows();
      isGroundHidden = isGroundHidden || !isPit;
      // The ground beside a pit gives it away, so it counts as hidden only if the row over its
      // lower rim is out of sight too.
      if (isPit && !level.bridged(column, column) && lowerRim(column) - 1 > shown)
        hidden.push_back({column, "pit", column, shown, lowerRim(column) - surface});
      for (const std::string& what : level.dangersInColumn(column, shown + 1, landing + 1, true))
        hidden.push_back({column, what, column, shown, landing - surface});
      for (int y = shown + 1; y <= landing; ++y) {
        const auto walking = walkers.find({column, y});
        if (walking == walkers.end()) continue;
        for (const auto& [from, what] : walking->second)
          hidden.push_back({from, what, column, shown, landing - surface});
      }
    }
    if (!isGroundHidden) return;  // Nothing but a gap, which the gaps' rule looks at.
    // The first edge that hides a danger keeps it. Edges come from left to right, so a danger
    // below several is reported once, from the leftmost.
    for (const auto& [column, what, reached, shown, depth] : hidden)
      found.try_emplace({column, what}, HiddenDrop{column, what, x, surface, depth, shown - row, reached});
  });
  std::vector<HiddenDrop> drops;
  for (const auto& [place, drop] : found) {
    const auto& [column, what] = place;
    // `found` keeps the entries that are skipped here, so a whole run folds into its first column:
    // the same spikes in columns 30 to 33 leave only 30. Enemies are counted one by one.
    if (found.contains({column - 1, what}) && !what.starts_with("enemy")) continue;  // Counted with the run.
    // Hidden where it stands, it is counted there.
    if (what.ends_with(", walking") && found.contains({column, what.substr(0, what.size() - 9)})) continue;
    drops.push_back(drop);
  }
  return drops;
}

std::set<std::pair<int, int>> hiddenBelowDrops(const DropMap& level, bool controls) {
  std::set<std::pair<int, int>> hidden;
  forEachDrop(level, controls, [&](int, int, int, const std::vector<Landing>& landings) {
    for (const auto& [column, landing, shown] : landings) {
      // The landing's own row is not included, and pits add nothing: a landing at 20 with a view
      // down to 16 adds rows 17 to 19.
      for (int y = shown + 1; y < landing && landing < level.rows(); ++y) hidden.emplace(column, y);
    }
  });
  return hidden;
}

std::vector<LostFromSight> lostFromSight(const DropMap& level) {
  const DropView view = dropViewOf(level.edition());
  const int highestShown = level.rows() - view.rowsShownFixed;
  // The reach of a jump that lands level with its start. A surface this close to a fixed column is
  // checked too, as the hero can leap from it into the fixed screen.
  const int leap = view.reach(0);
  std::vector<bool> isFixed(static_cast<size_t>(level.columns()));
  for (int x = 0; x < level.columns(); ++x) isFixed[static_cast<size_t>(x)] = !level.follows(x);
  std::vector<LostFromSight> lost;
  for (int x = 0; x < level.columns(); ++x) {
    bool nearFixed = false;
    for (int c = std::max(x - leap, 0); c <= std::min(x + leap, level.columns() - 1); ++c)
      nearFixed = nearFixed || isFixed[static_cast<size_t>(c)];
    if (!nearFixed) continue;
    for (int surface = 1; surface < level.rows(); ++surface) {
      if (!level.carries(level.at("Items", x, surface)) || level.carries(level.at("Items", x, surface - 1)) ||
          level.stops(x, surface - 1) || level.isBlock(x, surface))
        continue;
      // His head rises no higher than the first thing over him that stops the jump, and he is a tile tall.
      int ceiling = surface - 1;
      while (ceiling > 0 && !level.stops(x, ceiling - 1)) --ceiling;
      // The height of his feet at the top of the jump. From a surface at 10, with a jump of 4 and
      // a stopping tile in row 5, `ceiling` is 6 and the larger of 6 and 7 is taken.
      const double apex = std::max(surface - view.highestJump, ceiling + 1.0);
      // He is lost when less than half of him is below the screen's top edge: if row 8 is the
      // highest shown, feet at 7 are short of 8.5. The `break` leaves one entry for a column, its
      // highest such surface.
      if (apex < highestShown + 0.5) {
        lost.push_back({x, surface, static_cast<int>(std::floor(apex)), highestShown});
        break;
      }
    }
  }
  return lost;
}

}  // namespace tib::bake
