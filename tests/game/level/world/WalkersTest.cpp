/*
 * Lets the enemies of a level walk, swim, hop and crawl for a number of frames and checks where
 * they got to. Each test draws its map as text, one character per tile of 27 points, and start()
 * sets it on a floor whose top lies at 3 * tile. rangeOf() advances the game itself, so a position
 * read after it is the one the object has reached by then.
 */
#include "tests/game/level/world/WorldTest.h"

namespace tib {
namespace {

using Walkers = WorldTest;

TEST_F(Walkers, PaceBetweenWallsOnTheirRestingLine) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    start(edition, {".  @ X  b X  x X  s X"});
    for (const auto& [type, firstColumn] :
         {std::pair{kind::beetle, 6}, {kind::stingBeetle, 11}, {kind::blueSnail, 16}}) {
      // The walls stand in columns 5, 10, 15 and 20. The beetle's free columns span 6 * 27 = 162
      // to 270, and its position turns 10.8 short of either wall, at 172.8 and 259.2.
      const Rect range = rangeOf(item(type), 200);
      EXPECT_NEAR(range.minX(), firstColumn * tile + 10.8, 2.5) << type;
      EXPECT_NEAR(range.maxX(), (firstColumn + 4) * tile - 10.8, 2.5) << type;
      EXPECT_NEAR(onMap(item(type)).y, 3.17 * tile, 0.01);
    }
  }
}

TEST_F(Walkers, TurnAtTheLedgesOfTheirEditionWhichCarryTheHeroOutsideEditionOne) {
  struct Case {
    Gid ledge;
    bool turnsWalkersInEditionOne;
  };
  for (const auto [ledge, turnsWalkersInEditionOne] :
       {Case{gid::ledge, true}, {gid::firstLateLedge, true}, {147, true}, {gid::lastLateLedge, false}}) {
    for (const std::string_view edition : {"1", "2"}) {
      SCOPED_TRACE(fmt::format("gid {} in edition {}", ledge, edition));
      const bool isFirst = edition == "1";
      Setup setup;
      setup.cells['L'] = {{{"Items", ledge}}};
      // Whose maps keep the last later ledge in edition 1.
      setup.keys.emplace_back(key::variant, plainVariant);
      start(edition, {".                L", ".", ".", ".  @ X  b  L"}, {}, setup);
      ASSERT_EQ(tileAt(11, 0), ledge);
      const Rect range = rangeOf(item(kind::beetle), 400);
      // Column 11 starts at 297, so a walker that stays left of it has turned at the ledge.
      EXPECT_EQ(range.maxX() < 11 * tile, !isFirst || turnsWalkersInEditionOne) << range.maxX();

      const Cell high{17, level().terrain.rows - 7};
      hero().Player->setPosition(level().terrain.centreOf(high) + level().terrain.scroll() + Point(0, 40));
      hero().startFalling();
      wait(1.5);
      // The upper ledge lies in the fourth row above the floor, from 6 * 27 = 162 up to 189. A
      // hero still above 162 after 1.5 seconds was caught by it.
      EXPECT_EQ(heroOnMap().y > 6 * tile, ledge == gid::ledge || !isFirst) << heroOnMap().y;
    }
  }
}

TEST_F(Walkers, RedSnailTurnsAtALedgeAndBlueOneWalksOff) {
  start("3", {".       r     s", ".      XXX   XXX", ".", ".  @ X"});
  // The red snail's block covers columns 7 to 9, x 189 to 270, and its top is at 6 * tile. The
  // blue snail uses the same 200 frames to drop to the floor.
  const Rect red = rangeOf(item(kind::redSnail), 200);
  EXPECT_GT(red.minX(), 7 * tile);
  EXPECT_LT(red.maxX(), 10 * tile);
  EXPECT_GT(red.minY(), 6 * tile);
  EXPECT_NEAR(onMap(item(kind::blueSnail)).y, 3.17 * tile, 0.01);
}

