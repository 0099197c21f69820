/*
 * Loads maps one after another while the game is joining and checks that each layer continues to
 * the right of what was stored for it before. game.joinedCells tells how many cells earlier parts
 * had, and the save store holds each layer's cells under its joinedLayerKey().
 */
#include "platform/storage/SaveStore.h"
#include "tests/engine/world/tilemap/TileMapTest.h"

namespace tib {
namespace {

constexpr size_t rows = 18;

/// The columns from `first` on of a level in which every cell has a flipped GID of its own.
Cells columns(size_t first, size_t count) {
  Cells cells;
  for (size_t i = 0; i < count * rows; ++i) {
    // The GID depends on the row and on the column in the whole level, not on the part: row 1 of
    // column 11 gives 1 + 1 + 18 * 11 = 200. So joined parts can be compared with one wide call.
    cells.push_back(kCCTMXTileHorizontalFlag | (1 + i / count + rows * (first + i % count)));
  }
  return cells;
}

class LayerJoining : public TileMapTest {
protected:
  LayerJoining() { game.joining = true; }
  ~LayerJoining() override { save.close(); }

  static CCTMXTiledMap& loadPart(size_t first, size_t count, std::initializer_list<const char*> names) {
    std::string layers;
    for (const char* name : names) layers += layerXml(name, count, columns(first, count));
    return *mapOf(layers);
  }

  SaveStore& save = SaveStore::standard();
};

TEST_F(LayerJoining, PartsLieSideBySideWhereverInfoComes) {
  save.set("Items", 7);
  loadPart(0, 10, {"Items", "Info", "Bonus"});
  // 10 columns of 18 cells, counted once although three layers were joined.
  EXPECT_EQ(game.joinedCells, 180);
  const CCTMXTiledMap& map = loadPart(10, 12, {"Items", "Info", "Bonus"});
  EXPECT_EQ(game.joinedCells, 396);
  EXPECT_EQ(map.contentSize(), Size(22 * 27, 18 * 27));
  for (const char* name : {"Items", "Info", "Bonus"}) {
    EXPECT_EQ(map.layerNamed(name)->tiles(), columns(0, 22)) << name;
    EXPECT_EQ(map.layerNamed(name)->atlasIndexArray().size(), 396u);
  }
  const Value& stored = save.value(joinedLayerKey("Items"));
  // The name comes first, then the 396 cells. The flipped GID 1 is stored as a signed number,
  // hence INT32_MIN + 1.
  EXPECT_EQ(stored.asArray().size(), 397u);
  EXPECT_EQ(stored.at(0).asText(), "Items");
  EXPECT_EQ(stored.at(1).asInteger(), INT32_MIN + 1);
  EXPECT_EQ(save.integerForKey("Items"), 7);
}

TEST_F(LayerJoining, ALayerIsEmptyInThePartsThatLackedIt) {
  loadPart(0, 2, {"Info"});
  loadPart(2, 3, {"Bonus", "Info"});
  loadPart(5, 1, {"Info"});
  Cells expected = columns(0, 8);
  for (size_t row = 0; row < rows; ++row) {
    // The first part covers columns 0 and 1 and the third column 5, and neither has a Bonus layer.
    for (const size_t column : {0, 1, 5}) expected[row * 8 + column] = 0;
  }
  EXPECT_EQ(loadPart(6, 2, {"Bonus", "Info"}).layerNamed("Bonus")->tiles(), expected);
}

TEST_F(LayerJoining, AShortStoredArrayAndAVeryLongRunAreSafe) {
  game.joinedCells = 3000 * rows;
  // Only two cells are stored where 54000 are counted. The others must read as empty, which leaves
  // 2 + 18 tiles.
  save.set(joinedLayerKey("Info"), ValueArray{"Info", 4, 5});
  const CCTMXLayer& layer = *loadPart(0, 1, {"Info"}).layerNamed("Info");
  EXPECT_EQ(layer.layerSize(), Size(3001, 18));
  EXPECT_EQ(layer.tileGIDAt({1, 0}), 5u);
  EXPECT_EQ(layer.atlasIndexArray().size(), 2 + rows);
}

TEST_F(LayerJoining, NothingIsJoinedAtAnotherHeightOrOutsideAChallenge) {
  // Stands for two columns of 18, which a map of height 1 cannot continue.
  game.joinedCells = 36;
  EXPECT_EQ(mapOf(layerXml("Info", 2, {1, 1}))->layerNamed("Info")->layerSize(), Size(2, 1));
  game.joining = false;
  EXPECT_EQ(loadPart(0, 3, {"Info"}).layerNamed("Info")->layerSize(), Size(3, 18));
  EXPECT_EQ(game.joinedCells, 36);
  EXPECT_FALSE(save.has(joinedLayerKey("Info")));
}

}  // namespace
}  // namespace tib
