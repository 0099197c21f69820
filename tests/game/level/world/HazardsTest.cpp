/*
 * Measures the rhythm and reach of enemies and traps that move by themselves: swingers, fireballs,
 * droppers, goblins, spiders, a rock and rockets. Most cases draw one such object, run it for a
 * fixed number of frames or until a sound, a type or its `help` counter marks a phase, and compare
 * positions on the map. Because counts start where the last wait ended, the order of the waits is
 * part of what is checked. Window positions are used where the edge of the screen matters.
 */
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/level/world/Body.h"
#include "game/level/world/HitBoxes.h"
#include "tests/game/level/world/WorldTest.h"

namespace tib {
namespace {

using Hazards = WorldTest;

TEST_F(Hazards, SwingersKeepTheirAxisAndReach) {
  const struct {
    Gid gid;
    int type;
    // Width and height of the box that the swinger's position covers; the axis it does not use
    // stays at 0.
    Size reach;
  } cases[] = {{mark::bumbleBee, kind::bumbleBee, {0, 117}},
               {mark::bird, kind::bird, {234, 0}},
               {mark::jellyfish, kind::jellyfish, {0, 93.6}},
               {mark::fish, kind::fish, {156, 0}}};
  for (const auto& [gid, type, reach] : cases) {
    start("3", {".             Z", ".", ".", ".", ".  @"}, {{'Z', gid}});
    const Point first = onMap(item(type));
    // Runs 318 frames, enough for the full reach to show on both sides.
    const Rect range = rangeOf(item(type), 318);
    EXPECT_NEAR(range.size.width, reach.width, 0.2) << type;
    EXPECT_NEAR(range.size.height, reach.height, 0.2) << type;
    // After those frames it is back at its start. One coordinate stays fixed, so comparing the sum
    // covers the one that swings.
    EXPECT_NEAR(onMap(item(type)).x + onMap(item(type)).y, first.x + first.y, 0.01);
  }
}

TEST_F(Hazards, FireballsAreBackAtTheirStartAfterEveryCycle) {
  for (const std::string_view edition : everyEdition) {
    for (const Gid gid : {mark::fireball, mark::secondFireball, mark::thirdFireball}) {
      SCOPED_TRACE(fmt::format("{} {}", edition, gid));
      start(edition, {".            Z", ".  @"}, {{'Z', gid}});
      CCSprite& ball = item(kind::fireball);
      // High enough for the top of its leap to lie above the window.
      shiftBy(ball, {0, 4 * tile});
      // Taken after the shift, because the ball must come back to the raised place.
      const Point first = onMap(ball);
      const float size = ball.scaleY();
      double top = 0;
      // 250 frames have to hold a whole number of cycles, since the checks below expect the ball
      // exactly at its start again.
      for (int i = 0; i < 250; ++i) {
        frames(1);
        top = std::max(top, ball.position().y);
      }
      // The whole ball has left the window at the top of its leap, not just its middle.
      EXPECT_GT(top, level().layout.ScreenHeight + ball.contentSize().height);
      EXPECT_GT(top - ball.position().y, 200);
      EXPECT_NEAR(onMap(ball).x, first.x, 0.01);
      EXPECT_NEAR(onMap(ball).y, first.y, 0.01);
      // The sign counts too, so a ball left upside down by its leap would fail.
      EXPECT_EQ(ball.scaleY(), size);
    }
  }
}

TEST_F(Hazards, LeapingFishDimsUnderWaterAndLeapsAgain) {
  start("duskvale", {".            Z", ".  @"}, {{'Z', mark::leapingFish}});
  framesUntil([&] { return heard("sharkUp.caf"); });
  // Counted from leap to dive; with the 50 and 100 frames below, a full cycle takes 160 + 50 + 100
  // = 310 frames.
  EXPECT_EQ(framesUntil([&] { return heard("sharkDown.caf"); }), 160);
  frames(50);
  // The fish has the type of a fireball, so that is what has to be asked for.
  EXPECT_EQ(item(kind::fireball).opacity(), 50);
  EXPECT_EQ(framesUntil([&] { return heard("sharkUp.caf"); }), 100);
}

TEST_F(Hazards, PufferFishAndPlantsDropInTheirRhythm) {
  const struct {
    const char* edition;
    Gid gid;
    int period;
    float speed;
  } cases[] = {{"3", mark::pufferFish, 90, -1},
               {"2", mark::drippingPlant, 250, -2},
               {"duskvale", mark::drippingPlant, 154, -2}};
  for (const auto& [edition, gid, period, speed] : cases) {
    SCOPED_TRACE(gid);
    start(edition, {".                Z", ".", ".", ".", ".", ".  @"}, {{'Z', gid}});
    framesUntil([&] { return shots() == 1; });
    EXPECT_EQ(lastShot().ySpeed, speed);
    // The period has to be exact except in duskvale, where it may differ by up to 30 frames.
    EXPECT_NEAR(framesUntil([&] { return shots() == 2; }), period, level().edition.dusk() ? 30 : 0);
  }
}

TEST_F(Hazards, DropSplashesOnTheGroundAndTheSplashGoesAway) {
  start("3", {".         Z", ".", ".", ".  @"}, {{'Z', mark::drippingPlant}});
  // Counted before the first drop falls, so the count is the same again only when both the drop
  // and its splash are gone.
  const size_t items = level().objects.itemArray.count();
  framesUntil([&] { return !ofType(level().objects.itemArray, kind::acidSplash).empty(); });
  // The ground is three tiles high, and the splash sits about 6 points above it.
  EXPECT_NEAR(onMap(item(kind::acidSplash)).y, 3 * tile + 6, 2);
  EXPECT_LT(framesUntil([&] { return level().objects.itemArray.count() == items; }), 25);
}

TEST_F(Hazards, GoblinFiresOnItsEightiethAimingTurnAndHitsTheHero) {
  start("1", {".  @       g"});
  const CCSprite& arm = item(kind::goblin, goblinPart::arm);
  // The arm counts its turns upwards from 100, and some may have passed while the level started.
  // With 102 there, two are done, and the shot must follow 78 frames later.
  const int turnsSoFar = static_cast<int>(arm.Move) - 100;
  const int hearts = gui().iHerz();
  EXPECT_EQ(turnsSoFar + framesUntil([&] { return shots() == 1; }), 80);
  EXPECT_EQ(framesUntil([&] { return shots() == 2; }), 193);
  // By the time of the second shot, the first has reached him and cost one heart.
  EXPECT_EQ(gui().iHerz(), hearts - 1);
}

TEST_F(Hazards, TurningGoblinStaysInOnePieceAndTheOtherIgnoresItsBack) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    start(edition, {".         g", ". g   @   g"});
    frames(2);
    // Each goblin is made of three sprites in a row, so `3 + part` picks those of the second
    // goblin. It stands in column 10, and its middle is at 10.5 tiles.
    const auto offsets = [&] {
      std::vector<double> all;
      for (size_t part = 0; part < 3; ++part)
        all.push_back(onMap(item(kind::goblin, 3 + part)).x - 10.5 * tile);
      return all;
    };
    const std::vector<double> facingLeft = offsets();
    // Moves him from column 6 to column 14, past the goblin, which therefore has to turn round.
    shiftBy(*hero().Player, {8 * tile, 0});
    frames(1);
    for (size_t part = 0; part < 3; ++part) {
      // Turning mirrors each part about the goblin's middle; a part flipped in place only would
      // leave a gap between them.
      EXPECT_NEAR(offsets()[part], -facingLeft[part], 0.01);
      // The other half of turning: the parts are drawn mirrored, with the horizontal scale
      // negative.
      EXPECT_EQ(item(kind::goblin, 3 + part).scaleX(), -item(kind::goblin, 3 + part).scaleY());
    }
    // Without the added 3 this is the first goblin's arm, which must still be at its starting
    // value and so has not begun to aim.
    EXPECT_EQ(item(kind::goblin, goblinPart::arm).Move, level().edition.dusk() ? 125 : 100);
  }
}

