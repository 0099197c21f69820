// No lift strands the hero. Outside duskvale a rescue sets him down where he last stood on the ground and no
// platform goes back to where it began; a lift that waits for him and then stops for good at its path's end
// (or falls there) has gone when he comes back to it, and is often the only way across. So outside duskvale a
// lift that waits goes to and fro along its path.

#include <deque>
#include <set>

#include "engine/world/tilemap/CCTMXMapInfo.h"
#include "game/level/state/Gids.h"
#include "tests/resources/DrawnMaps.h"
#include "tests/resources/LevelMaps.h"
#include "tests/support/GameTest.h"
#include "tools/bake/levels/Drops.h"

namespace tib {
namespace {

/// A path platform's start; the marks of its path, a crossing, an end and an end with a fall follow it.
constexpr Gid pathStarts[] = {mark::pathPlatformA, mark::pathPlatformB, mark::pathPlatformC};
constexpr Gid end = 3;
constexpr Gid fall = 4;

struct Cell {
  int x = 0;
  int y = 0;
};

/// The starts of the lifts that wait for the hero and stop for good, in a map.
std::vector<Cell> strandingLifts(const bake::DropMap& map) {
  std::vector<Cell> found;
  std::set<std::pair<int, int>> seen;
  for (int x = 0; x < map.columns(); ++x) {
    for (int y = 0; y < map.rows(); ++y) {
      const Gid start = map.at("Info", x, y);
      if (std::ranges::find(pathStarts, start) == std::end(pathStarts)) continue;
      const Gid waits = map.at("Items", x, y);
      if (waits != gid::waitForHero && waits != gid::waitForHeroOnPath) continue;
      // Its path: the marks of its family that touch, edge or corner, from the start on.
      bool stops = false;
      std::deque<Cell> next{{x, y}};
      seen.clear();
      seen.emplace(x, y);
      while (!next.empty()) {
        const Cell cell = next.front();
        next.pop_front();
        for (int dx = -1; dx <= 1; ++dx) {
          for (int dy = -1; dy <= 1; ++dy) {
            const int nx = cell.x + dx;
            const int ny = cell.y + dy;
            if (nx < 0 || ny < 0 || nx >= map.columns() || ny >= map.rows() || !seen.emplace(nx, ny).second)
              continue;
            const Gid mark = map.at("Info", nx, ny);
            if (mark <= start || mark > start + fall) continue;
            if (mark - start == end || mark - start == fall) stops = true;
            next.push_back({nx, ny});
          }
        }
      }
      if (stops) found.push_back({x, y});
    }
  }
  return found;
}

/// A map drawn in rows of text: 'N' a lift that waits, 'M' one that does not, ':' its path, '7' an end and
/// '8' an end with a fall.
bake::DropMap drawn(const std::vector<std::string>& rows) {
  return drawnMap({2, false}, rows, [](std::string_view layer, char cell) -> Gid {
    if (layer == "Items") return cell == 'N' ? gid::waitForHero : 0;
    if (layer != "Info") return 0;
    switch (cell) {
      case 'N':
      case 'M': return mark::pathPlatformA;
      case ':': return mark::pathPlatformA + 1;
      case '7': return mark::pathPlatformA + end;
      case '8': return mark::pathPlatformA + fall;
      default: return 0;
    }
  });
}

TEST(LiftsRule, FindsALiftThatWaitsAndStopsAtItsEnd) {
  struct Case {
    std::vector<std::string> rows;
    size_t found;
  };
  const Case cases[] = {
      {{"..........", "N::::::7..", ".........."}, 1},  // across, and stays
      {{"......8...", ".....:....", "N::::....."}, 1},  // up a hill, and falls
      {{"..........", "N::::::::.", ".........."}, 0},  // to and fro
      {{"..........", "M::::::7..", ".........."}, 0},  // goes by itself: nothing to wait for
      {{"N::::.....", "......::7.", ".........."}, 0},  // another path: its end is not this lift's
  };
  for (const Case& each : cases) {
    EXPECT_EQ(strandingLifts(drawn(each.rows)).size(), each.found) << testing::PrintToString(each.rows);
  }
}

class Lifts : public GameTest {};

TEST_F(Lifts, OutsideDuskvaleNoLiftThatWaitsStopsForGood) {
  launchBlank();
  const auto faults = [](const ShippedMap& shipped, const bake::DropMap& map) {
    std::vector<std::string> found;
    if (shipped.edition == "duskvale") return found;
    for (const Cell& lift : strandingLifts(map))
      found.push_back(fmt::format("column {}, row {}", lift.x, lift.y));
    return found;
  };
  EXPECT_THAT(faultsOnEveryMap([this](const auto& body) { act(body); }, faults), testing::IsEmpty());
}

}  // namespace
}  // namespace tib
