/*
 * Runs short scripts through Playtest against a small game made here, and checks what they print
 * or how they fail. PlaytestTest holds the options and a temporary resource folder, and play turns
 * a script into one string. BoardApplication opens the window and starts a scene with a
 * ButtonBoard, which leaves its traces in the save store, where print key finds them. The mapshot
 * tests write their own pictures and maps, then look at single pixels of what comes out. Options
 * must be set before play, which hands them to a new Playtest.
 */
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/menus/CCMenu.h"
#include "engine/render/menus/CCMenuItem.h"
#include "engine/render/sprites/CCSprite.h"
#include "game/shell/EngineSetup.h"
#include "platform/base/Exception.h"
#include "platform/host/GL.h"
#include "platform/host/Window.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveStore.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/Playtest.h"

namespace tib {

/// A green screen of buttons, which counts in the save store what is done to it.
class ButtonBoard : public CCLayerColor {
public:
  // The key faulty is read once, here, so a script must set it before launch to get the two
  // failing buttons.
  bool init() override {
    if (!initWithColor({0, 255, 0, 255})) return false;
    addButton({100, 100}, SELECTOR(ButtonBoard, pushCount));
    // addButton gives back the menu, so the parent is hidden and nothing is set on the item
    // itself. A search for live buttons has to look at ancestors too, or press pushHidden would
    // find this one.
    addButton({200, 100}, SELECTOR(ButtonBoard, pushHidden))->setVisible(false);
    if (SaveStore::standard().boolForKey("faulty")) {
      addButton({300, 100}, SELECTOR(ButtonBoard, pushMissingFile));
      addButton({400, 100}, SELECTOR(ButtonBoard, pushBadGL));
    }
    return true;
  }

  void pushCount() { SaveStore::standard().set("count", SaveStore::standard().integerForKey("count") + 1); }
  void pushHidden() {}
  void pushMissingFile() { CCSprite::spriteWithFile("absent.png"); }
  // Zero names no OpenGL capability, so this raises GL_INVALID_ENUM, 0x0500, which stays pending
  // until glGetError is asked.
  void pushBadGL() { glEnable(0); }

private:
  // Gives each button a menu of its own, so that one can be hidden alone. The item has no picture
  // to take a size from; 40 by 40 at {100, 100} takes in the tap at 110 110 and leaves out 50 50.
  CCMenu* addButton(Point position, Selector action) {
    CCMenuItem* item = CCMenuItem::itemWithTarget(this, action);
    item->setContentSize({40, 40});
    CCMenu* menu = CCMenu::menuWithItems({item});
    menu->setPosition(position);
    addChild(menu);
    return menu;
  }
};

namespace {

using testing::HasSubstr;

class BoardApplication : public ApplicationDelegate, public CCDirectorDelegate {
  bool applicationDidFinishLaunching() override {
    Window* window = Window::windowWithFrame(Device::current().screenBounds());
    window->setRootViewController(CCDirector::sharedDirector());
    window->makeKeyAndVisible();
    // The delegate is in place before setUpEngine, so a reshape during the set-up already reaches
    // directorDidReshapeProjection, which starts the scene.
    CCDirector::sharedDirector()->setDelegate(this);
    return setUpEngine(window->bounds(), true);
  }

  void directorDidReshapeProjection(CCDirector* director) override {
    CCScene* scene = CCScene::node();
    scene->addChild(create<ButtonBoard>());
    director->runWithScene(scene);
  }
};

class PlaytestTest : public testing::Test {
protected:
  PlaytestTest() {
    folder.write("files.txt");
    options.resourceFolder = folder.path();
    options.makeApplication = [](const LaunchOptions&) { return allocate<BoardApplication>(); };
  }

  /// What the script printed, followed by the reason if it failed.
  std::string play(std::string_view script) {
    std::string output;
    try {
      // Each call has its own Playtest, so keys pass from one call to the next by way of
      // options.saveFolder.
      Playtest playtest(options, [&](std::string_view line) { output += std::string(line) + "\n"; });
      playtest.runScript(script);
      // Skipped after a fault: the stack unwinds, the Playtest is destroyed, and then the reason
      // is added behind the lines already printed.
      playtest.quit();
    } catch (const Exception& error) {
      output += error.reason();
    }
    return output;
  }

  // ASSERT_TRUE returns from this function alone, which must therefore be void; the calling test
  // goes on after a failed write.
  void writeImage(const std::string& name, const Image& image) {
    ASSERT_TRUE(writeFileAtomically(folder.path(name), encodePNG(image)));
  }

