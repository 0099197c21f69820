// Holds the baked level maps against the tile sets that draw them.

#include <filesystem>
#include <set>

#include "engine/world/tilemap/CCTMXMapInfo.h"
#include "engine/world/tilemap/TileGID.h"
#include "game/level/build/Steps.h"
#include "tests/resources/LevelMaps.h"
#include "tests/support/GameTest.h"
#include "tools/bake/Toml.h"

namespace tib {
namespace {

namespace fs = std::filesystem;

/// The gids that the tile sets draw as a labelled mark of the hidden layer.
std::set<Gid> gidsWithMarkPictures() {
  std::set<Gid> gids;
  const toml::table tiles = bake::readToml(TIB_SOURCE_DIR "/resources/art/scenery/tiles.toml");
  for (const toml::node& group : *tiles["picture"].as_array()) {
    if (group.at_path("draw").value_or(std::string()) != "markerTile") continue;
    for (const toml::node& colour : *group.at_path("picture").as_array()) {
      for (const toml::node& mark : *colour.at_path("each.mark").as_array())
        gids.insert(mark.at_path("gid").value_or(Gid{0}));
    }
  }
  return gids;
}

/// Which gid the game draws from a cell of a layer, if any: "Info" is hidden, and the "Bonus" layer gives
/// the terrain its cells.
Gid drawnGid(std::string_view layer, uint32_t cell) {
  const Gid gid = cell & kCCTMXGIDMask;
  if (layer == "Info") return 0;
  if (layer == "Bonus") return isBonusTerrain(gid) ? gid : 0;
  return gid;
}

class Maps : public GameTest {};

TEST_F(Maps, NoDrawnLayerShowsTheMarkOfAHiddenOne) {
  const std::set<Gid> marks = gidsWithMarkPictures();
  ASSERT_TRUE(marks.contains(mark::start) && marks.contains(mark::beetle));
  launchBlank();
  size_t count = 0;
  for (const std::string_view edition : everyEdition) {
    for (const fs::path& file : levelMaps(edition)) {
      act([&] {
        const CCTMXMapInfo* map = CCTMXMapInfo::formatWithXML(contentsOf(file), file.parent_path().string());
        ASSERT_TRUE(map) << file;
        ++count;
        for (const Ref<CCTMXLayerInfo>& layer : map->layers) {
          std::set<Gid> shown;
          for (const uint32_t cell : layer->tiles) {
            if (marks.contains(drawnGid(layer->name, cell))) shown.insert(cell & kCCTMXGIDMask);
          }
          EXPECT_THAT(shown, testing::IsEmpty())
              << file.filename() << " in edition " << edition << ", layer " << layer->name;
        }
      });
    }
  }
  // The campaigns of four editions, their daily parts and their bonus levels.
  EXPECT_GT(count, 900U);
}

}  // namespace
}  // namespace tib
