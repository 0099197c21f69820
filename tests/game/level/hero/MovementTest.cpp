/*
 * Drives the hero by touches and held controls over small maps drawn as rows of characters, and
 * measures his motion in frames and map points. A typical case builds a map, puts him in place,
 * steps until a condition holds, then compares the frame count, his place and his state with fixed
 * numbers. Those numbers depend on each other: the run speed of the first test explains the jump
 * lengths in the table further down. Loops over editions select the edition before they build the
 * map.
 */
#include <set>

#include "game/gui/Gui.h"
#include "tests/game/level/hero/HeroTest.h"

namespace tib {
namespace {

using Movement = HeroTest;

TEST_F(Movement, ARunTakes21FramesToBuildAnd25ToSlideOut) {
  startOnFlat();
  game().down(1, {150, 50});
  EXPECT_EQ(framesUntil([] { return hero().right == 22; }), 21);
  // At full speed one frame carries him 3.847 points over the map. After the next 200 frames,
  // about 769 points, the terrain has scrolled while he stays near x 214 on the screen.
  const double before = heroOnMap().x;
  frames(1);
  EXPECT_NEAR(heroOnMap().x - before, 3.847, 0.001);

  frames(200);
  EXPECT_LT(level().terrain.scroll().x, -500);
  EXPECT_NEAR(hero().position().x, 214, 5);
  game().up(1);
  // Letting go sets the value to minus twice the full 22 at once, before a frame runs. The next
  // frame brings it to -25, and the 25 frames that follow fit a step of one per frame back to
  // rest.
  EXPECT_EQ(hero().right, -44);
  frames(1);
  EXPECT_EQ(hero().right, -25);
  EXPECT_EQ(framesUntil([] { return hero().isAtRest(); }), 25);
  EXPECT_NEAR(heroOnMap().y, floorY, 0.01);
}

// The flat run gives the measure: 4 * 21 = 84 frames to full speed, and 4 * 25 = 100, plus one, to
// rest.
TEST_F(Movement, IceIsFourTimesAsSlowToStartAndToStop) {
  start({".    @", std::string(80, 'I'), std::string(80, '#'), std::string(80, '#')});
  hold(Control::right);
  EXPECT_EQ(framesUntil([] { return hero().right == 22; }), 84);
  release(Control::right);
  EXPECT_EQ(framesUntil([] { return hero().isAtRest(); }), 101);
}

TEST_F(Movement, JumpsHaveTheirHeightsAndLengths) {
  struct Flight {
    double height;
    int landing;
  };
  // A jump held for 1 frame equals one held for 11, so a short press has a fixed least height.
  // Running heights are 1.25 times the standing ones, as 64.9 * 1.25 = 81.1. The length applies to
  // running jumps only and is landing frame times run speed, as 34 * 3.847 = 131.
  constexpr struct {
    int held;
    bool doubles;
    int apex;
    Flight standing;
    Flight running;
    double length;
  } jumps[] = {{1, false, 16, {64.9, 32}, {81.1, 34}, 131},   {11, false, 16, {64.9, 32}, {81.1, 34}, 131},
               {20, false, 25, {89.3, 44}, {111.6, 47}, 181}, {40, false, 35, {111.9, 57}, {139.9, 60}, 231},
               {1, true, 31, {121.0, 54}, {151.2, 57}, 219},  {20, true, 40, {145.3, 66}, {181.7, 69}, 265}};
  startOnFlat();
  for (const bool runs : {false, true}) {
    if (runs) hold(Control::right);
    for (const auto& jump : jumps) {
      SCOPED_TRACE(fmt::format("held {}, doubled {}, running {}", jump.held, jump.doubles, runs));
      // The pause is longer than the 21 frames a run needs to build, so running jumps start at
      // full speed. The right control stays held through the whole second round.
      frames(30);
      const Point from = heroOnMap();
      double height = 0;
      int frame = 0, apex = 0;
      bool mayDouble = jump.doubles;
      hold(Control::jump);
      // The press itself must already make him airborne, or the loop ends at frame 0 and the
      // landing check fails. The limit of 200 ends a jump that never lands.
      while (hero().isAirborne() && frame < 200) {
        frames(1);
        if (++frame == jump.held) release(Control::jump);
        // The margin of 0.001 keeps rounding noise at the top from moving the apex to a later
        // frame.
        if (heroOnMap().y - from.y > height + 0.001) height = heroOnMap().y - from.y, apex = frame;
        // The second press comes when the rise has nearly run out. The exchange clears the flag in
        // the same step, so the press happens once per jump although the speed stays low for many
        // frames.
        if (hero().jumpspeed <= 0.5f && std::exchange(mayDouble, false))
          hold(Control::jump), release(Control::jump);
      }
      const Flight expected = runs ? jump.running : jump.standing;
      EXPECT_NEAR(height, expected.height, 0.1);
      EXPECT_NEAR(apex, jump.apex, 1);
      EXPECT_NEAR(frame, expected.landing, 1);
      EXPECT_NEAR(heroOnMap().x - from.x, runs ? jump.length : 0, 4);
    }
  }
}

TEST_F(Movement, AnEdgeLeavesOneJumpAndALongHoldLeavesNone) {
  start(onFloor({".    @", "########", "########", "########", "########", "########", "########"}));
  // Waits for the fall, taps jump for one frame and tells whether that tap started a jump. Calling
  // it twice in one flight shows whether a second air jump is left.
  const auto jumpsAgain = [&] {
    framesUntil([] { return hero().isFalling; });
    holdFor(Control::jump, 1);
    return hero().isJumping;
  };
  // The table above still gets its double jump after a hold of 20 frames; this hold is one frame
  // longer.
  holdFor(Control::jump, 21);
  EXPECT_FALSE(jumpsAgain());
  land();
  // This time he leaves the ground by running off the eight columns of stone, so no jump has been
  // spent when the fall begins.
  hold(Control::right);
  EXPECT_TRUE(jumpsAgain());
  EXPECT_FALSE(jumpsAgain());
}

TEST_F(Movement, WallsStopHimAndLedgesCarryHimFromAboveOnly) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    use(edition);
    start(onFloor({".X            X", ".X        ----X", ".X   @        X"}));
    holdFor(Control::left, 120);
    // The left wall fills column 1, so its face is at 2 tiles, and his centre stops half a tile
    // less 3 points from it. The right wall's face at 14 tiles gives 13.5 tiles plus 3 in the same
    // way.
    EXPECT_NEAR(heroOnMap().x, 2.5 * tile - 3, 4);
    holdFor(Control::right, 200);
    EXPECT_NEAR(heroOnMap().x, 13.5 * tile + 3, 4);
    // He stands against the right wall, under the ledge in columns 10 to 13. The jump has to pass
    // up through it, and he then comes to rest on its top, two tiles above the floor.
    holdFor(Control::jump, 12);
    land();
    EXPECT_NEAR(heroOnMap().y, floorY + 2 * tile, 0.01);
  }
}

