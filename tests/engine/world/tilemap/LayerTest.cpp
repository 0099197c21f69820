/*
 * Builds tile layers from small maps and compares three views of them: the GIDs they report, the
 * quads in their atlas and the pixels on the screen. Edits reach a layer through setTileGID() and
 * removeTileAt() or through the sprite that tileAt() hands out, and the three views must still
 * agree afterwards.
 */
#include <cmath>

#include "engine/render/textures/CCTextureAtlas.h"
#include "platform/base/Random.h"
#include "tests/engine/world/tilemap/TileMapTest.h"

namespace tib {
namespace {

using testing::ElementsAre;

class TileLayer : public TileMapTest {
protected:
  static CCTMXLayer& shown(size_t width, const Cells& cells, std::string_view name = "A") {
    return *add(mapOf(layerXml(name, width, cells)))->layerNamed(name);
  }
};

TEST_F(TileLayer, PlacesCellsByOrientationAndScale) {
  // With 10 by 18 tiles of 27 points, orthogonal cell (2, 0) lies at 2 * 27 = 54 and (18 - 0 - 1)
  // * 27 = 459, as rows count from the top but points from the bottom. An odd hexagonal column
  // hangs half a tile lower, hence -13.5 in the last row. At scale 2 every value halves.
  const struct {
    const char* orientation;
    Point cell, position, layerPosition;
  } cases[] = {{"orthogonal", {2, 0}, {54, 459}, {27, -54}},
               {"isometric", {2, 1}, {135, 418.5}, {-13.5, -40.5}},
               {"hexagonal", {3, 17}, {60.75, -13.5}, {0, 0}}};
  for (const double scale : {1, 2}) {
    if (scale == 2) restart({.device = "phone"});
    for (const auto& c : cases) {
      const CCTMXLayer& layer =
          *mapOf(layerXml("A", 10, Cells(180, 1), "x='1' y='2'"), c.orientation)->layerNamed("A");
      EXPECT_EQ(layer.positionAt(c.cell), c.position / scale) << c.orientation;
      EXPECT_EQ(layer.position(), c.layerPosition / scale) << c.orientation;
      EXPECT_EQ(layer.contentSize(), Size(270, 486) / scale);
    }
  }
}

TEST_F(TileLayer, DrawsAllEightFlipsAsAnEditorDoes) {
  Cells cells;
  // The three flip flags are the top bits of a GID, so shifting 0 to 7 by 29 gives each
  // combination.
  for (uint32_t flags = 0; flags < 8; ++flags) cells.push_back(5 | flags << 29);
  shown(8, cells);
  runFrames();
  for (int cell = 0; cell < 8; ++cell) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      const int x = quarter % 2, y = quarter / 2;
      // Goes back from the screen to the tile image, so the diagonal swap comes last. With
      // horizontal and diagonal flags, the top left quarter goes from (0, 0) to (1, 0) and then to
      // (0, 1), which is colors[2].
      int sourceX = cells[cell] & kCCTMXTileHorizontalFlag ? 1 - x : x;
      int sourceY = cells[cell] & kCCTMXTileVerticalFlag ? 1 - y : y;
      if (cells[cell] & kCCTMXTileDiagonalFlag) std::swap(sourceX, sourceY);
      const ccColor4B expected = colors[sourceX + 2 * sourceY];
      EXPECT_THAT(pixelAt(Point(cell * tileSide + 6 + 14 * x, 20 - 14 * y)),
                  IsColor(expected.r, expected.g, expected.b))
          << "flags " << cell << ", quarter " << quarter;
    }
  }
}

TEST_F(TileLayer, ATileSpriteKeepsItsQuadWhileOthersComeAndGo) {
  CCTMXLayer& layer = shown(3, {1, 0, 2, 0, 0, 3});
  CCSprite* sprite = layer.tileAt({2, 0});
  // The new tile comes before the sprite's cell and moves its quad up by one, and the removal
  // moves it down again. The sprite has to follow both.
  layer.setTileGID(4, {1, 0});
  layer.removeTileAt({0, 0});
  EXPECT_THAT(layer.atlasIndexArray(), ElementsAre(1, 2, 5));
  EXPECT_EQ(layer.tileAt({2, 0}), sprite);
  sprite->setPosition({0, 0});
  // The sprite now lies over cell 3, the lower left one. Its z order must not disturb the order of
  // the quads, which follows the cells.
  sprite->setZOrder(-5);
  EXPECT_THAT(cellsOnScreen(layer), ElementsAre(0, 4, 0, 2, 0, 3));
}

TEST_F(TileLayer, ThePictureFollowsAnyRunOfEdits) {
  Cells expected(12, 0);
  // A layer without any tile gets no tileset, so the map starts with one.
  expected[5] = 1;
  CCTMXLayer& layer = shown(4, expected);
  Random random(1);
  for (int step = 1; step <= 400; ++step) {
    const int index = random.below(12);
    const Point cell(index % 4, index / 4);
    const int edit = random.below(4);
    if (edit < 2) {
      expected[index] = random.below(5);
      layer.setTileGID(expected[index], cell);
    } else if (CCSprite* sprite = layer.tileAt(cell); sprite && edit == 2) {
      expected[index] = 0;
      sprite->removeFromParent();
    }
    ASSERT_EQ(layer.tiles(), expected) << step;
    if (step % 10 == 0) {
      ASSERT_EQ(cellsOnScreen(layer), expected) << step;
    }
  }
}