TEST_F(Hazards, AGoblinLeansItsBodyAndArmTowardsTheHeroAndKeepsItsHeadUpright) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    // He stands higher than it, on its left and then on its right, but not so steeply above that it cannot
    // aim.
    start(edition, {".  @", ". ####             #####", ".", ".          g", ".          g"});
    const CCSprite& body = item(kind::goblin, goblinPart::body);
    const CCSprite& head = item(kind::goblin, goblinPart::head);
    const CCSprite& arm = item(kind::goblin, goblinPart::arm);
    // Feet and head are noted before it leans, as the fixed points for the checks after it.
    const Point feet = footOf(body);
    const Point headPlace = head.position();
    // Its feet are where they were before it had hips, and cones still hit it from just above them.
    EXPECT_NEAR(headPlace.y - feet.y, (edition == "2" || edition == "duskvale" ? 1.07 : 1.2) * tile, 0.01);
    EXPECT_NEAR(targetBox(level(), body)->origin.y, feet.y + 5 * level().tf(), 0.01);

    // Leaning takes time, and 40 frames are enough to pass 20 degrees.
    frames(40);
    // A positive rotation is clockwise, which lifts the front of a goblin that faces left.
    EXPECT_GT(arm.rotation(), 20);
    EXPECT_GT(body.rotation(), 20);
    EXPECT_EQ(head.rotation(), 0);
    EXPECT_EQ(head.position(), headPlace);
    // It leans from its hips, well above its feet.
    EXPECT_GT(body.position().y - feet.y, 0.3 * tile);

    // Carries him from column 3 to column 20, from the left ledge to the right one, so the lean
    // must change its sign.
    shiftBy(*hero().Player, {17 * tile, 0});
    frames(40);
    EXPECT_LT(arm.rotation(), -20);
    EXPECT_LT(body.rotation(), -20);
    EXPECT_EQ(head.rotation(), 0);
  }
}

