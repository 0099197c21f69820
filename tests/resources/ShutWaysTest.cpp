// No shipped map has a way on that only a thrown pine cone opens: the hero may have none left, and then a
// block that he cannot reach with his head, and that stands where he must pass, holds him for good.
//
// The rule plays the map on its cells. The hero is two cells tall: he walks and swims where two cells are
// free, but in the air, rising or falling, he moves into a column only where three are, for a jump never ends
// level with a step: entering a slot two cells high from below or from above takes a landing to the pixel.
// He rises up to the height of a double jump, falls as far as he likes, and drifts sideways as far as he
// likes. A block that his head meets from below, rising in its column from a place that he reaches, breaks as
// the game breaks it. What he cannot judge from the tiles is granted: water carries him anywhere, every mark
// of a platform, a lift's path or a wheel carries him, a rope's ring or a cannon lets him jump again, and a
// portal leads to its partner; after the first edition he may jump off a wall.

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "game/level/state/Gids.h"
#include "game/level/state/Kinds.h"
#include "game/level/state/SlopeTiles.h"
#include "game/level/state/SolidTiles.h"
#include "tests/resources/DrawnMaps.h"
#include "tests/resources/LevelMaps.h"
#include "tests/support/GameTest.h"
#include "tools/bake/levels/Drops.h"

namespace tib {
namespace {

/// Of a rope's ring, in cells around it where he may hang.
constexpr int ropeReach = 5;

struct Block {
  int x = 0;
  int y = 0;
  bool operator<(const Block& other) const { return std::pair(x, y) < std::pair(other.x, other.y); }
};

/// What the rule finds: the block that alone opens the way from a run of places, or none where it takes
/// several.
struct ShutWay {
  int first = 0;
  int last = 0;
  std::optional<Block> block;
};

class Ways {
public:
  /// Under water, as the sea's tile set makes a level, he swims everywhere.
  explicit Ways(const bake::DropMap& map, bool underWater = false)
      : _map(map), _underWater(underWater), _kind(cellCount()), _carries(cellCount()) {
    survey();
  }

  std::vector<ShutWay> shutWays() {
    _sees = false;
    if (!_start) return {};
    // The blocks that a cone alone would break, as the game has them.
    const std::set<Block> everyBlock(_blocks.begin(), _blocks.end());
    const std::vector<char> openFinish = finishing(everyBlock);
    _sees = openFinish[state(_start->x, _start->y, 0)] != 0;

    std::set<Block> butted;
    std::vector<char> reached;
    for (bool more = true; more;) {
      reached = reachedFromStart(butted);
      more = false;
      for (const Block& block : _blocks) {
        if (!butted.contains(block) && isButted(reached, block)) more = butted.insert(block).second;
      }
    }
    const std::vector<char> closedFinish = finishing(butted);
    std::vector<std::pair<int, int>> shut;  // footings, by column
    for (int x = 0; x < _map.columns(); ++x) {
      for (int y = 0; y < _map.rows(); ++y) {
        const size_t at = state(x, y, 0);
        if (reached[at] && openFinish[at] && !closedFinish[at] && isFooting(x, y)) shut.emplace_back(x, y);
      }
    }
    if (shut.empty()) return {};

    std::vector<ShutWay> found;
    std::vector<bool> explained(shut.size());
    // A block that every way on from a place breaks, granting all others broken.
    for (const Block& block : _blocks) {
      if (butted.contains(block)) continue;
      std::set<Block> loose = everyBlock;
      loose.erase(block);
      const std::vector<char> without = finishing(loose);
      std::optional<ShutWay> way;
      for (size_t index = 0; index < shut.size(); ++index) {
        const auto [x, y] = shut[index];
        if (without[state(x, y, 0)]) continue;
        explained[index] = true;
        if (!way) way = ShutWay{x, x, block};
        way->first = std::min(way->first, x);
        way->last = std::max(way->last, x);
      }
      if (way) found.push_back(*way);
    }
    std::optional<ShutWay> rest;
    for (size_t index = 0; index < shut.size(); ++index) {
      if (explained[index]) continue;
      if (!rest) rest = ShutWay{shut[index].first, shut[index].first, {}};
      rest->last = shut[index].first;
    }
    if (rest) found.push_back(*rest);
    return found;
  }

