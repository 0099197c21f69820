/*
 * Lets the hero die in a pit, on spikes, by an enemy or by a direct `GameOver`, then takes up an
 * offer to play on. `pushPlayOn` rewinds him along the recorded trail, while `pushPlayOnForward`
 * carries him on in a bubble. The tests wait for the game over, press the button and step frames
 * until the rewind or the bubble has ended. Then they check where he is, how long he stays
 * immortal, what became of the enemies and whether the controls answer.
 */
#include "game/common/Nodes.h"
#include "game/gui/Gui.h"
#include "tests/game/level/hero/HeroTest.h"

namespace tib {
namespace {

class Continues : public HeroTest {
protected:
  /// Ground up to column 30, then a pit that is `width` columns wide, then ground again.
  void startBeforePit(std::string_view edition, const std::string& top = ".    @", size_t width = 8) {
    use(edition);
    // With the default width the pit takes columns 30 to 37 and the ground goes on from 38. The
    // same string serves for three rows, so `floorY` holds here as well.
    const std::string ground = std::string(30, '#') + std::string(width, ' ') + std::string(60, '#');
    start({top, ground, ground, ground}, {.keys = {{key::gems, 500}, {key::firstDeath, 1}}});
  }

  void runIntoPit() { runToDeath(); }

  void runToDeath() {
    hold(Control::right);
    // The arrow stays down until the game is over and is let go afterwards, so no finger of this
    // run is left over for the rewind.
    framesUntil([] { return gui().bGameOver(); }, 2000);
    release(Control::right);
  }

  void choose(std::string_view action) {
    wait(2.5);
    press(action);
  }

  /// Answers how many records were played back.
  int rewind() {
    // Must be read before the button is pressed, since the rewind uses up records from then on.
    const int before = level().rewind.timeBackArrayCount;
    choose("pushPlayOn");
    int reached = level().rewind.timeBackArrayCount;
    framesUntil([&] {
      // Keeps the lowest count seen, so records added when play resumes cannot shrink the answer.
      // A trail that goes from 200 down to 169 gives 31, even if it has grown again by the last
      // look.
      reached = std::min(reached, level().rewind.timeBackArrayCount);
      return !level().rewind.timeBackEnabled;
    });
    return before - reached;
  }

  void expectHeRuns() {
    land();
    // Five frames are enough to show that the controls answer, and too few to take him far from
    // where he was set down.
    hold(Control::left);
    frames(5);
    EXPECT_GT(hero().left, 4);
    release(Control::left);
  }