  TemporaryFolder folder;
  PlaytestOptions options;
};

TEST_F(PlaytestTest, KeysOfEveryTypeComeBackInTheNextRun) {
  options.saveFolder = folder.path("save");
  // The raw string begins with an empty line and indents the rest, so blank lines, leading spaces
  // and # comments must be skipped. Keys can be set and printed without a launch.
  EXPECT_EQ(play(R"(
    # A comment.
    set a int -7
    set b float 0.5
    set c bool true
    set "d d" text two  words
    set e ints 3,3,0
    set f date 2026-01-05T08:30:00)"),
            "");
  // One name prints its bare value: the two spaces inside the text and the repeated 3 are kept,
  // and the unset g is null.
  EXPECT_EQ(
      play("print key a\nprint key b\nprint key c\nprint key \"d d\"\nprint key e\nprint key f\nprint key g"),
      "-7\n0.5\ntrue\n\"two  words\"\n[3,3,0]\n\"2026-01-05T08:30:00\"\nnull\n");
  // Several names print one object, in the order asked for and not sorted.
  EXPECT_EQ(play("print key c a \"d d\" g"), R"({"c":true,"a":-7,"d d":"two  words","g":null})"
                                             "\n");
}

TEST_F(PlaytestTest, PressesAndTapsTakeTheRealTouchPathOnEveryDevice) {
  options.blind = true;
  for (const Device& device : Device::all()) {
    options.device = device.name;
    // The press and the first tap make 2. The tap at 50 50 misses, the touch that goes down on the
    // button slides off before up, and the tap after background must not reach the board. Getting
    // 2 again on the next device means that no count is carried over.
    EXPECT_EQ(play("launch\nprint scene\npress pushCount\ntap 110 110\ntap 50 50\n"
                   "down 1 110 110\nmove 1 50 50\nup 1\nbackground\ntap 110 110\nprint key count"),
              "\"ButtonBoard\"\n2\n")
        << device.name;
  }
}

TEST_F(PlaytestTest, FailureNamesItsLineAndEndsTheRun) {
  const std::pair<std::string, std::string> cases[] = {
      {"\ndance", "line 2: there is no command \"dance\""},
      {"wait 1", "line 1: the game is not running"},
      {"launch\ntap 1", "line 2: expected: tap X Y"},
      {"launch\nframes 1x", "line 2: \"1x\" is not a count"},
      {"set a ints 1,,2", "line 1: \"\" is not a whole number"},
      {"launch\npress pushHidden",
       "line 2: no live button has the action \"pushHidden\"; there are: pushCount"},
      {"launch\npick pushCount -1\npick pushCount 3", "line 3: no live button has the action \"pushCount\""},
      {"launch\nanswer pushCount", "line 2: no sheet is open"},
      {"launch\nhit", "line 2: no level is running"},
      {"service mail buys", "line 1: there is no \"mail buys\""},
      {"set faulty bool true\nlaunch\npress pushMissingFile", "line 3: absent.png did not load"},
      {"set faulty bool true\nlaunch\npress pushBadGL", "line 3: OpenGL error 0x0500"},
      {"mapshot absent.tmx out.png", "line 1: absent.tmx"},
  };
  for (const auto& [script, reason] : cases) {
    // The added print must not run. play puts the reason last, so the output of a print that did
    // run would come before it and StartsWith would fail.
    EXPECT_THAT(play(script + "\nprint key a"), testing::StartsWith(reason));
  }
}

TEST_F(PlaytestTest, MonkeyRunsItsFramesAndRepeatsForASeed) {
  options.blind = true;
  const std::string script = "launch\nmonkey 3000\nprint key count";
  const std::string count = play(script);
  // count is the printed line with its newline, at which stoi stops; an unset key would print null
  // and make stoi throw.
  EXPECT_GT(std::stoi(count), 10);
  EXPECT_EQ(play(script), count);
  options.seed = 2;
  EXPECT_NE(play(script), count);
  // The comma closes the number, so 770 would not match, and launch must add no frames of its own.
  EXPECT_THAT(play("launch\nmonkey 77\nprint stats"), HasSubstr("\"frames\":77,"));
}

TEST_F(PlaytestTest, ShotsShowTheScreenAndAWholeMapWiderThanIt) {
  writeImage("common/tiles.png", solidImage(100, 100, {255, 0, 0, 255}));
  // Thirteen by two cells, of which only the last of the top row is filled.
  folder.write("common/wide.tmx", R"(<map version="1.0" orientation="orthogonal" width="13" height="2"
    tilewidth="100" tileheight="100"><tileset firstgid="1" name="t" tilewidth="100" tileheight="100">
    <image source="tiles.png"/></tileset><layer name="l" width="13" height="2"><data encoding="base64">)" +
                                      std::string(64, 'A') + "AQ" + std::string(73, 'A') +
                                      "=</data></layer></map>");