  /// Whether the rule, granting every block broken, sees a way from the start to the finish at all.
  bool seesTheWay() const { return _sees; }

private:
  enum Kind : uint8_t { empty, wall, harm, ledge, water, block };

  /// After the first edition he may jump off a wall.
  bool ridesWalls() const { return !_map.edition().is(1); }
  /// How many cells a double jump lifts him.
  int highestRise() const { return _map.edition().dusk() ? 5 : 6; }
  size_t cellCount() const { return static_cast<size_t>(_map.rows()) * _map.columns(); }
  size_t cell(int x, int y) const { return static_cast<size_t>(y) * _map.columns() + x; }
  bool contains(int x, int y) const { return x >= 0 && x < _map.columns() && y >= 0 && y < _map.rows(); }
  size_t state(int x, int y, int rise) const { return cell(x, y) * (highestRise() + 1) + rise; }
  Kind kindAt(int x, int y) const { return contains(x, y) ? _kind[cell(x, y)] : wall; }

  void survey() {
    const bool lateLedges = !_map.edition().is(1);
    std::map<Gid, std::vector<std::pair<int, int>>> portals;
    for (int x = 0; x < _map.columns(); ++x) {
      for (int y = 0; y < _map.rows(); ++y) {
        const Gid item = _map.at("Items", x, y);
        const Gid info = _map.at("Info", x, y);
        const Gid bridge = _map.at("Waterbridge", x, y);
        Kind& kind = _kind[cell(x, y)];
        const bool isColour = _map.edition().dusk() && info >= mark::firstColour && info <= mark::lastColour;
        if (isOneOf(item, gid::itemBlock, gid::randomBlock, gid::stone) && !isColour) {
          kind = block;
          _blocks.push_back({x, y});
        } else if (isOneOf(item, gid::damagedStone, gid::vanishingBlock)) {
          kind = ledge;  // It gives way under him or at his head, and carries him until then.
        } else if (isOneOf(item, gid::floorSpikes, gid::ceilingSpikes) || info == mark::spikePlant ||
                   isOneOf(bridge, bridge::deadly, bridge::lavaSurface)) {
          kind = harm;
        } else if (_map.stops(x, y)) {
          kind = wall;
        } else if (solid::isLedge(lateLedges, item) || slopeOf(item) ||
                   std::ranges::count(bridge::swayingPlanks, bridge) > 0) {
          kind = ledge;
        } else if (_underWater || isOneOf(bridge, bridge::waterSurface, bridge::waterBody)) {
          kind = water;
        }
        if (info == mark::start) _start = {x, y};
        if (item == gid::finish) _finish = std::min(_finish.value_or(x), x);
        if (bake::isPlatform(info)) _carries[cell(x, std::max(y - 1, 0))] = true;
        if (isOneOf(info, mark::cannon) || item == gid::ropePoint) {
          for (int dx = -ropeReach; dx <= ropeReach; ++dx) {
            for (int dy = 0; dy <= ropeReach + 1; ++dy) {
              if (contains(x + dx, y + dy)) _carries[cell(x + dx, y + dy)] = true;
            }
          }
        }
        if (bridge >= bridge::smallestRadius && bridge <= bridge::largestRadius) {
          const int radius = static_cast<int>(bridge - bridge::smallestRadius) + 2;
          for (int dx = -radius; dx <= radius; ++dx) {
            for (int dy = -radius - 1; dy <= radius; ++dy) {
              if (contains(x + dx, y + dy)) _carries[cell(x + dx, y + dy)] = true;
            }
          }
        }
        if (isOneOf(info, mark::redPortal1, mark::bluePortal1, mark::redPortal2, mark::bluePortal2))
          portals[info].emplace_back(x, y);
      }
    }
    // A portal's ends, each in the cell beside its wall where he steps in.
    const auto link = [&](Gid from, Gid to) {
      for (const auto& [fx, fy] : portals[from]) {
        for (const auto& [tx, ty] : portals[to]) {
          _portals.emplace_back(fx, fy, tx, ty);
          _portals.emplace_back(tx, ty, fx, fy);
        }
      }
    };
    link(mark::redPortal1, mark::bluePortal1);
    link(mark::redPortal2, mark::bluePortal2);
    // Where no finish stands, a bonus level ends at its wall and a daily part at its right edge.
    for (int x = 0; x < _map.columns(); ++x) {
      for (int y = 1; y < _map.rows(); ++y) {
        if (_kind[cell(x, y)] != wall) _lastOpen = x;
      }
    }
    // A daily part has no start of its own: he comes in over the ground of its first columns.
    for (int y = 1; !_start && y < _map.rows(); ++y) {
      if (isFooting(1, y)) _start = {1, y};
    }
  }