// The maps mark a spider in the empty cell under the roof.
TEST_F(Hazards, ASpidersThreadReachesUpToTheRoof) {
  for (const std::string_view edition : {"2", "3", "duskvale"}) {
    SCOPED_TRACE(edition);
    start(edition, {".        XXX", ".         S", ".", ".", ".", ".  @"});
    CCSprite& spider = item(kind::spider);
    // Cell rows are counted from the top and map heights from the bottom, hence the conversions
    // here and below.
    const Terrain& terrain = level().terrain;
    // Up from its cell.
    Cell roof{10, terrain.rows - 1 - static_cast<int>(onMap(spider).y / tile)};
    while (terrain.itemLayer.at(roof) == 0) --roof.y;
    // At the bottom of its drop, where the thread is longest.
    framesUntil([&] { return spider.help == 50; });
    // The thread is a child of the spider and moves with it, so its upper end has to be worked out
    // in window coordinates.
    const CCNode& thread = *spider.getChildByTag(childTag::thread);
    // The lower edge of a cell in row y lies rows - y - 1 tiles above the bottom. Here the roof is
    // the ninth row from below, so its lower edge is eight tiles up.
    const double roofBottom =
        terrain.Level_1->convertToWorldSpace({0, (terrain.rows - roof.y - 1) * terrain.tileSize}).y;
    EXPECT_NEAR(thread.convertToWorldSpace({0, thread.contentSize().height}).y, roofBottom, 2);
  }
}

TEST_F(Hazards, SpiderGoesDownToTheGroundAndBackToTheCeiling) {
  for (const std::string_view edition : {"3", "duskvale"}) {
    start(edition, {".        XXX", ".         S", ".", ".", ".", ".  @"});
    CCSprite& spider = item(kind::spider);
    // `help` runs as the spider's clock: at 50 it is at the bottom and at 150 it is back under the
    // roof.
    framesUntil([&] { return spider.help == 50; });
    EXPECT_NEAR(onMap(spider).y, 3 * tile - 6, 4);
    framesUntil([&] { return spider.help == 150; });
    EXPECT_NEAR(onMap(spider).y, 8 * tile - 21, 2);
    // Waits for the next descent, which shows that the movement repeats.
    framesUntil([&] { return heard("SpiderGoesDown.caf"); });
  }
}