  // The map is taken by name before launch and by path while the game runs, and both pictures must
  // come out alike. The last shot then has to show the board, not the map.
  EXPECT_EQ(
      play(fmt::format("mapshot wide.tmx {0}/before.png\nlaunch\nmapshot {0}/common/wide.tmx {0}/after.png\n"
                       "frames 1\nshot {0}/screen.png",
                       folder.path())),
      "");
  for (const char* name : {"before.png", "after.png"}) {
    const Image map = loadImage(folder.path(name)).value();
    // Thirteen cells of 100 make 1300, and two make 200. The last column starts at x = 1200 and
    // the top row ends at y = 99, so 1200, 99 is the bottom left corner of the filled cell, and
    // the pixels to its left and below it must be blank.
    ASSERT_EQ(Size(map.width, map.height), Size(1300, 200));
    EXPECT_EQ(colorAt(map, 1200, 99), (ccColor4B{255, 0, 0, 255}));
    EXPECT_EQ(colorAt(map, 1199, 99), ccColor4B{});
    EXPECT_EQ(colorAt(map, 1200, 100), ccColor4B{});
  }
  EXPECT_THAT(colorAt(loadImage(folder.path("screen.png")).value(), 1135, 0), IsColor(0, 255, 0));
}

TEST_F(PlaytestTest, AMapShowsTheBlocksThatTheLevelDrawsAsSprites) {
  options.toleratesMissingResources = true;  // Only two of the level's sheets are given.
  // As in the game's tile sets, the cells of these blocks hold no picture.
  writeImage("common/tiles.png", solidImage(500, 500, {}));
  // Writes a sheet whose single frame fills the picture; side goes into both the picture and the
  // list, which have to agree.
  const auto writeSheet = [&](const std::string& sheet, const std::string& frame, ccColor4B color,
                              int side = 100) {
    writeImage("common/" + sheet + ".png", solidImage(side, side, color));
    folder.write(
        "common/" + sheet + ".plist",
        fmt::format(
            "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict><key>{0}"
            "</key><dict><key>width</key><integer>{1}</integer><key>height</key><integer>{1}</integer>"
            "<key>originalWidth</key><integer>{1}</integer><key>originalHeight</key>"
            "<integer>{1}</integer></dict></dict></dict></plist>",
            frame, side));
  };
  writeSheet("FD3_Assets", "Item_block_normal_01.png", {0, 0, 255, 255});
  writeSheet("FD3_AssetsT", "stone_normal01_01.png", {255, 255, 0, 255});
  // Three by two cells: an item block in the middle of the top row, a stone at the left of the bottom one.
  const auto writeMap = [&](const std::string& file, int cell) {
    folder.write(file, fmt::format(R"(<map version="1.0" orientation="orthogonal" width="3" height="2"
    tilewidth="{0}" tileheight="{0}"><tileset firstgid="1" name="t" tilewidth="{0}" tileheight="{0}">
    <image source="tiles.png"/></tileset><layer name="Items" width="3" height="2"><data encoding="base64">)",
                                   cell) +
                           "AAAAABgAAAAAAAAABgAAAAAAAAAAAAAA</data></layer></map>");
  };
  writeMap("common/blocks.tmx", 100);
  // A failed ASSERT leaves just this lambda, and SCOPED_TRACE tells which picture it was about.
  const auto expectBlocksInTheirCells = [&](const std::string& file) {
    SCOPED_TRACE(file);
    const Image map = loadImage(folder.path(file)).value();
    ASSERT_EQ(Size(map.width, map.height), Size(300, 200));
    // The middle cell of the top row spans x 100 to 199 and y 0 to 99. Two opposite corners and
    // the centre show that the block fills it.
    for (const auto& [x, y] : {std::pair(100, 0), std::pair(199, 99), std::pair(150, 50)})
      EXPECT_EQ(colorAt(map, x, y), (ccColor4B{0, 0, 255, 255})) << x << ", " << y;
    EXPECT_EQ(colorAt(map, 99, 50), ccColor4B{});
    EXPECT_EQ(colorAt(map, 250, 50), ccColor4B{});
    // A stone stands a little higher than its cell.
    EXPECT_EQ(colorAt(map, 50, 90), (ccColor4B{255, 255, 0, 255}));
    // The stone's cell spans y 100 to 199. Yellow at 90 lies ten pixels above it and 190 is blank,
    // so the picture is moved up, not stretched.
    EXPECT_EQ(colorAt(map, 50, 190), ccColor4B{});
  };
  EXPECT_EQ(play(fmt::format("mapshot blocks.tmx {}/blocks.png", folder.path())), "");
  expectBlocksInTheirCells("blocks.png");