  /// He may be here: nothing solid and nothing that hurts.
  bool isFree(int x, int y, const std::set<Block>& loose) const {
    if (x < 0 || x >= _map.columns() || y >= _map.rows()) return false;
    if (y < 0) return true;
    const Kind kind = kindAt(x, y);
    if (kind == block) return loose.contains({x, y});
    return kind != wall && kind != harm;
  }
  bool bodyFits(int x, int y, int cells, const std::set<Block>& loose) const {
    for (int up = 0; up < cells; ++up) {
      if (!isFree(x, y - up, loose)) return false;
    }
    return true;
  }
  /// Standing or swimming: he may walk, and jump.
  bool isSupported(int x, int y) const {
    if (!contains(x, y)) return false;
    if (_kind[cell(x, y)] == water || _carries[cell(x, y)]) return true;
    // His feet read nothing above the map, and so find no ground in its top row.
    const Kind below = y + 1 >= 1 ? kindAt(x, y + 1) : empty;
    return below == wall || below == ledge || below == block;
  }
  bool isFooting(int x, int y) const { return isSupported(x, y) && isFree(x, y, {}) && isFree(x, y - 1, {}); }
  bool isGoal(int x) const { return x >= _finish.value_or(_lastOpen); }

  template <typename Visit>
  void successors(int x, int y, int rise, const std::set<Block>& loose, Visit&& visit) const {
    if (rise == 0 && isSupported(x, y)) {
      for (const int side : {-1, 1}) {
        if (bodyFits(x + side, y, 2, loose)) visit(x + side, y, 0);
      }
      if (_kind[cell(x, y)] == water && bodyFits(x, y + 1, 2, loose)) visit(x, y + 1, 0);
      visit(x, y, highestRise());
      for (const auto& [fx, fy, tx, ty] : _portals) {
        if (std::abs(fx - x) <= 1 && std::abs(fy - y) <= 1 && isFree(tx, ty, loose)) visit(tx, ty, 0);
      }
      return;
    }
    for (const int side : {-1, 1}) {
      if (bodyFits(x + side, y, 3, loose)) visit(x + side, y, rise);
      // After the first edition he may ride a wall, and jump off it again.
      if (ridesWalls() && kindAt(x + side, y) == wall && kindAt(x + side, y - 1) == wall)
        visit(x, y, highestRise() - 2);
    }
    if (rise > 0) {
      if (y > 0 && isFree(x, y - 2, loose)) visit(x, y - 1, rise - 1);
      visit(x, y, 0);
      return;
    }
    const Kind below = kindAt(x, y + 1);
    if (y + 1 < _map.rows() && below != ledge && isFree(x, y + 1, loose)) visit(x, y + 1, 0);
  }

