/*
 * Feeds the world map planner one faulty island at a time and checks the message of the
 * SourceError it ends in. The tile set and the looks are written once and shared by the cases,
 * while the chart is overwritten for each.
 */
#include "tests/tools/bake/Workshop.h"
#include "tools/bake/worldmap/WorldMapJobs.h"

namespace tib::bake {
namespace {
using testing::HasSubstr;

using WorldMapTest = Workshop;

TEST_F(WorldMapTest, AFaultyChartIsReported) {
  write("art/map/tiles.toml", R"(picture = [{ stamp = "level", gid = 1, layer = "Levels" }])");
  write("worldmap/looks.toml", "[meadow]");
  const std::pair<std::string, std::string> cases[] = {
      {"look = 'moon'", "a.toml:1: unknown look 'moon'"},
      {"look = 'meadow'\nlevels = [[96, 3]]", "a.toml:3: expected a [column, row] on the map"},
      {"look = 'meadow'\nlandmarks = [{ stamp = 'hut', at = [1, 1] }]",
       "a.toml:3: the tile set has no such stamp"},
      {"look = 'meadow'\nlevels = [[5, 5], [5, 5]]", "two things stand on [5, 5]"},
      {"look = 'meadow'\nlevels = [[1, 0], [0, 1], [0, 0], [9, 9]]", "no path leads to"},
  };
  for (const auto& [island, message] : cases) {
    write("worldmap/charts/a.toml", "[[island]]\n" + island);
    // Planning and running are wrapped together, so the error may come from either.
    const auto bake = [this] {
      Plan plan{options.sources, {}, {}};
      planWorldMaps(plan);
      plan.jobs.at(0).run();
    };
    EXPECT_THAT(bake, testing::ThrowsMessage<SourceError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace tib::bake
