#pragma once

#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "engine/world/tilemap/TileMapHost.h"
#include "tests/support/EngineTest.h"

namespace tib {

using Cells = std::vector<uint32_t>;

/// Builds maps from text, at one pixel to the point, for a game whose answers a test can set.
class TileMapTest : public EngineTest {
protected:
  struct Game : TileMapHost {
    bool inGame() const override { return joining; }
    bool mergeTileMaps() const override { return joining; }
    bool duskvaleEnabled() const override { return duskvale; }
    int getMapSizeTiles() const override { return joinedCells; }
    void setMapSizeTiles(int cells) override { joinedCells = cells; }

    bool joining = false;
    bool duskvale = false;
    int joinedCells = 0;
  };

  /// The colours of GIDs 1 to 4. GID 5 has them in its quarters, in reading order; all others are white.
  static constexpr ccColor4B colors[] = {
      {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
  static constexpr int tileSide = 27;

  TileMapTest() : EngineTest({.device = "phone-small"}) {}
  void SetUp() override;
  void TearDown() override;

  /// `compression` is "zlib", "gzip" or empty.
  static std::string dataXml(const Cells& cells, std::string_view compression = "zlib");
  static std::string layerXml(std::string_view name, size_t width, const Cells& cells,
                              std::string_view attributes = {});
  /// Around `elements`, with the tileset described above.
  static std::string mapXml(std::string_view elements, std::string_view orientation = "orthogonal");
  static CCTMXTiledMap* mapOf(std::string_view elements, std::string_view orientation = "orthogonal") {
    return CCTMXTiledMap::tiledMapWithXML(mapXml(elements, orientation), "");
  }

  /// Draws a frame and reads the GIDs back from the colours in the middle of the cells; black is 0.
  Cells cellsOnScreen(const CCTMXLayer& layer);

  Game game;
};

}  // namespace tib