TEST_F(Movement, HisHeadBreaksBlocksAndSlipsPastCorners) {
  for (const auto& [block, points] : {std::pair(".    ?", 200), {".    B", 50}}) {
    use("1");
    start(onFloor({block, ".", ".", ".    @"}), {.keys = {{key::variant, 3}}});
    dropAt(5.5, 3.2);
    land();
    holdFor(Control::jump, 1);
    framesUntil([] { return hero().isFalling; });
    // The block is drawn three rows above his own. His row is 3, counted from 0 at the bottom, so
    // the block's cell is in row 6.
    EXPECT_FALSE(level().terrain.isSolid(cellOf(5, 6)));
    EXPECT_EQ(level().objects.stoneEffektArray.count(), 4u);
    wait(3);
    EXPECT_EQ(gui().state().counters.iPunktetemp, points);
  }
  start(onFloor({".    X", ".", ".", ".    @"}));
  // His centre is a tenth of a tile left of the block's edge, so only part of his head meets it.
  // The jump must go on while he is pushed more than 9 points clear of that edge.
  dropAt(4.9, 3.2);
  land();
  holdFor(Control::jump, 15);
  EXPECT_TRUE(hero().isJumping);
  EXPECT_LT(heroOnMap().x, 5 * tile - 9);
}

TEST_F(Movement, AStoneCracksThreeTimesUnderOneFootAndIsGoneOnFrame81) {
  start({".    @", "########C ##########", "######## ###########", "######## ###########"});
  // The stone is at column 8 with a gap at column 9, so at 9.1 nothing but the stone's edge holds
  // him up.
  dropAt(9.1, 3.5);
  std::vector<int> cracks;
  // The first crack counts as frame 1. The next two follow 30 frames apart, at 31 and 61, and the
  // stone is gone 20 frames after the last.
  framesUntil([&] { return timesHeard("StoneLoosePart.caf") == 1; });
  int frame = 1;
  while (level().terrain.isSolid(cellOf(8, 2)) && frame < 200) {
    frames(1);
    ++frame;
    // This relies on the count not carrying over from earlier frames; otherwise every frame after
    // a crack would be listed.
    if (timesHeard("StoneLoosePart.caf") != 0) cracks.push_back(frame);
  }
  EXPECT_THAT(cracks, testing::ElementsAre(31, 61));
  EXPECT_EQ(frame, 81);
}

