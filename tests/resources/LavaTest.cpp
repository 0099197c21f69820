// Lava burns only in its body, under its surface: a surface that lies on the ground, with no body under it,
// shows a pool that the hero wades through and that a walker crosses.

#include <filesystem>

#include "engine/world/tilemap/CCTMXMapInfo.h"
#include "game/level/state/Gids.h"
#include "tests/resources/DrawnMaps.h"
#include "tests/resources/LevelMaps.h"
#include "tests/support/GameTest.h"
#include "tools/bake/levels/Drops.h"

namespace tib {
namespace {

namespace fs = std::filesystem;

/// The columns in which a lava surface lies open over something solid, with no body between.
std::vector<int> shallowLava(const bake::DropMap& map) {
  std::vector<int> columns;
  for (int x = 0; x < map.columns(); ++x) {
    for (int y = 0; y + 1 < map.rows(); ++y) {
      const bool isOpenSurface =
          map.at("Waterbridge", x, y) == bridge::lavaSurface && map.at("Items", x, y) == 0;
      if (isOpenSurface && map.at("Items", x, y + 1) != 0 &&
          map.at("Waterbridge", x, y + 1) != bridge::deadly) {
        columns.push_back(x);
        break;
      }
    }
  }
  return columns;
}

/// A map drawn in rows of text: '#' ground, '%' a lava surface, 'x' its body, '>' a lava surface in a bank.
bake::DropMap drawn(const std::vector<std::string>& rows) {
  return drawnMap({2, false}, rows, [](std::string_view layer, char cell) -> Gid {
    if (layer == "Items") return cell == '#' || cell == '>' ? gid::plainTop : 0;
    if (layer != "Waterbridge") return 0;
    return cell == '%' || cell == '>' ? bridge::lavaSurface : cell == 'x' ? bridge::deadly : 0;
  });
}

TEST(LavaRule, FindsASurfaceOnTheGroundAndNoPoolWithItsBody) {
  const std::vector<std::string> shallow = {
      "..........",
      "#>%%%>####",
      "##########",
  };
  EXPECT_THAT(shallowLava(drawn(shallow)), testing::ElementsAre(2, 3, 4));
  const std::vector<std::string> deep = {
      "..........",
      "#>%%%>####",
      "##xxx#####",
      "##########",
  };
  EXPECT_THAT(shallowLava(drawn(deep)), testing::IsEmpty());
  const std::vector<std::string> bottomless = {
      "..........",
      "#>%%%>####",
      "##...#####",
  };
  EXPECT_THAT(shallowLava(drawn(bottomless)), testing::IsEmpty()) << "he falls through it";
}

class Lava : public GameTest {};

TEST_F(Lava, NoMapHasALavaSurfaceOnTheGroundWithoutItsBody) {
  launchBlank();
  const auto faults = [](const ShippedMap&, const bake::DropMap& map) {
    std::vector<std::string> found;
    for (const int column : shallowLava(map)) found.push_back(fmt::format("column {}", column));
    return found;
  };
  EXPECT_THAT(faultsOnEveryMap([this](const auto& body) { act(body); }, faults), testing::IsEmpty());
}

}  // namespace
}  // namespace tib