TEST_F(Walkers, CrossAHillWithoutTurningAndOnlyEditionThreeSnailsRollDown) {
  for (const std::string_view edition : {"2", "3", "duskvale"}) {
    SCOPED_TRACE(edition);
    start(edition, {".         /#])", ".  @X    /####])  s"});
    CCSprite& snail = item(kind::blueSnail);
    bool rolled = false;
    double top = 0;
    // Move is positive on the way left, so the loop ends beyond the hill or at a turn, and the
    // check of Move tells which. Rolling and height are sampled on each frame because the snail
    // ends on level ground.
    framesUntil([&] {
      rolled |= snail.goldtopf == 1;
      top = std::max(top, onMap(snail).y);
      return onMap(snail).x < 7 * tile || snail.Move < 0;
    });
    EXPECT_GT(snail.Move, 0);
    EXPECT_NEAR(top, 5.17 * tile, 4);
    EXPECT_NEAR(onMap(snail).y, 3.17 * tile, 0.01);
    EXPECT_EQ(rolled, edition == "3");
    EXPECT_EQ(snail.rotation(), 0);
  }
}

TEST_F(Walkers, ChaserComesForTheHero) {
  for (const auto& [edition, gid] : {std::pair{"1", mark::specialBeetle}, {"duskvale", mark::spikeBeetle}}) {
    start(edition, {". Z     @"}, {{'Z', gid}});
    const int hearts = gui().iHerz();
    framesUntil([&] { return gui().iHerz() < hearts; }, 200);
    EXPECT_LT(item(kind::chaser).scaleX(), 0);
  }
}

TEST_F(Walkers, PiranhaSwimsLevelBetweenWalls) {
  start("3", {".      X   Z X", ".", ".", ".  @"}, {{'Z', mark::piranha}});
  const Rect range = rangeOf(item(kind::piranha), 300);
  EXPECT_EQ(range.size.height, 0);
  // Five free columns make 135, less 10.8 at each wall: 113.4.
  EXPECT_NEAR(range.size.width, 5 * tile - 21.6, 4);
}

TEST_F(Walkers, ToadsHopInTheirRhythmAndStayBetweenWalls) {
  const struct {
    const char* edition;
    char toad;
    int type, period;
    double height;
  } cases[] = {{"3", 'd', kind::toad, 111, 52},
               {"3", 'z', kind::spikeToad, 251, 102},
               {"duskvale", 'd', kind::toad, 111, 52}};
  for (const auto& [edition, character, type, period, height] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", edition, character));
    Rows rows(6, ".    X         X");
    rows.push_back(fmt::format(".  @ X      {}  X", character));
    start(edition, rows);
    CCSprite& toad = item(type);
    framesUntil([&] { return toad.help == 100; });
    // Reading sounds() empties it, so older hops are dropped here. The next wait ends on a hop,
    // and the one after it counts a whole period.
    sounds();
    framesUntil([&] { return heard("FrogJumps.caf"); });
    EXPECT_NEAR(framesUntil([&] { return heard("FrogJumps.caf"); }), period, 4);
    const Rect range = rangeOf(toad, 1500);
    EXPECT_NEAR(range.size.height, height, 5);
    EXPECT_GT(range.minX(), 6 * tile);
    EXPECT_LT(range.maxX(), 15 * tile);
  }
}

TEST_F(Walkers, CrawlerGoesAllRoundABlockAndAllRoundARoom) {
  const Rows block = {".          Z", ".         XXX", ".         XXX", ".", ".", ".  @"};
  const Rows room = {".       XXXXXX", ".       X    X", ".       X    X", ".       X    X",
                     ".  @    X  Z X"};
  for (const std::string_view edition : {"3", "duskvale"}) {
    for (const bool isInside : {false, true}) {
      SCOPED_TRACE(fmt::format("{} {}", edition, isInside));
      start(edition, isInside ? room : block, {{'Z', mark::wallSaw}});
      CCSprite& crawler = item(kind::crawler);
      for (int lap = 0; lap < 2; ++lap) {
        // The corners of a room turn the crawler the opposite way to those of a block.
        for (const int angle : isInside ? std::array{90, 180, -90, 0} : std::array{-90, 180, 90, 0}) {
          const int took =
              framesUntil([&] { return crawler.taubenVar == angle && crawler.goldtopf == 0; }, 300);
          // A side has to take its time, which rules out skipping through several angles at one
          // corner.
          EXPECT_GT(took, 40) << angle;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tib