  // With the sheets of a sharper screen the name finds the map of twice the size; the path still means the
  // file that it names.
  writeSheet("FD3_Assets-hd", "Item_block_normal_01.png", {0, 0, 255, 255}, 200);
  writeSheet("FD3_AssetsT-hd", "stone_normal01_01.png", {255, 255, 0, 255}, 200);
  // Larger -hd sheets now lie beside the first ones, yet the blocks must still come out at 100
  // pixels a cell in a picture of 300 by 200.
  EXPECT_EQ(play(fmt::format("mapshot {0}/common/blocks.tmx {0}/path.png", folder.path())), "");
  expectBlocksInTheirCells("path.png");
}

TEST_F(PlaytestTest, AMapShowsTheWaterAndTheLavaThatTheLevelLays) {
  options.toleratesMissingResources = true;  // Only the pictures that the liquids need are given.
  options.edition = "3";
  // As in the game's tile sets, surfaces and the water under them have no picture; the first tile is ground.
  Image tiles = Image::blank(1800, 1000);
  // Paints the first of 18 by 10 tiles and leaves the others blank, so what shows in a liquid's
  // cell does not come from the tile picture.
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x)
      std::ranges::copy(std::array<uint8_t, 4>{0, 255, 0, 255}, tiles.pixel(x, y));
  }
  writeImage("common/TileMap_1.png", tiles);
  for (const char* name : {"common/bubble.png", "common/WaterPoint.png"})
    writeImage(name, solidImage(4, 4, {}));
  writeImage("common/FD3_Assets.png", solidImage(100, 100, {255, 0, 0, 255}));
  folder.write("common/FD3_Assets.plist",
               "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
               "<key>lava_surface_01.png</key><dict><key>width</key><integer>100</integer><key>height</key>"
               "<integer>100</integer></dict></dict></dict></plist>");
  // Six by three cells: a pond four cells wide and two deep on the left, with ground at the bottom of its
  // second column; a single row of lava at the right of the middle row.
  folder.write(
      "common/liquids.tmx",
      R"(<map version="1.0" orientation="orthogonal" width="6" height="3"
    tilewidth="100" tileheight="100"><tileset firstgid="1" name="t" tilewidth="100" tileheight="100">
    <image source="TileMap_1.png"/></tileset><layer name="Items" width="6" height="3"><data encoding="base64">)"
      "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAEAAAAAAAAAAAAAAAAAAAAAAAAA"
      R"(</data></layer><layer name="Waterbridge" width="6" height="3"><data encoding="base64">)"
      "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAlgAAAJYAAACWAAAAlgAAAAAAAACXAAAAqAAAAKgAAACoAAAAqAAAAAAAAAAAAAAA"
      "</data></layer></map>");

  EXPECT_EQ(play(fmt::format("mapshot liquids.tmx {}/liquids.png", folder.path())), "");
  const Image map = loadImage(folder.path("liquids.png")).value();
  ASSERT_EQ(Size(map.width, map.height), Size(600, 300));
  // The pond covers x 0 to 399 and y 100 to 299. The points lie in its lower row, on the seam
  // between its third and fourth columns, and in its upper row. Water is blended, so bounds are
  // tested and not an exact colour.
  for (const auto& [x, y] : {std::pair(250, 250), std::pair(300, 280), std::pair(250, 150)}) {
    const ccColor4B water = colorAt(map, x, y);
    EXPECT_GT(water.a, 60) << x << ", " << y;
    EXPECT_GT(water.b, water.r + 30) << x << ", " << y;
  }
  // The shade that lies over the pond leaves the ground under it whole.
  const ccColor4B ground = colorAt(map, 150, 250);
  // The ground's cell spans x 100 to 199 and y 200 to 299; under the shade it must stay opaque and
  // more green than blue.
  EXPECT_EQ(ground.a, 255);
  EXPECT_GT(ground.g, ground.b);
  EXPECT_EQ(colorAt(map, 450, 250), ccColor4B{});
  // The lava fills the last cell of the middle row, y 100 to 199, and must not run down into the
  // cell below.
  EXPECT_EQ(colorAt(map, 550, 175), (ccColor4B{255, 0, 0, 255}));
  EXPECT_EQ(colorAt(map, 550, 275), ccColor4B{});
}

}  // namespace
}  // namespace tib
