/*
 * Builds small maps from rows of characters, where each character puts marks or tiles into a cell,
 * and checks the level that comes out of them. Some tests read only the result of loading, such as
 * columns, object types and turns, while others step platforms, water or the whole game and
 * measure the motion. Launched tests also set saved keys, because these decide which file is read
 * and which helps appear. The last tests run once for each edition and try incomplete, crowded and
 * random maps, ending with a count of the objects left alive.
 */
#include <cstring>

#include "engine/render/textures/CCTexture2D.h"
#include "game/common/Boosts.h"
#include "game/common/save/Slots.h"
#include "game/gui/Gui.h"
#include "game/level/objects/gamePlatform.h"
#include "game/level/objects/gameTutorial.h"
#include "game/level/objects/gameWater.h"
#include "platform/base/Random.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LevelTest.h"

namespace tib {
namespace {
using testing::Contains;
using testing::HasSubstr;

class Construction : public LevelTest {
protected:
  // The cast is to a reference, so a first moving object of another type throws and fails the test
  // at once.
  static gamePlatform& firstPlatform() { return dynamic_cast<gamePlatform&>(level().objects.movingArray[0]); }
  static bake::CellContent info(Gid gid) { return {{{"Info", gid}}}; }

  /// Openings of 20 columns, middles of 11 and endings of 17.
  void writeDailyParts(std::initializer_list<int> tiers) {
    // Parts of one letter share one width, so a run's total width is known whichever variant is
    // drawn. Tier 0 has 20 variants and the other tiers 18.
    for (const int tier : tiers) {
      for (int variant = 1; variant <= (tier == 0 ? 20 : 18); ++variant) {
        writeMap(fmt::format("LevelA_{}_{}", tier, variant), onFloor({".    @"}, 20), {});
        writeMap(fmt::format("LevelB_{}_{}", tier, variant), onFloor({".  o"}, 11), {});
        writeMap(fmt::format("LevelC_{}_{}", tier, variant), onFloor({". o  F"}, 17), {});
      }
    }
  }
};

TEST_F(Construction, ALevelNumberLeadsToItsFile) {
  // A map's width tells which file it is.
  for (const int file : {1, 2, 3, 5, 6, 7, 10, 11, 64, 800})
    writeMap(fmt::format("Level{}", file), onFloor({".  @"}, 30 + file % 100), {});
  // The last two digits of the files differ, so each width belongs to one file. In edition 1,
  // level 7 must come from file 6 and be 36 columns wide, and 801 falls back to 800, which is 30
  // wide. The game still reports the number that was asked for.
  const struct {
    const char* edition;
    int number, file;
  } cases[] = {{"1", 7, 6}, {"1", 64, 64}, {"1", 2, 3}, {"1", 801, 800},   {"2", 10, 11},
               {"2", 7, 7}, {"3", 5, 6},   {"3", 7, 7}, {"duskvale", 2, 2}};
  for (const auto& [edition, number, file] : cases) {
    use(edition);
    launchBlank();
    beginLevel(game(), number);
    EXPECT_EQ(level().terrain.columns, 30 + file % 100) << edition << " " << number;
    EXPECT_EQ(gui().iLevel(), number);
  }
}

TEST_F(Construction, ASideRouteIsPlayedOnlyWhereThereIsOne) {
  for (const char* file : {"Level2", "Level2-1", "Level37"})
    writeMap(file, onFloor({".  @"}, 30 + static_cast<int>(std::strlen(file))), {});
  // The width is 30 plus the length of the file's name: 36 for `Level2`, 38 for `Level2-1` and 37
  // for `Level37`. Level 37 has no side route, so the plain file is played and the flag is cleared
  // both in the save and in the run.
  const struct {
    const char* edition;
    int number, columns;
    bool staysASideRoute;
  } cases[] = {{"duskvale", 2, 38, true}, {"duskvale", 37, 37, false}, {"2", 37, 37, false}};
  for (const auto& [edition, number, columns, staysASideRoute] : cases) {
    use(edition);
    launchBlank({{key::alternativeLevel, true}});
    beginLevel(game(), number);
    EXPECT_EQ(level().terrain.columns, columns) << edition << " " << number;
    EXPECT_EQ(key::alternativeLevel.asBool(), staysASideRoute) << edition << " " << number;
    EXPECT_EQ(gui().state().run.alternativeLevel, staysASideRoute) << edition << " " << number;
  }
}

TEST_F(Construction, TheHelpComesWithTheFourthStart) {
  // The eraser lies on the bonus layer at column 10, row 14, the cell of the beetle `b`. On the
  // first three starts the beetle is there and the `+` at column 5, row 13 is not solid. On the
  // fourth the block stands and the beetle is gone.
  const auto edit = [](bake::TileMap& map) { map.set("Bonus", 10, 14, mark::erase); };
  for (int start = 1; start <= 4; ++start) {
    play(onFloor({".    +", ".  @      b"}), {.edit = edit});
    EXPECT_EQ(level().terrain.isSolid({5, 13}), start == 4) << start;
    EXPECT_EQ(level().objects.itemArray.count(), start == 4 ? 0 : 1) << start;
  }
}

TEST_F(Construction, MarksBecomeObjectsInTheirPlaces) {
  build(onFloor({".      ?  ", ".", ".", ".  @      b    P  P" + std::string(81, ' ') + "F"}, 110));
  const CCSprite& beetle = level().objects.itemArray[0];
  EXPECT_EQ(beetle.Type, kind::beetle);
  EXPECT_EQ(beetle.tag(), 195);
  EXPECT_EQ(beetle.Move, 1.25f);
  // Column 10 times the tile's 27 points gives the x of 270.
  EXPECT_THAT(onMap(beetle), IsNear({270, 86.4}, 0.01));
  EXPECT_NEAR(level().view.rightboarder, -2292.3, 0.01);
  // The finish mark `F` stands in column 100 of the 110.
  EXPECT_EQ(level().run.FinishPosition, 2800);

  const std::vector<CCSprite*> coins = ofType(level().objects.animationArray, prop::coin);
  ASSERT_EQ(coins.size(), 1u);
  // The coin of the `?` exists from the start but is invisible.
  EXPECT_EQ(coins[0]->opacity(), 0);
}

TEST_F(Construction, HazardsTurnToTheFirstTerrainTheyFind) {
  const bake::CellContent trunk{{{"Items", gid::trunk}}};
  const bake::CellContent slantedTrunk{{{"Items", gid::slantedTrunk}}};
  const struct {
    const char* edition;
    Gid hazard;
    Rows rows;
    float rotation;
    Point speed;  ///< `xSpeed`, `ySpeed`; only of a tree beetle.
    float taubenVar = 0;
  } cases[] = {
      // A tree beetle looks left, then up, then right; only editions 3 and duskvale have trunks.
      {"3", mark::treeBeetle, {".  @      |Z|"}, 90, {1, 0}},
      {"3", mark::treeBeetle, {".          |", ".  @       Z|"}, 180, {0, -1}},
      {"3", mark::treeBeetle, {".  @       Z|"}, 270, {-1, 0}},
      {"2", mark::treeBeetle, {".  @      |Z|"}, 0, {0, 1}},
      // A wall saw takes the first solid side: left, ceiling, right, and else the floor.
      {"3", mark::wallSaw, {".          #", ".  @      #Z#"}, 90, {}, 90},
      {"3", mark::wallSaw, {".          #", ".  @       Z#"}, 180, {}, 180},
      {"3", mark::wallSaw, {".  @       Z#"}, -90, {}, -90},
      {"3", mark::wallSaw, {".  @       Z"}, 0, {}, 0},
      // The round saw keeps its turn in `taubenVar` only.
      {"duskvale", mark::wallSaw, {".  @      #Z"}, 0, {}, 90},
      // A spike plant stands on a full row below, hangs from a full row above, and else sits on a wall.
      {"3", mark::spikePlant, {".  @       Z"}, 0, {}},
      {"3", mark::spikePlant, {".         ###", ".          Z", ".  @"}, 180, {}},
      {"3", mark::spikePlant, {".          Z#", ".           #", ".  @"}, -90, {}},
      {"3", mark::spikePlant, {".         #Z", ".         #", ".  @"}, 90, {}},
  };
  // Each row of the table is a level of its own with one hazard `Z`. Where two sides could hold
  // it, the expected turn shows which is tried first: between two trunks the beetle takes the left
  // one, turned by 90 and moving by (1, 0).
  for (const auto& [edition, hazard, rows, rotation, speed, taubenVar] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", edition, hazard, rows.back()));
    use(edition);
    build(onFloor(rows), {.cells = {{'Z', info(hazard)}, {'|', trunk}}});
    const CCSprite& object = level().objects.itemArray[0];
    EXPECT_EQ(object.rotation(), rotation);
    EXPECT_EQ(object.taubenVar, taubenVar);
    // Other hazards leave the speed out of their row, so comparing it would test the table's
    // default and not the game.
    if (hazard == mark::treeBeetle) {
      EXPECT_EQ(Point(object.xSpeed, object.ySpeed), speed);
    }
  }

  // On a slanted trunk the duskvale beetle is squeezed to fit.
  use("duskvale");
  // The slanted trunk `Y` lies directly below the beetle, both in column 11.
  build(onFloor({".  @       Z", ".          Y"}),
        {.cells = {{'Z', info(mark::treeBeetle)}, {'Y', slantedTrunk}}});
  const CCSprite& beetle = level().objects.itemArray[0];
  EXPECT_TRUE(beetle.slopy);
  EXPECT_EQ(Point(beetle.scaleX(), beetle.scaleY()), Point(0.5f, 0.7f));
  EXPECT_FLOAT_EQ(beetle.Move, 1.45f);
}

TEST_F(Construction, ADripLandsOnTheFirstSolidTileOrLedgeBelowItsPlant) {
  use("3");
  // The ledge is the fourth row below the plant, and the floor three rows further down.
  build(onFloor({".          Z", ".", ".", ".", ".          -", ".", ".", ".  @"}),
        {.cells = {{'Z', info(mark::drippingPlant)}}});
  const std::vector<CCSprite*> puddles = ofType(level().objects.itemArray, kind::puddle);
  ASSERT_EQ(puddles.size(), 1u);
  // Rows count from the top, and the last of the rows above the floor is the fourth from the bottom.
  const int ledgeRow = level().terrain.rows - 4 - 3;
  // The bottom of the ledge's tile, counted up from the map's lower edge. Six rows lie beneath it,
  // so it is 6 * 27 = 162, and the puddle must lie between 162 and 189.
  const double ledgeBottom = (level().terrain.rows - ledgeRow - 1) * 27.0;
  EXPECT_GT(onMap(*puddles[0]).y, ledgeBottom);
  EXPECT_LT(onMap(*puddles[0]).y, ledgeBottom + 27);
}

TEST_F(Construction, APotThatWasFoundIsNotThereAgain) {
  play(onFloor({".  @       P    P"}));
  set({{slot(1).pots[0], true}});
  // The level is built anew, since the found pots are looked up when its objects are made.
  showScene([] { return routes().levelScene({}); });
  const std::vector<CCSprite*> pots = ofType(level().objects.animationArray, prop::pot);
  // The found pot is not removed but moved far up out of reach. It keeps its place in the array,
  // so `pots[1]` is still the second one.
  EXPECT_NEAR(pots[0]->position().y, 94.5 + 990999, 0.1);
  EXPECT_LT(pots[1]->position().y, 200);
}

TEST_F(Construction, APathPlatformRestsTravelsAndReturns) {
  use("3");
  build(onFloor({".       M::", ".", ".  @"}));
  gamePlatform& platform = firstPlatform();
  // Puts the platform at the start of its path first, as all distances below are measured from
  // there.
  platform.setPlatformAufStart();
  const double start = platform.position().x;
  std::vector<double> xs;
  for (int step = 0; step < 200; ++step) {
    platform.updatePlatform(true, false);
    xs.push_back(platform.position().x - start);
  }
  const auto furthest = std::ranges::max_element(xs);
  // The first 26 entries are zero, so the platform rests for 26 steps and moves on the 27th.
  EXPECT_EQ(std::ranges::find_if(xs, [](double x) { return x != 0; }) - xs.begin(), 26);
  EXPECT_NEAR(xs[41] - xs[40], 1, 1e-4);
  // Two path cells of 27 points make 54. The lowest value after the furthest point must be 0
  // again, which shows the whole way back.
  EXPECT_NEAR(*furthest, 54, 0.01);
  EXPECT_NEAR(*std::min_element(furthest, xs.end()), 0, 0.01);
}

TEST_F(Construction, APathMayEndInAFall) {
  use("3");
  build(onFloor({".       M:!", ".", ".", ".", ".  @"}), {.cells = {{'!', info(mark::fallA)}}});
  gamePlatform& platform = firstPlatform();
  std::vector<double> drops;
  // Ends after two falling steps, or after 200 if the platform never falls, in which case the
  // comparison fails on the length.
  for (int step = 0; step < 200 && drops.size() < 2; ++step) {
    const double before = platform.position().y;
    platform.updatePlatform(true, false);
    if (platform.position().y < before) drops.push_back(before - platform.position().y);
  }
  // The fall gathers speed: the second step drops 0.03 further than the first.
  EXPECT_THAT(drops, testing::Pointwise(testing::DoubleNear(0.001), {0.13, 0.16}));
}

TEST_F(Construction, FloatingWoodBreaksOnTheSeventiethStep) {
  build(onFloor({".       W", ".", ".  @"}));
  // Counting from 1 makes `steps` the number of the call being made, so it stays at 70 when that
  // call reports the break. The limit of 100 keeps wood that never breaks from looping for ever.
  int steps = 1;
  while (steps < 100 && firstPlatform().updatePlatform(true, false) != gamePlatform::woodBreaks) ++steps;
  EXPECT_EQ(steps, 70);
}

TEST_F(Construction, ARotatingGroupNeedsARadiusAndASoundCount) {
  use("3");
  // The pivot carries its two numbers on two layers, and the neighbouring cell `4` adds the third.
  // In the second map that neighbour is an ordinary `o`, and no moving object may be made at all.
  const bake::CellContent pivot{{{"Info", mark::pathPlatformA}, {"Waterbridge", 52}}};
  const Setup setup{.cells = {{'O', pivot}, {'4', info(53)}}};
  build(onFloor({".         O4", ".", ".", ".", ".  @"}), setup);
  EXPECT_EQ(level().objects.movingArray.count(), 4u);
  for (const CCSprite& member : level().objects.movingArray) {
    EXPECT_EQ(member.Type, platform::rotating);
    // More than one sprite under the member means that it has parts hanging from it.
    EXPECT_GT(findAll<CCSprite>(const_cast<CCSprite*>(&member)).size(), 1u) << "its chain";
  }
  wait(2);
  build(onFloor({".         Oo    M", ".", ".", ".", ".  @"}), setup);
  EXPECT_EQ(level().objects.movingArray.count(), 0u);
}

TEST_F(Construction, ASplashMakesAWaveThatDiesAway) {
  use("3");
  // With the cell behind each bank, the first pond has ten cells. The second has two.
  const Rows rows = {".  @", "######~~~~~~~~######~ ##", "######~~~~~~~~##########",
                     "########################"};
  play(rows);
  // The map has two hollows with water, but the narrow one of two cells gets no water object.
  ASSERT_EQ(level().objects.waterArray.count(), 1u);
  gameWater& water = level().objects.waterArray[0];
  EXPECT_NEAR(water.weite(), 225.45, 0.01);
  // Ten cells give 100 heights, ten for each cell.
  EXPECT_EQ(water.h2().size(), 100u);

  // The finest class has bubbles, which make waves of their own.
  use("3", "phone-small");
  play(rows);
  gameWater& calm = level().objects.waterArray[0];
  calm.makeSplashAt(100, 400);
  // The water is still flat before the splash, so the heights that are not zero are the ones it
  // moved: nine of them.
  EXPECT_EQ(std::ranges::count_if(calm.h2(), [](float height) { return height != 0; }), 9);
  // The peak is read before the wait, as the same heights are overwritten while the wave runs out.
  // Ten seconds later less than a twentieth may be left.
  const float splash = std::ranges::max(calm.h2());
  wait(10);
  EXPECT_LT(std::ranges::max(calm.h2()), splash / 20);
}

TEST_F(Construction, AHintPausesUntilItHasFadedInAndIsTouched) {
  play(onFloor({".  @   !"}), {.cells = {{'!', {{{"Items", gid::hintSigns[0]}}}}}});
  hold(Control::right);
  // The hero walks until he meets the sign, which pauses the game by itself.
  framesUntil([] { return gui().Pause(); });
  release(Control::right);
  EXPECT_THAT(sounds(), Contains(HasSubstr("OpenTutorial.caf")));
  wait(0.5);
  // This tap comes half a second into the hint, too early to count. The same tap after another
  // half second closes it.
  tap({300, 150});
  EXPECT_TRUE(gui().Pause());
  wait(0.5);
  tap({300, 150});
  EXPECT_FALSE(gui().Pause());
  EXPECT_EQ(find<gameTutorial>(), nullptr);
}

TEST_F(Construction, ADailyRunIsAsWideAsItsPartsAndCanBeWon) {
  // Files exist for tiers 3, 4 and 5 alone, so a run at 450 league points must draw its parts from
  // these.
  writeDailyParts({3, 4, 5});
  launchBlank({{key::leaguePoints, 450}, {key::totalItems, 7}});
  beginLevel(game(), 1, RunKind::daily);
  EXPECT_EQ(gui().iTime(), 220 - 11);
  // An opening, two middles and an ending make 59 columns.
  EXPECT_EQ(level().terrain.columns, 20 + 11 + 11 + 17);
  run("autoplay");
  // Winning the daily run must leave the items of the campaign at 7.
  EXPECT_EQ(key::totalItems.asInt(), 7);
}

TEST_F(Construction, ADailyRunAfterTheTutorialAndInDebtIsAnOrdinaryOne) {
  // A negative score must lead to the lowest tier, the one tier whose parts are written.
  writeDailyParts({0});
  launchBlank({{key::leaguePoints, -250}, {key::currentLevel, firstTutorialLevel + 5}});
  beginLevel(game(), 1, RunKind::daily);
  EXPECT_EQ(level().terrain.columns, 20 + 11 + 11 + 17);
  // The saved level is still a tutorial one, but the daily run must not take over its tutorial.
  EXPECT_EQ(gui().tutorialLevel(), 0);
}

TEST_F(Construction, ALevelBeyondTheRecordsIsPlayedAndLeavesThemAlone) {
  // The list has two entries, far fewer than level 400 would need. Comparing it whole shows both a
  // changed entry and a list that has grown.
  const Value tries = ValueArray{7, 7};
  launchBlank({{key::levelTries, tries}});
  const Value pots = key::potsPerWorld.value();
  for (int start = 1; start <= 4; ++start)
    play(onFloor({".    +", ".  @"}, 33), {.number = 400, .kind = RunKind::bonus});
  EXPECT_EQ(level().terrain.columns, 33);
  // The fourth start brings no help here, unlike in a level that has its tries recorded.
  EXPECT_FALSE(level().terrain.isSolid({5, 13}));
  EXPECT_EQ(key::potsPerWorld.value(), pots);
  EXPECT_EQ(key::levelTries.value(), tries);
}

TEST_F(Construction, TheFlyingStartIsNotSpentOnARestartAtTheBoss) {
  use("duskvale");
  play(onFloor({".  @                         F"}));
  for (const bool atBoss : {true, false}) {
    set({{key::bossFight, atBoss}, {selectedKey(Boost::E), true}, {countKey(Boost::E), 2}});
    showScene([] { return routes().levelScene({.level = 1}); });
    // One flying start is paid for on an ordinary start, so 2 become 1. At the boss the count
    // stays and the hero does not fly.
    EXPECT_EQ(countKey(Boost::E).asInt(), atBoss ? 2 : 1);
    EXPECT_EQ(hero().kanonenBoosterEnabled, !atBoss);
  }
}

TEST_F(Construction, CameraZonesPastTheThirtiethAreIgnored) {
  build(onFloor({std::string(40, 'Z'), ".  @"}), {.cells = {{'Z', info(mark::followingZone)}}});
  // Forty zones are laid and 30 entries are in use, so the other ten were dropped and not written
  // past the end.
  EXPECT_EQ(std::ranges::count_if(level().view.newCameraSetting, &cameraSetting::init), 30);
}

TEST_F(Construction, APathMayBeMissingOrTooLong) {
  use("duskvale");
  // This coin is told to follow a path, but its cell has no path beside it. It must stay where it
  // is however often it is stepped.
  const bake::CellContent rider{{{"Info", mark::pathPlatformA}, {"Items", gid::pathCoin}}};
  build(onFloor({".     Z   M" + std::string(220, ':'), ".", ".  @"}, 240), {.cells = {{'Z', rider}}});
  auto& coin = dynamic_cast<gamePlatform&>(level().objects.animationArray[0]);
  const Point coinStart = coin.position();
  const double start = firstPlatform().position().x;
  double furthest = 0;
  // Makes 5670 steps. The path is cut off at 199 cells of 27 points, 5373 in all, which leaves
  // enough steps to turn round and come back by more than 200 points.
  for (int step = 0; step < 210 * 27; ++step) {
    coin.updatePlatform(false, false);
    firstPlatform().updatePlatform(true, false);
    furthest = std::max(furthest, firstPlatform().position().x - start);
  }
  EXPECT_EQ(coin.position(), coinStart);
  EXPECT_NEAR(furthest, 199 * 27, 0.1);
  EXPECT_LT(firstPlatform().position().x - start, furthest - 200) << "it is on its way back";
}

// Chooses the edition before the body of each test, so the bodies need no loop of their own.
class EveryEdition : public Construction, public testing::WithParamInterface<std::string_view> {
  void SetUp() override { use(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Construction, EveryEdition, testing::ValuesIn(everyEdition));

TEST_P(EveryEdition, MapsThatLackThingsStillPlay) {
  // Returns an edit that removes one layer. The name is captured as a pointer, which holds because
  // the callers pass literals.
  const auto without = [](const char* layer) { return [=](bake::TileMap& map) { map.removeLayer(layer); }; };
  play(onFloor({".  @  b"}), {.number = 8, .edit = without("Info")});
  wait(1);
  // This map has no `@`, so the level must find a start for the hero by itself.
  play(onFloor({".     b"}), {.number = 8});
  wait(1);
  play(onFloor({".  @  b"}), {.number = 8, .edit = without("Items")});
  // The map asked for is barely a few columns of marks, so a width above 60 shows that another
  // level was loaded.
  EXPECT_GT(level().terrain.columns, 60) << "the first level takes its place";
  wait(1);
}

TEST_P(EveryEdition, ABlockOfFourCoinsAndAFlailHaveTheirPictures) {
  build(onFloor({".     $      0", ".           Q;", ".", ".", ".  @"}));
  // Four coins come from the block and one stands alone.
  EXPECT_EQ(ofType(level().objects.animationArray, prop::coin).size(), 4u + 1);
  const CCSprite& flail = level().objects.movingArray[0];
  frames(120);
  // After two seconds the flail must still show its whole texture and not a cut of it.
  EXPECT_EQ(flail.textureRect(), Rect({}, flail.texture()->contentSize()));
}

// The fixture fails on a picture that does not load.
TEST_P(EveryEdition, EveryMarkHasItsPictureInEveryLook) {
  const auto everyMark = [](bake::TileMap& map) {
    // Each mark gets a column of its own, twice its number, so that neighbours do not touch. The
    // map's 540 columns have to hold the highest of them.
    for (Gid gid = mark::groupWaits; gid <= mark::pathPlatformC; ++gid) {
      if (gid != mark::endEnemy) map.set("Info", 2 * static_cast<int>(gid), 14, gid);
      map.set("Items", 2 * static_cast<int>(gid), 6, gid);
    }
    map.set("Items", 20, 6, gid::stone);
    map.set("Items", 22, 6, gid::damagedStone);
  };
  for (const int look : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    // These three looks are left out for edition 1.
    if (GetParam() == "1" && isOneOf(look, 6, 8, 9)) continue;
    build(onFloor({".  @"}, 540), {.look = look, .edit = everyMark});
    wait(1.2);
  }
}

TEST_P(EveryEdition, RandomGidsNeverCrash) {
  // Random tiles may ask for pictures that do not exist, which would otherwise fail the test by
  // itself.
  options.toleratesMissingResources = true;
  for (int seed = 1; seed <= 9; ++seed) {
    const auto scatter = [seed](bake::TileMap& map) {
      // The seed fixes the whole map, so a failing round can be repeated. Five layers get 500
      // tiles each, and a later one may replace an earlier one in the same cell.
      Random random(seed);
      for (const char* layer : {"Items", "Info", "Waterbridge", "BackCol1", "Bonus"}) {
        for (int i = 0; i < 500; ++i) {
          const int x = random.below(map.columns());
          const int y = random.below(map.rows());
          map.set(layer, x, y, 1 + random.below(324));
        }
      }
    };
    play(onFloor({".  @"}, 40), {.look = seed, .edit = scatter});
    // A finger stays down for the 200 frames, so the game also has input to handle among the
    // random objects.
    game().down(0, {200, 50});
    frames(200);
    game().up(0);
  }
}

TEST_P(EveryEdition, StartingAndLeavingLeavesNothingBehind) {
  const Rows rows = onFloor({".       ?  M::  P", ".", ".  @   o   b  g  s     F"});
  long afterFirst = 0;
  for (int round = 0; round < 50; ++round) {
    play(rows);
    holdFor(Control::jump, 20);
    // An empty scene takes the level's place, and two frames give the old one time to be released
    // before counting.
    showScene([] { return CCScene::node(); });
    frames(2);
    // The first round also fills what is kept between levels, so its count is the base. If each
    // later round left a single object, the last count would be 49 higher.
    if (round == 0) afterFirst = Object::liveCount();
  }
  EXPECT_EQ(Object::liveCount(), afterFirst);
}

}  // namespace
}  // namespace tib