  /// A finger held on the right arrow since before he was set down runs him; a jump needs a fresh touch.
  void expectTheHeldArrowRunsHimWithoutAJump() {
    EXPECT_GT(hero().right, 0);
    const double start = heroOnMap().x;
    // Stops at the first jump, so a jump of a few frames cannot pass unseen between two checks.
    for (int frame = 0; frame < 30 && !hero().isJumping; ++frame) frames(1);
    EXPECT_FALSE(hero().isJumping) << "a jump needs a fresh touch";
    EXPECT_GT(heroOnMap().x, start + 20);
  }
};

TEST_F(Continues, ARewindEndsOnSafeGroundAndClearsTheEnemiesNearIt) {
  for (const std::string_view edition : {"1", "2", "3"}) {
    SCOPED_TRACE(edition);
    startBeforePit(edition);
    runIntoPit();
    ObjectList<>& items = level().objects.itemArray;
    act([&] {
      // Column 29 is close to where the rewind ends, column 60 is far off: the first beetle must
      // go and the second must stay.
      for (const double column : {29, 60}) {
        items.addObject(
            place(level().layer, CCSprite::node(), Point(column, 5) * tile + level().terrain.scroll()));
        items[items.count() - 1].Type = kind::stingBeetle;
      }
    });
    EXPECT_GE(rewind(), 31);
    // Allows columns 27 to 30, which is the last ground before the pit.
    EXPECT_NEAR(heroOnMap().x, 28.5 * tile, 1.5 * tile);
    // He is set down one tile above the floor, which is why his pose is falling and `expectHeRuns`
    // lands him first.
    EXPECT_NEAR(heroOnMap().y, floorY + tile, 1.5);
    EXPECT_EQ(hero().powers.immortal, 49) << "50, less the frame in which it ended";
    EXPECT_EQ(hero().Zustand, pose::falling);
    // A cleared enemy is moved far off the map and stays in the array, so the indices 0 and 1
    // still hold.
    EXPECT_EQ(items[0].position().x, -999999);
    EXPECT_NEAR(onMap(items[1]).x, 60 * tile, 0.01) << "neither has a tag, which does not make them one";
    expectHeRuns();

    // A second fall after the rewind must kill him again.
    runIntoPit();
    EXPECT_TRUE(hero().isDead);
  }
}

// The plunger starts the hunt's clock and the tally row's together; a rewind holds the hunt's.
TEST_F(Continues, AHuntsTallyRowLastsAsLongAsTheHuntThroughARewind) {
  startBeforePit("2");
  act([] {
    // Set in the same step as the row is added, so that both clocks begin together and can be
    // compared to within one frame.
    level().objects.miniGameTime = 720;
    gui().addMedalGUI();
  });
  const Gui::MiniGame& hunt = gui().state().miniGame;
  runIntoPit();
  EXPECT_GT(rewind(), 20);
  EXPECT_NEAR(hunt.framesLeft, level().objects.miniGameTime, 1);
  framesUntil([] { return level().objects.miniGameTime <= 10; }, 1000);
  EXPECT_TRUE(hunt.row) << "the hunt runs on; its tally is gone";
  frames(30);
  EXPECT_FALSE(hunt.row);
}

TEST_F(Continues, ARewindNeverEndsOnTheSpikesThatKilledHim) {
  for (const std::string_view edition : {"2", "3"}) {
    SCOPED_TRACE(edition);
    use(edition);
    // The strip begins in column 11, straight after the free ground, which gives the limit checked
    // below.
    start(onFloor({".    @     " + std::string(60, '^')}),
          {.keys = {{key::gems, 500}, {key::firstDeath, 1}}});
    runToDeath();
    rewind();
    land();
    EXPECT_LT(heroOnMap().x, 11 * tile) << "back on the ground before the strip, not on it";
  }
}

TEST_F(Continues, AFingerOnTheArrowsThroughTheOfferOrTheRewindRunsWhenTheRewindEnds) {
  for (const std::string_view edition : {"1", "2", "3"}) {
    for (const bool beforePlayOn : {true, false}) {
      SCOPED_TRACE(fmt::format("edition {}, {} play on", edition, beforePlayOn ? "before" : "after"));
      startBeforePit(edition);
      runIntoPit();
      wait(2.5);
      // Finger 1 lies on the right arrow, either before the button is pressed or once the rewind
      // runs. Finger 2 lies in the jump zone and goes down during the rewind in both cases.
      if (beforePlayOn) game().down(1, {150, 50});
      press("pushPlayOn");
      frames(3);
      ASSERT_TRUE(level().rewind.timeBackEnabled);
      if (!beforePlayOn) game().down(1, {150, 50});
      game().down(2, {400, 150});
      framesUntil([] { return !level().rewind.timeBackEnabled; });
      frames(2);
      expectTheHeldArrowRunsHimWithoutAJump();
      // Both fingers are lifted so that the next round starts with none down.
      game().up(1);
      game().up(2);
    }
  }
}

// The rewind takes him some four tiles back from where he died, and clears what lies within seven of there.
TEST_F(Continues, ARewindClearsTheEnemyThatKilledHimAtHandButNotAGoblinThatThrewFromAfar) {
  for (const std::string_view edition : {"2", "3"}) {
    for (const auto& [gid, isCleared] :
         {std::pair(mark::toad, true), {mark::bumbleBee, true}, {mark::goblin, false}}) {
      SCOPED_TRACE(fmt::format("edition {}, gid {}", edition, gid));
      use(edition);
      start(onFloor({".    @                    E"}, 200),
            {.cells = {{'E', {{{"Info", gid}}}}}, .keys = {{key::gems, 500}, {key::firstDeath, 1}}});
      // With one heart left, the first hit ends the game.
      setHearts(1);
      const auto enemies = [] {
        // Gathers the enemies anew at each call and leaves out inert items.
        std::vector<CCSprite*> found;
        for (CCSprite& item : level().objects.itemArray) {
          if (item.Type != kind::inert) found.push_back(&item);
        }
        return found;
      };
      ASSERT_FALSE(enemies().empty());
      runToDeath();
      // Noted before the rewind, because clearing an enemy moves it away and its place would be
      // lost.
      const double enemy = onMap(*enemies()[0]).x;
      rewind();
      const double gap = std::abs(enemy - heroOnMap().x) / tile;
      // Ties the outcome to the distance: under seven tiles, which is 189 points, the enemy must
      // be gone, and from there on it must remain.
      EXPECT_EQ(gap < 7, isCleared) << gap;
      for (const CCSprite* part : enemies()) EXPECT_EQ(part->position().x < -99999, isCleared);
      EXPECT_EQ(hero().powers.immortal, 49);
    }
  }
}

TEST_F(Continues, ARewindMendsWornStonesButNotSmashedOnes) {
  use("1");
  // One stone hangs above him in column 5. The other closes the top of a shaft in column 10, so he
  // falls to his death when it gives way.
  start({".    C", ".", ".", ".    @", "##########C#####", "########## #####", "########## #####"},
        {.keys = {{key::gems, 500}}});
  dropAt(5.5, 3.2);
  holdFor(Control::jump, 1);
  land();
  holdFor(Control::jump, 40);
  ASSERT_FALSE(level().terrain.isSolid(cellOf(5, 6)));
  dropAt(10.5, 3.5);
  framesUntil([] { return gui().bGameOver(); });
  rewind();
  // Height 2 is the top row of the ground, where the worn stone lay; height 6 is the row of the
  // smashed one.
  EXPECT_TRUE(level().terrain.isSolid(cellOf(10, 2)));
  EXPECT_FALSE(level().terrain.isSolid(cellOf(5, 6)));
}

TEST_F(Continues, ARewindThatRunsOutOfTrailIsStillCompleted) {
  startBeforePit("3");
  const Point begin = heroOnMap();
  // Ends the game right after the start, when the trail holds fewer records than a full rewind
  // takes.
  act([] { gameEngine::sharedInstance()->GameOver(); });
  EXPECT_LT(rewind(), 31);
  EXPECT_GT(hero().powers.immortal, 40);
  EXPECT_NEAR(heroOnMap().x, begin.x, 1);
  expectHeRuns();
}

TEST_F(Continues, ARestartAtTheBossRewindsToTheBossNotToTheLevelStart) {
  for (const std::string_view edition : {"2", "3", "duskvale"}) {
    SCOPED_TRACE(edition);
    use(edition);
    start(onFloor({".    @" + std::string(80, ' ') + "F"}, 120),
          {.keys = {{key::gems, 500}, {key::firstDeath, 1}}});
    set({{key::bossFight, true}});
    // The scene is built anew with the key already set, which makes this a restart at the boss.
    showScene([] { return routes().levelScene({.level = 1}); });
    framesUntil([] { return !gui().Intro(); });
    land();
    const Point restart = heroOnMap();
    // He began in column 5, so a place beyond column 60 proves that the restart did not use the
    // level's start.
    ASSERT_GT(restart.x, 60 * tile);
    act([] { gameEngine::sharedInstance()->GameOver(); });
    EXPECT_LT(rewind(), 31);
    EXPECT_NEAR(heroOnMap().x, restart.x, 2);
  }
}

TEST_F(Continues, AFullTrailKeepsTheStartAndTheNewestRecords) {
  startBeforePit("1");
  Rewind& trail = level().rewind;
  const Point first = trail.timeBackArray[0].playerPoint;
  // Leaves room for 20 more records, so the trail fills up during the run to the pit.
  trail.timeBackArrayCount = Rewind::mostRecords - 20;
  runIntoPit();
  EXPECT_EQ(trail.timeBackArray[0].playerPoint, first);
  rewind();
  // Ending at the pit's edge shows that the newest records were kept as well as the first.
  EXPECT_NEAR(heroOnMap().x, 28.5 * tile, 1.5 * tile);
}

TEST_F(Continues, DuskvaleRewindsToItsFlagEveryTime) {
  startBeforePit("duskvale");
  runTo(15);
  stop();
  const double flag = heroOnMap().x;
  act([] { gameEngine::sharedInstance()->activateBoostD(); });
  // Two rounds, since the first rewind must not use up the flag.
  for (int death = 0; death < 2; ++death) {
    runIntoPit();
    rewind();
    EXPECT_NEAR(heroOnMap().x, flag, 2);
    land();
    EXPECT_FALSE(level().rewind.rewind1);
  }
}

TEST_F(Continues, TheBubbleSetsHimDownAheadOrElseBehind) {
  // A pit of 12 columns ends at column 42, where he comes down on the far side. One of 130 is too
  // wide, so he returns to column 29, the last before it.
  for (const auto& [width, column] : {std::pair(12, 42), {130, 29}}) {
    SCOPED_TRACE(width);
    startBeforePit("duskvale", ".    @", width);
    runIntoPit();
    choose("pushPlayOnForward");
    EXPECT_GT(hero().powers.immortal, 440);
    // The immortal time also runs during the flight: at 46 the bubble still carries him, and one
    // frame later it ends and the time is set to 179.
    framesUntil([] { return hero().powers.immortal == 46; });
    EXPECT_TRUE(hero().bubbleForwardBoost);
    frames(1);
    EXPECT_FALSE(hero().bubbleForwardBoost);
    EXPECT_EQ(hero().powers.immortal, 179);
    wait(1);
    EXPECT_NEAR(heroOnMap().x / tile, column + 0.7, 0.8);
    EXPECT_NEAR(heroOnMap().y, floorY, 0.01);
    EXPECT_EQ(hero().bubble->opacity(), 0);
    EXPECT_EQ(hero().Player->opacity(), 255);
    expectHeRuns();
  }
}

TEST_F(Continues, AFingerHeldOnAnArrowInTheBubbleRunsWhenItSetsHimDown) {
  startBeforePit("duskvale", ".    @", 12);
  runIntoPit();
  choose("pushPlayOnForward");
  // Just before the bubble ends at 46, so the finger is already down when he is released.
  framesUntil([] { return hero().powers.immortal == 50; });
  game().down(1, {150, 50});
  framesUntil([] { return !hero().bubbleForwardBoost; });
  frames(2);
  expectTheHeldArrowRunsHimWithoutAJump();
  game().up(1);
}

TEST_F(Continues, TheBubbleRisesWhileJumpIsHeldAndStaysOnTheScreen) {
  startBeforePit("duskvale");
  runIntoPit();
  choose("pushPlayOnForward");
  holdFor(Control::jump, 120);
  // The upper limit of the flight; with jump let go he sinks to the lower one, at 80.
  EXPECT_NEAR(hero().position().y, 290, 1);
  frames(180);
  EXPECT_NEAR(hero().position().y, 80, 1);
}

}  // namespace
}  // namespace tib
