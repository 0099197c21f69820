// No shipped map has a pocket that the hero can jump up into through a ledge and never leave: a ledge carries
// him from above, so once he stands on it, the only ways on are those that the walls around him leave open.

#include <deque>
#include <filesystem>

#include "engine/world/tilemap/CCTMXMapInfo.h"
#include "game/level/state/Gids.h"
#include "game/level/state/SolidTiles.h"
#include "tests/resources/DrawnMaps.h"
#include "tests/resources/LevelMaps.h"
#include "tests/support/GameTest.h"
#include "tools/bake/levels/Drops.h"

namespace tib {
namespace {

namespace fs = std::filesystem;

struct Pocket {
  int first = 0;
  int last = 0;
  int top = 0;
  int bottom = 0;
};

/// The pockets of a map, from the left. Jumps are taken to reach any height and to steer anywhere, so that
/// only terrain hems him in: from a cell that nothing solid fills he may go left, right, up and down, but not
/// down into a ledge. A cell is open if he can go on from it to the map's right edge, top or bottom; a pocket
/// is a run of cells that are not open, into which he goes from an open one.
std::vector<Pocket> pocketsOf(const bake::DropMap& map) {
  const int columns = map.columns();
  const int rows = map.rows();
  const bool lateLedges = !map.edition().is(1);
  const auto index = [&](int x, int y) { return static_cast<size_t>(y * columns + x); };
  std::vector<char> free(index(0, rows)), ledge(index(0, rows));
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      free[index(x, y)] = !map.stops(x, y);
      ledge[index(x, y)] = solid::isLedge(lateLedges, map.at("Items", x, y));
    }
  }
  // Whether he may go from a free cell one step on: down into a ledge he may not.
  const auto mayGo = [&](int x, int y, int dx, int dy) {
    const int tx = x + dx;
    const int ty = y + dy;
    return tx >= 0 && ty >= 0 && tx < columns && ty < rows && free[index(tx, ty)] &&
           !(dy == 1 && ledge[index(tx, ty)]);
  };
  constexpr std::pair<int, int> steps[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  std::vector<char> open(free.size());
  std::deque<std::pair<int, int>> next;
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      if (free[index(x, y)] && (x == columns - 1 || y == 0 || y == rows - 1)) {
        open[index(x, y)] = true;
        next.emplace_back(x, y);
      }
    }
  }
  // Back from the edges: a cell is open if one step from it leads to an open one.
  while (!next.empty()) {
    const auto [x, y] = next.front();
    next.pop_front();
    for (const auto& [dx, dy] : steps) {
      const int fx = x - dx;
      const int fy = y - dy;
      if (fx < 0 || fy < 0 || fx >= columns || fy >= rows || !free[index(fx, fy)] || open[index(fx, fy)])
        continue;
      if (!mayGo(fx, fy, dx, dy)) continue;
      open[index(fx, fy)] = true;
      next.emplace_back(fx, fy);
    }
  }
  std::vector<Pocket> pockets;
  std::vector<char> seen(free.size());
  for (int x = 0; x < columns; ++x) {
    for (int y = 0; y < rows; ++y) {
      if (!free[index(x, y)] || !open[index(x, y)]) continue;
      for (const auto& [dx, dy] : steps) {
        if (!mayGo(x, y, dx, dy) || open[index(x + dx, y + dy)] || seen[index(x + dx, y + dy)]) continue;
        Pocket pocket{x + dx, x + dx, y + dy, y + dy};
        std::deque<std::pair<int, int>> inside{{x + dx, y + dy}};
        seen[index(x + dx, y + dy)] = true;
        while (!inside.empty()) {
          const auto [px, py] = inside.front();
          inside.pop_front();
          pocket = {std::min(pocket.first, px), std::max(pocket.last, px), std::min(pocket.top, py),
                    std::max(pocket.bottom, py)};
          for (const auto& [sx, sy] : steps) {
            if (!mayGo(px, py, sx, sy) || open[index(px + sx, py + sy)] || seen[index(px + sx, py + sy)])
              continue;
            seen[index(px + sx, py + sy)] = true;
            inside.emplace_back(px + sx, py + sy);
          }
        }
        pockets.push_back(pocket);
      }
    }
  }
  return pockets;
}

/// A map drawn in rows of text: '#' solid, '-' a ledge.
bake::DropMap drawn(const std::vector<std::string>& rows) {
  return drawnMap({2, false}, rows, [](std::string_view layer, char cell) -> Gid {
    if (layer != "Items") return 0;
    return cell == '#' ? gid::plainTop : cell == '-' ? gid::ledge : 0;
  });
}

TEST(PocketsRule, FindsALoftEnteredThroughItsLedgeAndNoOpenOne) {
  const std::vector<std::string> closed = {
      "##################", "....###....###....", "....###....###....", "....####--####....",
      "..................", "..................", "##################",
  };
  const std::vector<Pocket> found = pocketsOf(drawn(closed));
  ASSERT_EQ(found.size(), 1U);
  EXPECT_EQ(found.front().first, 7);
  EXPECT_EQ(found.front().last, 10);
  EXPECT_EQ(found.front().top, 1);
  EXPECT_EQ(found.front().bottom, 2);

  std::vector<std::string> open = closed;
  open[1].replace(11, 3, "...");  // a way out at the side
  open[2].replace(11, 3, "...");
  EXPECT_THAT(pocketsOf(drawn(open)), testing::IsEmpty());
  std::vector<std::string> walled = closed;
  walled[3][8] = walled[3][9] = '#';  // no ledge: nothing enters it
  EXPECT_THAT(pocketsOf(drawn(walled)), testing::IsEmpty());
}

class Pockets : public GameTest {};

TEST_F(Pockets, NoMapHasAPocketEnteredOnlyUpThroughALedge) {
  launchBlank();
  const auto faults = [](const ShippedMap&, const bake::DropMap& map) {
    std::vector<std::string> found;
    for (const Pocket& pocket : pocketsOf(map)) {
      found.push_back(fmt::format("columns {} to {}, rows {} to {}", pocket.first, pocket.last, pocket.top,
                                  pocket.bottom));
    }
    return found;
  };
  EXPECT_THAT(faultsOnEveryMap([this](const auto& body) { act(body); }, faults), testing::IsEmpty());
}

}  // namespace
}  // namespace tib
