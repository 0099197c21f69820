/*
 * Feeds small TMX documents to the map reader, some of them broken on purpose, and checks both the
 * parsed map info and the node tree built from it. Bad input is expected to cost as little as
 * possible: a layer loses its cells, or a map the rest of its elements, while what was read before
 * stays usable and a message may go to the log.
 */
#include "tests/engine/world/tilemap/TileMapTest.h"

namespace tib {
namespace {

using testing::ElementsAre;

class TileMapReader : public TileMapTest {
protected:
  static CCTMXMapInfo& read(std::string_view elements) {
    return *CCTMXMapInfo::formatWithXML(mapXml(elements), "");
  }
  static std::string twoCells(const std::string& data) {
    return "<layer width='2' height='1'>" + data + "</layer>";
  }
};

TEST_F(TileMapReader, EachLayerIsDecodedOnItsOwnAndMissingCellsAreEmpty) {
  // Broken entries stand between good ones, so data left over from one layer would show up in the
  // next. Too few cells are filled up with 0, and surplus ones are dropped.
  const std::pair<std::string, Cells> cases[] = {
      {dataXml({1, 0x80000002}, "gzip"), {1, 0x80000002}},
      {dataXml({3, 4}, ""), {3, 4}},
      {"<data encoding='base64' compression='zlib'>AAAAB</data>", {0, 0}},
      {dataXml({5, 6}, "zlib"), {5, 6}},
      {"<data encoding='csv'>1234567,1234567</data>", {0, 0}},
      {dataXml({7}), {7, 0}},
      {dataXml({8, 9, 10}), {8, 9}},
      {"", {0, 0}},
  };
  std::string layers;
  for (const auto& [data, cells] : cases) layers += twoCells(data);
  const CCTMXMapInfo& map = read(layers);
  ASSERT_EQ(map.layers.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(map.layers[i]->tiles, cases[i].second) << i;
  EXPECT_EQ(takeLog().size(), 3u);
}

TEST_F(TileMapReader, ALayerOfImpossibleSizeIsLeftOutWithItsData) {
  const std::string data = dataXml({9, 9}) + "</layer>";
  // The first data element stands outside any layer. The product of -2 and -1 is a valid 2, so
  // each side needs a check of its own. The rejected layers' cells must not overwrite the good
  // layer's 1 and 2.
  const CCTMXMapInfo& map =
      read(data.substr(0, data.find("</layer>")) + twoCells(dataXml({1, 2})) +
           "<layer width='-2' height='-1'>" + data + "<layer width='65536' height='99999999999'>" + data);
  ASSERT_EQ(map.layers.size(), 1u);
  EXPECT_THAT(map.layers[0]->tiles, ElementsAre(1, 2));
}

TEST_F(TileMapReader, ReadsLayerAttributesGroupsAndTiles) {
  const CCTMXMapInfo& map = read(
      "<tileset firstgid='10' tilewidth='32' tileheight='16'><tileoffset x='8' y='-8'/><tile "
      "id='4'/></tileset>"
      "<tileset><tileoffset x='8' y='8'/></tileset>"
      "<layer visible='false' opacity='0.5' x='1' y='2'/><layer visible='0'/>"
      "<objectgroup name='g' x='2' y='3'><object name='o'/></objectgroup>");
  // Index 0 is the tileset that mapXml() brings along. The anchor is the offset in tiles, 8 / 32
  // and -8 / 16. The next tileset has no tile size to divide by and gets zero.
  EXPECT_EQ(map.tilesets[1]->tileAnchorPoint(), Point(0.25, -0.5));
  EXPECT_EQ(map.tilesets[2]->tileAnchorPoint(), Point());
  EXPECT_EQ(map.tilesets[1]->rectForGID(10), Rect()) << "it has no image";
  // The tile's id counts from the tileset's first GID: 10 + 4.
  EXPECT_TRUE(map.tileProperties.contains(14));
  // Only '0' hides a layer in these cases; the word 'false' leaves it visible.
  EXPECT_TRUE(map.layers[0]->visible);
  // 0.5 * 255 = 127.5 is cut off, not rounded up.
  EXPECT_EQ(map.layers[0]->opacity, 127);
  EXPECT_EQ(map.layers[0]->offset, Point(1, 2));
  EXPECT_FALSE(map.layers[1]->visible);
  EXPECT_EQ(map.layers[1]->opacity, 255);
  EXPECT_EQ(map.objectGroups[0]->positionOffset, Point(54, 81));
  EXPECT_TRUE(map.objectGroups[0]->objectNamed("o").isNull());
}

TEST_F(TileMapReader, ExternalTilesetsComeFromTheMapsFolderAndCannotIncludeThemselves) {
  resources().write("maps/a.tsx",
                    "<tileset firstgid='1'><image source='a.png'/><tileset source='./a.tsx'/></tileset>");
  resources().write("maps/m.tmx",
                    "<map><image/><tile/><tileset firstgid='33' source='a.tsx'/>"
                    "<tileset firstgid='50' source='lost.tsx'/><tileset firstgid='70'/></map>");
  const CCTMXMapInfo& map = *CCTMXMapInfo::formatWithTMXFile("maps/m.tmx");
  ASSERT_EQ(map.tilesets.size(), 2u);
  // The GID given in the map wins over the 1 inside the tileset file. That file also names itself,
  // which must neither recurse nor add a tileset.
  EXPECT_EQ(map.tilesets[0]->firstGid, 33u);
  EXPECT_EQ(map.tilesets[0]->sourceImage, "maps/a.png");
  EXPECT_EQ(map.tilesets[1]->firstGid, 70u);
  EXPECT_THAT(takeLog(LogKind::missingResource), ElementsAre("maps/lost.tsx"));
}

TEST_F(TileMapReader, AMissingOrBrokenFileIsReportedAndGivesWhatWasRead) {
  const std::string whole = mapXml(layerXml("A", 1, {1}) + layerXml("B", 1, {2}));
  // Cuts the text inside the tag of layer B, so A is complete and B has not begun.
  resources().write("cut.tmx", whole.substr(0, whole.find("name='B'")));
  EXPECT_EQ(CCTMXTiledMap::tiledMapWithTMXFile("none.tmx")->childCount(), 0u);
  EXPECT_EQ(CCTMXTiledMap::tiledMapWithTMXFile("cut.tmx")->childCount(), 1u);
  EXPECT_THAT(takeLog(LogKind::missingResource), ElementsAre("none.tmx", "cut.tmx"));
}

TEST_F(TileMapReader, TheMapHasItsVisibleLayersEachWithTheTilesetOfItsLargestGID) {
  const CCTMXTiledMap& map = *mapOf(
      "<tileset firstgid='100' name='second'><image source='tiles.png'/></tileset>" +
      layerXml("A", 1, {99 | kCCTMXTileVerticalFlag, 1, 1}) + layerXml("B", 9, Cells(9, 1), "visible='0'") +
      layerXml("C", 2, {5, 100}) + layerXml("D", 1, {0}));
  EXPECT_EQ(map.layerNamed("B"), nullptr);
  // Tags count the visible layers, so C gets 1 although B stands before it.
  EXPECT_EQ(map.layerNamed("C"), map.getChildByTag(1));
  EXPECT_EQ(map.layerNamed("A")->tileset()->name, "tiles");
  EXPECT_EQ(map.layerNamed("C")->tileset()->name, "second");
  EXPECT_EQ(map.layerNamed("D")->tileset(), nullptr);
  // The largest width and height come from different layers, 2 tiles from C and 3 from A. The
  // hidden B with its 9 columns does not count.
  EXPECT_EQ(map.contentSize(), Size(54, 81));
}

TEST_F(TileMapReader, LookupsAnswerTheFirstMatchOrNothing) {
  const CCTMXTiledMap& map =
      *mapOf("<objectgroup name='g'/><objectgroup name='g'/><objectgroup name='h'/>" + layerXml("L", 1, {1}));
  ASSERT_EQ(map.objectGroups().size(), 3u);
  EXPECT_EQ(map.objectGroupNamed("g"), map.objectGroups()[0].get());
  EXPECT_EQ(map.objectGroupNamed("h"), map.objectGroups()[2].get());
  EXPECT_EQ(map.objectGroupNamed("G"), nullptr);

  CCTMXObjectGroup& group = *map.objectGroups()[1];
  // The search has to pass an object without a name and a null value before it reaches the first
  // of two doors.
  group.objects = {ValueMap{{"type", "door"}}, Value(), ValueMap{{"name", "door"}, {"x", "1"}},
                   ValueMap{{"name", "door"}, {"x", "2"}}};
  group.properties = ValueMap{{"colour", "red"}};
  EXPECT_EQ(group.objectNamed("door")["x"], Value("1"));
  EXPECT_TRUE(group.objectNamed("Door").isNull());
  EXPECT_EQ(group.propertyNamed("colour"), Value("red"));
  EXPECT_TRUE(group.propertyNamed("size").isNull());
  EXPECT_TRUE(map.propertyNamed("size").isNull());
}

}  // namespace
}  // namespace tib