TEST_F(Movement, HeFollowsAHillBothWaysWithoutLeavingIt) {
  for (const std::string_view edition : {"2", "3", "duskvale"}) {
    SCOPED_TRACE(edition);
    use(edition);
    // The hill covers columns 10 to 22 and is three tiles high, with gentle two-column slopes
    // between the steep ones on both sides. The crossings end at columns 27 and 7, on flat floor
    // beyond its feet.
    start(onFloor({".              /###\\", ".            ([#####])", ".    @    ([##########\\"}));
    const auto cross = [&](Control direction, auto&& isAcross) {
      double top = 0;
      int airborne = 0;
      hold(direction);
      // The condition also takes the samples: each time it is asked it updates the highest point
      // and counts an airborne frame. A few such frames are allowed, but not a flight over the
      // hill.
      framesUntil([&] {
        top = std::max(top, heroOnMap().y);
        airborne += hero().isAirborne();
        return isAcross(heroOnMap().x / tile);
      });
      release(direction);
      EXPECT_NEAR(top, floorY + 3 * tile, 1);
      EXPECT_NEAR(heroOnMap().y, floorY, 0.01);
      EXPECT_LE(airborne, 12);
    };
    cross(Control::right, [](double column) { return column > 27; });
    cross(Control::left, [](double column) { return column < 7; });
  }
}

TEST_F(Movement, DuskvaleSlidesDownASteepSlope) {
  use("duskvale");
  start(onFloor({".           /####", ".          /#####", ".    @    /######"}));
  // He lands on the slope with no control held, so the move to below column 10, the slope's foot,
  // is the slide alone.
  dropAt(12.5, 6);
  land();
  wait(4);
  EXPECT_LT(heroOnMap().x, 10 * tile);
  EXPECT_NEAR(heroOnMap().y, floorY, 0.01);
  EXPECT_TRUE(hero().isAtRest());
}

TEST_F(Movement, HeSlidesDownAWallAndKicksOffIt) {
  Rows wall(10, ".           ###");
  wall.push_back(".    @      ###");
  for (const auto& [edition, kick] : {std::pair("2", -20), {"3", -20}, {"duskvale", -60}}) {
    SCOPED_TRACE(edition);
    use(edition);
    start(onFloor(wall));
    runTo(10.5);
    holdFor(Control::jump, 30);
    framesUntil([] { return hero().wallRidingRight; });
    frames(2);
    EXPECT_EQ(hero().Zustand, pose::wallSlide);
    EXPECT_TRUE(level().edition.dusk() || hero().fallspeed == -2.5f);

    const Point from = heroOnMap();
    hold(Control::jump);
    // The kick is set by the press itself, before a frame has run. The 12 frames after it show the
    // effect: up by more than 50 points and away from the wall.
    EXPECT_EQ(hero().left, kick);
    frames(12);
    EXPECT_GT(heroOnMap().y, from.y + 50);
    EXPECT_LT(heroOnMap().x, from.x);
  }
  use("2");
  start(onFloor(wall), {.keys = {{key::highestLevel, 1}}});
  runTo(10.5);
  holdFor(Control::jump, 30);
  // Waiting for the ride alone would not end well here, as it must not come. He is still in the
  // air when the wait begins, so touching the ground marks the end of the attempt.
  framesUntil([] { return hero().ridesWall() || hero().isOnGround(); });
  EXPECT_FALSE(hero().ridesWall()) << "edition 2 grants the wall slide later";
}

TEST_F(Movement, HeDivesSwimsAndJumpsOut) {
  const std::string pool = "##########~~~~~~~~~~##############################";
  for (const std::string_view edition : {"2", "3", "duskvale"}) {
    SCOPED_TRACE(edition);
    use(edition);
    start(onFloor({".    @", pool, pool, pool, pool}, 50));
    runTo(14);
    EXPECT_TRUE(hero().swims());
    EXPECT_EQ(timesHeard("DiveInWater.caf"), 1);
    // Water holds his run to 10 instead of 22, and he is drawn at a z order of -2.
    EXPECT_EQ(hero().right, 10);
    EXPECT_EQ(hero().Player->zOrder(), -2);
    land();

    // The pool ends at column 20. Strokes repeat until he is past 21, and the limit of 20 strokes
    // keeps a hero who cannot get out from swimming forever.
    for (int stroke = 0; stroke < 20 && heroOnMap().x < 21 * tile; ++stroke) {
      holdFor(Control::jump, 25);
      frames(8);
    }
    EXPECT_GT(timesHeard("Swim.caf"), 0);
    land();
    EXPECT_FALSE(hero().swims());
    EXPECT_NEAR(heroOnMap().y, floorY + 4 * tile, 0.01);
  }
}