TEST_F(Hazards, RockWaitsForTheHeroThenSmashesBlocksAndLeavesTheScreenWhereItWas) {
  start("duskvale", {".        XXXX", ".         Z", ".", ".", ".", ".  @     B??B"}, {{'Z', mark::rock}});
  CCSprite& rock = item(kind::rock);
  // With the hero far away the rock must not move at all, so its range over 200 frames has no
  // height.
  EXPECT_EQ(rangeOf(rock, 200).size.height, 0);
  // Brings him to 79 points left of the rock, close enough to set it off.
  shiftBy(*hero().Player, {rock.position().x - 79 - hero().position().x, 0});
  EXPECT_EQ(framesUntil([&] { return heard("stoneDown.caf"); }), 24);

  framesUntil([&] { return heard("stoneGround.caf"); });
  // The row has blocks in columns 9 to 12. The rock takes out the two in the middle, and the outer
  // ones must stand, so it may not reach beyond its own width.
  EXPECT_THAT((std::array{tileAt(9, 0), tileAt(10, 0), tileAt(11, 0), tileAt(12, 0)}),
              testing::ElementsAre(gid::stone, 0, 0, gid::stone));
  // Noted at the impact, before the shaking starts, as the place to which the view has to return.
  const Point layer = level().layer.position();
  framesUntil([&] { return level().view.stampEffect; }, 3);
  framesUntil([&] { return !level().view.stampEffect; }, 25);
  EXPECT_NEAR(level().layer.position().y, layer.y, 1);
  // The rock's own clock must also get as far as 150 after the impact.
  framesUntil([&] { return rock.help == 150; });
}

TEST_F(Hazards, BowlBeetleSinksIntoItsStumpAndComesBack) {
  start("1", {".        u", ".        TT", ".  @     TT"});
  CCSprite& beetle = item(kind::bowlBeetle);
  const double top = onMap(beetle).y;
  framesUntil([&] { return beetle.help == 0; });
  // It sinks 1.25 points in each of 49 steps, 61.25 in all, and shrinks to a fifth while it does.
  EXPECT_NEAR(onMap(beetle).y, top - 49 * 1.25, 0.01);
  EXPECT_NEAR(beetle.scale(), 0.2, 0.001);
  // The clock runs on below zero; at -100 the beetle is out again in full size.
  framesUntil([&] { return beetle.help == -100; });
  EXPECT_NEAR(onMap(beetle).y, top, 0.01);
  EXPECT_EQ(beetle.scale(), 1);
}

TEST_F(Hazards, RocketsWarnAtTheScreensEdgeAlongTheirPathBeforeTheyFly) {
  start("duskvale", {".Z     @"}, {{'Z', mark::rocketLevel}});
  // He stands still for a long time here, so the rockets must not be able to end the level.
  hero().powers.immortal = hero().powers.immortalKill = 9999;
  // Rockets have the type of a wasp, so they are found under that one.
  const auto rockets = [&] { return ofType(level().objects.itemArray, kind::wasp); };
  const auto onScreen = [](const CCSprite& rocket) {
    // The middle of the sprite is converted with the level's zoom included, so it shows where the
    // rocket is seen and not where it is on the map.
    return rocket.convertToWorldSpace(rocket.contentSize().centre());
  };
  EXPECT_NEAR(framesUntil([&] { return rockets().size() == 4; }), 600, 1);
  // A counted reference, because the rocket leaves the level's array in the end while this case
  // still holds it.
  const Ref<CCSprite> first = rockets()[0];
  frames(1);
  const Point start = onScreen(*first);
  frames(200);
  ASSERT_GT(level().layer.scaleX(), 1.15) << "he stands, and the level is zoomed in";
  // It is held before the frame's zoom, which may move it by a fraction of a point.
  EXPECT_NEAR(onScreen(*first).x, start.x, 0.5);
  EXPECT_NEAR(onScreen(*first).y, start.y, 0.5);
  const double width = level().layout.ScreenWidth;
  for (CCSprite* rocket : rockets()) {
    const double x = onScreen(*rocket).x;
    // The rockets come from both sides, so the distance to the nearer edge is measured.
    EXPECT_NEAR(std::min(x, width - x), 15, 0.5) << "its warning line starts from a rocket in sight";
    const Point middle =
        rocket->convertToWorldSpace(rocket->getChildByTag(childTag::warningLine)->boundingBox().centre());
    EXPECT_TRUE(middle.x > 0 && middle.x < width);
  }
  // From here the map position is compared, as the rocket now flies by itself and is no longer
  // tied to the screen.
  const double held = first->position().x;
  frames(30);
  // Of these 30 frames it flies for about 20, at 3.25 points each to the left, which makes 65; the
  // tolerance of 7 covers about two frames more or less.
  EXPECT_NEAR(first->position().x, held - 20 * 3.25, 7);
  EXPECT_FALSE(first->getChildByTag(childTag::warningLine)->visible());
  framesUntil([&] { return rockets().empty(); }, 300);
}

}  // namespace
}  // namespace tib