  std::vector<char> reachedFromStart(const std::set<Block>& loose) const {
    std::vector<char> seen(cellCount() * (highestRise() + 1));
    std::deque<std::tuple<int, int, int>> next{{_start->x, _start->y, 0}};
    seen[state(_start->x, _start->y, 0)] = true;
    while (!next.empty()) {
      const auto [x, y, rise] = next.front();
      next.pop_front();
      successors(x, y, rise, loose, [&](int tx, int ty, int trise) {
        char& mark = seen[state(tx, ty, trise)];
        if (!mark) {
          mark = true;
          next.emplace_back(tx, ty, trise);
        }
      });
    }
    return seen;
  }

  // His head meets it from below, in its column, as he rises.
  bool isButted(const std::vector<char>& reached, const Block& block) const {
    for (int rise = 1; rise <= highestRise(); ++rise) {
      if (contains(block.x, block.y + 2) && reached[state(block.x, block.y + 2, rise)]) return true;
    }
    return false;
  }

  /// Every state from which he comes to the finish.
  std::vector<char> finishing(const std::set<Block>& loose) const {
    const size_t count = cellCount() * (highestRise() + 1);
    // The moves backwards, gathered by where they end.
    std::vector<uint32_t> firstBack(count + 1);
    std::vector<std::pair<uint32_t, uint32_t>> moves;
    std::vector<char> done(count);
    std::deque<size_t> next;
    for (int x = 0; x < _map.columns(); ++x) {
      for (int y = 0; y < _map.rows(); ++y) {
        for (int rise = 0; rise <= highestRise(); ++rise) {
          const auto from = static_cast<uint32_t>(state(x, y, rise));
          successors(x, y, rise, loose, [&](int tx, int ty, int trise) {
            moves.emplace_back(static_cast<uint32_t>(state(tx, ty, trise)), from);
            ++firstBack[state(tx, ty, trise) + 1];
          });
          if (isGoal(x) && isFree(x, y, loose) && !done[from]) {
            done[from] = true;
            next.push_back(from);
          }
        }
      }
    }
    for (size_t at = 0; at < count; ++at) firstBack[at + 1] += firstBack[at];
    std::vector<uint32_t> back(moves.size());
    std::vector<uint32_t> filled(firstBack.begin(), firstBack.end() - 1);
    for (const auto& [to, from] : moves) back[filled[to]++] = from;
    while (!next.empty()) {
      const size_t at = next.front();
      next.pop_front();
      for (uint32_t move = firstBack[at]; move < firstBack[at + 1]; ++move) {
        if (!done[back[move]]) {
          done[back[move]] = true;
          next.push_back(back[move]);
        }
      }
    }
    return done;
  }