TEST_F(TileLayer, FlagsAreReadApartAndClearedByAPlainWrite) {
  CCTMXLayer& layer = shown(1, {5 | kCCTMXTileHorizontalFlag});
  uint32_t flags = 0;
  EXPECT_EQ(layer.tileGIDAt({0, 0}, &flags), 5u);
  EXPECT_EQ(layer.tileGIDAt({-1, 0}, &flags), 0u);
  // A read outside the layer leaves the caller's flags as they were.
  EXPECT_EQ(flags, kCCTMXTileHorizontalFlag);
  layer.setTileGID(5, {0, 0});
  EXPECT_THAT(layer.tiles(), ElementsAre(5));
}

TEST_F(TileLayer, NothingOutsideTheCellsIsTouched) {
  const Cells cells = {1, 2, 3, 4, 1, 2};
  CCTMXLayer& layer = shown(3, cells);
  // 0.6 + 0.5 * 3 = 2.1 gives cell 2. Truncating each coordinate first would give cell 0.
  EXPECT_EQ(layer.tileGIDAt({0.6, 0.5}), 3u) << "the index is truncated as a whole";
  const auto expectOutside = [&](Point cell) {
    EXPECT_EQ(layer.tileGIDAt(cell), 0u);
    EXPECT_EQ(layer.tileAt(cell), nullptr);
    layer.setTileGID(3, cell);
    layer.removeTileAt(cell);
  };
  // Some of these would still make a valid index, such as (3, 0), which would be cell 3 in the
  // next row, so the coordinates themselves have to be checked.
  for (const Point cell : {Point(3, 0), Point(-0.5, 1), Point(2, 1.9), Point(NAN, 0), Point(0, 1e300)}) {
    expectOutside(cell);
  }
  CCSprite* stranger = CCSprite::node();
  layer.addChild(stranger);
  layer.removeChild(stranger);
  // After this no cell can be read or changed, but the tiles are still drawn.
  layer.releaseMap();
  expectOutside({0, 0});
  EXPECT_EQ(cellsOnScreen(layer), cells);
}

TEST_F(TileLayer, CellsBeyondTheAtlasLimitStillReadAndWrite) {
  CCTMXLayer& layer = shown(1000, Cells(18000, 1));
  const Point last(999, 17);
  EXPECT_EQ(layer.textureAtlas()->totalQuads(), CCTextureAtlas::maxQuads);
  // One message covers all the cells that found no room.
  EXPECT_EQ(takeLog().size(), 1u);
  layer.setTileGID(2, last);
  EXPECT_EQ(layer.tileGIDAt(last), 2u);
  EXPECT_EQ(layer.tileAt(last), nullptr);
  layer.removeTileAt(last);
  EXPECT_EQ(layer.tileGIDAt(last), 0u);
  EXPECT_EQ(layer.textureAtlas()->totalQuads(), CCTextureAtlas::maxQuads);
}

TEST_F(TileLayer, TheSiblingEditionShadesFourLayers) {
  const struct {
    bool duskvale;
    const char* layer;
    uint32_t gid;
    int grey;
  } cases[] = {{true, "Waterbridge", 169, 255}, {true, "Waterbridge", 201, 140}, {true, "BackCol1", 169, 220},
               {true, "BackCol2", 201, 255},    {true, "BackCol2", 9, 185},      {true, "BackCol3", 9, 150},
               {true, "Items", 9, 255},         {false, "BackCol3", 9, 255}};
  // The sampled pixel lies in the second cell. Two of the layers are shaded by GID as well as by
  // name, and 255 means no shading.
  for (const auto& [duskvale, layer, gid, grey] : cases) {
    game.duskvale = duskvale;
    shown(2, {10, gid}, layer);
    runFrames();
    EXPECT_THAT(pixelAt({40, 13}), IsColor(grey, grey, grey)) << layer << ' ' << gid;
  }
}

TEST_F(TileLayer, AutomaticDepthComesWithTheAlphaTest) {
  // An alpha of 128 is about 0.502, so it passes a threshold of 0.4 and is dropped at 0.6.
  for (const auto& [threshold, seen] : {std::pair(0.4, 128), std::pair(0.6, 0)}) {
    scene()->removeAllChildren();
    writeResource("tiles.png", solidImage(64, 64, {255, 0, 0, 128}));
    CCTMXMapInfo* map = CCTMXMapInfo::formatWithXML(mapXml(layerXml("A", 1, {1, 1, 1})), "");
    map->layers[0]->properties = ValueMap{{"cc_vertexz", "automatic"}, {"cc_alpha_func", threshold}};
    CCTMXLayer* layer = add(CCTMXLayer::layerWithTilesetInfo(map->tilesets[0], map->layers[0], map));
    layer->setupTiles();
    runFrames();
    // Automatic depth runs from the bottom: row 1 of 3 gets -(3 - 1).
    EXPECT_EQ(layer->tileAt({0, 1})->vertexZ(), -2);
    EXPECT_THAT(pixelAt({13, 13}), IsColor(seen, 0, 0));
  }
}

}  // namespace
}  // namespace tib