TEST_F(Movement, TheHookSwingsHimUnderARopePointAndLetsGo) {
  for (const std::string_view edition : {"2", "3", "duskvale"}) {
    SCOPED_TRACE(edition);
    use(edition);
    start(onFloor({".             O", ".", ".", ".    @", "###########", "###########", "###########",
                   "###########"}),
          {.cells = {{'O', {{{"Items", gid::ropePoint}}}}}});
    Rope& rope = hero().rope;
    const CCSprite& point = level().objects.ropePointArray[0];
    EXPECT_EQ(rope.selectedRope, -1);
    // The ground ends after column 10, so at 11.3 he is beyond its edge and the rope point four
    // columns wide of it is in reach. Index 0 replaces -1, which means no point.
    runTo(11.3);
    ASSERT_EQ(rope.selectedRope, 0);
    EXPECT_GT(point.opacity(), 0);

    holdFor(Control::jump, 1);
    framesUntil([&] { return heroOnMap().x > point.position().x + 40; });
    ASSERT_TRUE(rope.Schwingen);
    // The grip is taken one tile above his map position, and its distance from the rope point is
    // the rope's length, about 120. The last visible rope piece is number 14.
    const Point toGrip = heroOnMap() + Point(0, tile) - point.position();
    EXPECT_NEAR(std::hypot(toGrip.x, toGrip.y), 120, 5);
    EXPECT_EQ(timesHeard("ShootHookImpact.caf"), 1);
    EXPECT_TRUE(rope.SeilArray[14].visible());
    EXPECT_FALSE(rope.SeilArray[15].visible());

    holdFor(Control::jump, 1);
    EXPECT_FALSE(rope.Schwingen || rope.Haken->visible() || rope.SeilArray[0].visible());
    land();
  }
}

TEST_F(Movement, DuskvalesFeverComesInTwoStagesAndEndsWithTheRun) {
  use("duskvale");
  startOnFlat();
  hold(Control::right);
  framesUntil([] { return hero().right == 22; });
  // The 81 frames count from full speed, not from the press. The first stage lifts 22 to 23.1, and
  // by 140 frames after the fever began the second has lifted it to 27.5.
  EXPECT_EQ(framesUntil([] { return hero().speedRunning; }), 81);
  frames(100);
  EXPECT_FLOAT_EQ(hero().right, 1.05f * 22);
  frames(40);
  EXPECT_FLOAT_EQ(hero().right, 1.25f * 22);
  stop();
  EXPECT_EQ(hero().fieberMode, 0);
}

TEST_F(Movement, HeIdlesInEachEditionsOwnWay) {
  const std::pair<const char*, std::set<int>> idles[] = {
      {"1", {33, 34, 35}}, {"2", {1, 2, 3}}, {"3", {1, 2, 3, 40, 41, 33, 34, 35, 36, 37, 38, 39}}};
  for (const auto& [edition, expected] : idles) {
    use(edition);
    startOnFlat();
    std::set<int> poses;
    // At least 300 frames run even if the set is complete sooner, so that a stray pose has time to
    // show. One pose too many keeps the sets unequal and fails the test at frame 4000.
    for (int frame = 0; frame < 4000 && (frame < 300 || poses != expected); ++frame) {
      frames(1);
      poses.insert(hero().Zustand);
    }
    EXPECT_EQ(poses, expected) << edition;
  }
}

TEST_F(Movement, TheSameSeedAndTouchesGiveTheSameRun) {
  const auto trace = [&] {
    use("duskvale");
    start(onFloor({".       ?B", ".", ".", ".    @      b   /##\\   s     d"}));
    std::string seen;
    hold(Control::right);
    for (int hop = 0; hop < 8 && !gui().bGameOver(); ++hop) {
      // The holds grow from 1 to 22 frames over the eight hops, so short and long jumps both enter
      // the trace. The hero's printout and every item's x are compared as text, so the smallest
      // printed difference counts.
      holdFor(Control::jump, 3 * hop + 1);
      frames(25);
      seen += run("print hero");
      for (const CCSprite& item : level().objects.itemArray) seen += fmt::format("{} ", item.position().x);
    }
    return seen;
  };
  const std::string first = trace();
  EXPECT_EQ(trace(), first);
}

}  // namespace
}  // namespace tib