  const bake::DropMap& _map;
  bool _underWater;
  std::vector<Kind> _kind;
  std::vector<bool> _carries;
  std::vector<Block> _blocks;
  std::vector<std::tuple<int, int, int, int>> _portals;
  std::optional<Block> _start;
  std::optional<int> _finish;
  int _lastOpen = 0;
  bool _sees = false;
};

std::string describe(const ShutWay& way) {
  const std::string from = fmt::format("from columns {} to {}", way.first, way.last);
  if (!way.block) return from + " the way on needs one of several blocks broken";
  return fmt::format("{} the way on needs the block in column {}, row {} broken", from, way.block->x,
                     way.block->y);
}

/// A map drawn in rows of text: '#' solid, '-' a ledge, '?' an item block, 'B' a stone, '@' the start and
/// 'F' the finish.
bake::DropMap drawn(const std::vector<std::string>& rows) {
  return drawnMap({1, false}, rows, [](std::string_view layer, char cell) -> Gid {
    if (layer == "Info") return cell == '@' ? mark::start : 0;
    if (layer != "Items") return 0;
    switch (cell) {
      case '#': return gid::plainTop;
      case '-': return gid::ledge;
      case '?': return gid::itemBlock;
      case 'B': return gid::stone;
      case 'F': return gid::finish;
      default: return 0;
    }
  });
}

std::vector<std::string> shutWaysIn(const std::vector<std::string>& rows) {
  std::vector<std::string> found;
  Ways ways(drawn(rows));
  for (const ShutWay& way : ways.shutWays()) found.push_back(describe(way));
  EXPECT_TRUE(ways.seesTheWay());
  return found;
}

TEST(ShutWaysRule, FindsWaysThatOnlyABrokenBlockOpens) {
  // A hall under a roof, where a block hangs two cells over a step one cell high.
  const std::vector<std::string> hall = {
      "##################",  //
      "....###...........",  //
      ".....#............",  //
      "..................",  //
      "....?.............",  //
      "..................",  //
      "..................",  //
      ".@..##..........F.",  //
      "##################",
  };
  std::vector<std::string> higher = hall;  // three cells over the step: he jumps onto it
  std::swap(higher[3][4], higher[4][4]);
  std::vector<std::string> further = hall;  // over its far cell: he jumps onto the near one
  std::swap(further[4][4], further[4][5]);
  // Under a ceiling whose only hole a block fills, where his head meets it.
  const std::vector<std::string> plugged = {
      "..................",  //
      "..................",  //
      "...............F..",  //
      "########?#########",  //
      "#................#",  //
      "#................#",  //
      "#.@..............#",  //
      "##################",
  };
  std::vector<std::string> stone = plugged;
  stone[3][8] = 'B';
  // A corridor two cells high, shut at head height where he cannot stand under it.
  const std::vector<std::string> low = {
      "##################",  //
      "##################",  //
      "........?.........",  //
      ".@..............F.",  //
      "##################",
  };
  // A wall of blocks three high under a roof: he walks through where the lower two are gone.
  const std::vector<std::string> wall = {
      "##################",  //
      "........?.........",  //
      "........?.........",  //
      ".@......?.......F.",  //
      "##################",
  };
  // He may drop into the pit, too deep to jump out of, and its only way out is through its side.
  const std::vector<std::string> pit = {
      "..................",  //
      "..................",  //
      ".@...........F....",  //
      "######...#########",  //
      "######...#########",  //
      "######...#########",  //
      "######...#########",  //
      "######...#########",  //
      "######...#########",  //
      "######...?........",  //
      "######...?........",  //
      "##################",
  };
  const struct {
    const char* what;
    const std::vector<std::string>& rows;
    std::vector<std::string> found;
  } cases[] = {
      {"a step under a block",
       hall,
       {"from columns 0 to 3 the way on needs the block in column 4, row 4 broken"}},
      {"a step with room over it", higher, {}},
      {"a step with room over its near cell", further, {}},
      {"an item block that his head breaks", plugged, {}},
      {"a stone that his head breaks", stone, {}},
      {"a block at head height",
       low,
       {"from columns 0 to 7 the way on needs the block in column 8, row 2 broken"}},
      {"a wall of blocks",
       wall,
       {"from columns 0 to 7 the way on needs the block in column 8, row 2 broken",
        "from columns 0 to 7 the way on needs the block in column 8, row 3 broken"}},
      {"a pit left only through blocks",
       pit,
       {"from columns 6 to 8 the way on needs the block in column 9, row 9 broken",
        "from columns 6 to 8 the way on needs the block in column 9, row 10 broken"}},
  };
  for (const auto& [what, rows, found] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(shutWaysIn(rows), found);
  }
}

class ShutWays : public GameTest {};

TEST_F(ShutWays, NoMapHasAWayOnThatOnlyBreakingABlockOpens) {
  launchBlank();
  std::vector<std::string> unseen;
  const auto faults = [&](const ShippedMap& shipped, const bake::DropMap& map) {
    std::vector<std::string> found;
    Ways ways(map, shipped.xml.find(fmt::format("\"TileMap_{}.png\"", look::water)) != std::string::npos);
    for (const ShutWay& way : ways.shutWays()) found.push_back(describe(way));
    if (!ways.seesTheWay()) unseen.push_back(shipped.name());
    return found;
  };
  EXPECT_THAT(faultsOnEveryMap([this](const auto& body) { act(body); }, faults), testing::IsEmpty());
  // Else the rule would pass a map that it cannot judge.
  EXPECT_THAT(unseen, testing::IsEmpty());
}

}  // namespace
}  // namespace tib
