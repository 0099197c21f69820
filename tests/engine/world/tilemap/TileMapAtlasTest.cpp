/*
 * Loads a tiny TGA map in which the red value of a pixel picks a tile, and checks the quads, the
 * edits and the refused files.
 */
#include "engine/render/textures/CCTextureAtlas.h"
#include "engine/world/tilemap/CCTileMapAtlas.h"
#include "platform/base/Exception.h"
#include "platform/media/Image.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

class TileMapAtlas : public EngineTest {
protected:
  TileMapAtlas() : EngineTest({.device = "phone-small"}) {}

  /// Of 2 by 2 cells; the pixels are blue, green, red from the bottom row up.
  CCTileMapAtlas* load(uint8_t depth, const Bytes& pixels) {
    // The header of an uncompressed TGA image of 2 by 2 pixels.
    Bytes file = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, depth, 0};
    file.insert(file.end(), pixels.begin(), pixels.end());
    writeResource("map.tga", file);
    writeResource("tiles.png", solidImage(64, 64, {0, 255, 0, 255}));
    return CCTileMapAtlas::tileMapAtlasWithTileFile("tiles.png", "map.tga", 16, 16);
  }
};

TEST_F(TileMapAtlas, DrawsAQuadForEachRedPixelAndChangesOnlyThose) {
  CCTileMapAtlas* map = add(load(24, {9, 8, 1, 0, 0, 0, 0, 0, 3, 0, 0, 2}));
  EXPECT_EQ(map->contentSize(), Size(32, 32));
  EXPECT_EQ(map->tileAt({0, 0}), (ccColor3B{1, 8, 9}));

  // Only the first of these changes anything: (1, 0) has no red and therefore no quad, and the
  // last two lie outside the map, though their flat indices 2 and 1 would fit.
  for (const Point cell : {Point(0, 1), Point(1, 0), Point(2, 0), Point(-1, 1)})
    map->setTile({5, 0, 0}, cell);
  const CCTextureAtlas& atlas = *map->textureAtlas();
  ASSERT_EQ(atlas.totalQuads(), 3u);
  EXPECT_EQ(atlas.quadAt(0).tl.texCoords, (ccTex2F{33 / 128.f, 1 / 128.f}));
  // Tile 5 of 4 per row is column 1, row 1. Its edge moves in by half a texel: 16.5 / 64 = 33 /
  // 128.
  EXPECT_EQ(atlas.quadAt(1).tl.texCoords, (ccTex2F{33 / 128.f, 33 / 128.f}));

  map->releaseMap();
  map->setTile({5, 0, 0}, {0, 0});
  runFrames();
  EXPECT_THAT(pixelAt({24, 24}), IsColor(0, 255, 0));
  EXPECT_THAT(pixelAt({24, 8}), IsColor(0, 0, 0));
}

TEST_F(TileMapAtlas, RefusesAShortImageAndOtherDepths) {
  // Four pixels of 3 bytes need 12, so 11 are too few. The 32-bit image is complete and refused
  // for its depth.
  EXPECT_THROW(load(24, Bytes(11, 1)), Exception);
  EXPECT_THROW(load(32, Bytes(16, 1)), Exception);
}

}  // namespace
}  // namespace tib
