/*
 * Checks how a run is won, lost, paid for and restarted, across the editions. Most cases choose an
 * edition, build a map with saved keys where they matter, play up to an event, then read the
 * level's outcome, the interface and the saved keys. Boss cases share one table and two helpers,
 * so the rainbow and the arena command are held to the same result. Keys given to the start are in
 * place before the level opens, while changes to a running level go through act.
 */
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "engine/render/textures/CCTexture2D.h"
#include "game/common/Boosts.h"
#include "game/gui/Gui.h"
#include "game/level/rules/Hit.h"
#include "platform/base/Exception.h"
#include "tests/game/level/hero/HeroTest.h"

namespace tib {
namespace {

/// A boss level of each edition that has them, and the column at which the hero stands in its arena.
const struct BossLevel {
  const char* edition;
  int number;
  double arenaColumn;
} bossLevels[] = {{"2", 8, 273.5}, {"3", 20, 284.4}, {"duskvale", 20, 284.4}};

// Adds to the hero's fixture a way to activate a boost and the two halves of a boss test: starting
// the run, and checking where it led.
class Rules : public HeroTest {
protected:
  // The engine method is called inside act, and its answer comes back through the captured
  // variable. False means the boost was refused.
  bool boost(bool (gameEngine::*activate)()) {
    bool tookEffect = false;
    act([&] { tookEffect = (gameEngine::sharedInstance()->*activate)(); });
    return tookEffect;
  }

  /// A short run to the rainbow, in a level of that number.
  void startRunTo(const char* edition, int number) {
    use(edition);
    // The floor is 350 columns wide because the arenas lie far beyond the short run, at columns
    // 273.5 and 284.4.
    start(onFloor({".    @                        F"}, 350), {.number = number});
  }

  /// The fight has begun, with the hero in the arena and the level not won.
  void expectTheFightAt(double arenaColumn) {
    // The saved key marks the start of the fight. The two seconds after it let him reach his place
    // before it is measured, and the level must not count as won meanwhile.
    framesUntil([] { return key::bossFight.asBool(); });
    wait(2);
    EXPECT_FALSE(level().outcome.Gewonnen_);
    EXPECT_NEAR(heroOnMap().x / tile, arenaColumn, 0.1);
  }
};

TEST_F(Rules, TheRainbowWinsAndThePitKillsInEveryEdition) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    use(edition);
    start(onFloor({".    @                        F"}));
    hold(Control::right);
    framesUntil([] { return level().outcome.Gewonnen_; });
    EXPECT_EQ(timesHeard("Complete.caf"), 1);
    EXPECT_THAT(run("print hero"), testing::HasSubstr(R"("won":true)"));
    wait(1);
    EXPECT_FALSE(hero().Player->visible());

    use(edition);
    // The floor is only 12 columns wide while the row above goes on for more than 50, so he runs
    // off its end into the pit long before the rainbow.
    start(onFloor({".    @" + std::string(50, ' ') + "F"}, 12));
    hold(Control::right);
    framesUntil([] { return gui().bGameOver(); });
    // The dead pose is expected one frame after the game is over, not in the same frame.
    frames(1);
    EXPECT_EQ(hero().Zustand, pose::dead);
  }
}

// Outside duskvale a bonus level ends when its time runs out, and its rainbow is nowhere to be seen.
TEST_F(Rules, ABonusLevelHasARainbowOnlyWhereItWins) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    use(edition);
    start(onFloor({".    @                 F" + std::string(30, ' ')}), {.kind = RunKind::bonus});
    const bool winsThere = edition == "duskvale";
    EXPECT_EQ(level().objects.EndRainbow->visible(), winsThere);
    hold(Control::right);
    // The same run wins in duskvale, which shows that 300 frames are enough to reach the rainbow's
    // column.
    frames(300);
    EXPECT_EQ(level().outcome.Gewonnen_, winsThere);
    EXPECT_FALSE(!winsThere && level().objects.EndRainbow->visible());
    release(Control::right);
  }
}

TEST_F(Rules, SpikesCostAHeartEverySixtyFrames) {
  use("3");
  start(onFloor({".    @     ^^^"}));
  setHearts(3);
  dropAt(12.5, 4.5);
  framesUntil([] { return gui().iHerz() == 2; });
  // The hit leaves a grace that has 59 frames to go when the wait returns. While it lasts the
  // spikes do nothing, so the next heart goes exactly 59 frames later, and the last one after 59
  // more.
  EXPECT_EQ(hero().powers.immortal, 59);
  EXPECT_EQ(framesUntil([] { return gui().iHerz() == 1; }), 59);
  EXPECT_EQ(framesUntil([] { return gui().bGameOver(); }), 59);
}

TEST_F(Rules, ADeathIsFinalEvenWhenThatFrameStillPosesHim) {
  startOnFlat({.keys = {{key::gems, 100}}});
  const int lives = key::lives.asInt();
  act([] {
    while (!gui().bGameOver()) {
      // A hit gives him grace, so it is cleared before each blow; otherwise the loop would never
      // reach the end of his hearts.
      hero().powers.immortal = 0;
      Getroffen(level());
    }
    // Puts him back in a living pose after his death and reports the death a second time, all
    // before another frame. Neither may undo the dead pose, and the number of lives must stay as
    // it was.
    hero().Zustand = pose::rising;
    gameEngine::sharedInstance()->GameOver();
  });
  wait(2.5);
  EXPECT_EQ(hero().Zustand, pose::dead);
  EXPECT_NEAR(heroOnMap().y, floorY - 300, 1) << "he hops once";
  EXPECT_EQ(key::lives.asInt(), lives);
  EXPECT_TRUE(isLive("pushPlayOn"));
}

TEST_F(Rules, ADailyWinStoresItsGainsOnceHoweverOftenItSaves) {
  const SaveKey beetles = progressKey(Mission::KilledBeetle);
  start(onFloor({".    @                        F"}),
        {.keys = {{beetles, 3}, {progressKey(Mission::WonWithoutShoot), 2}}});
  level().run.dailyChallengeAvailable = true;
  level().missions[Mission::KilledBeetle] += 2;
  // One frame of left is enough to spoil the win without left, which therefore stays 0 below.
  holdFor(Control::left, 1);
  hold(Control::right);
  framesUntil([] { return level().outcome.Gewonnen_; });
  // Gains are stored in units of 10000 above the old value: 3 + 2 * 10000 = 20003. Saving again
  // must not add them a second time, which would give 40003.
  EXPECT_EQ(beetles.asInt(), 20003);
  gameEngine::sharedInstance()->saveDailyMissionsValues();
  EXPECT_EQ(beetles.asInt(), 20003);
  EXPECT_EQ(progressKey(Mission::wonGames).asInt(), 10000);
  // The stored 2 turns into 1 with this win, whereas the double-jump mission, which had nothing
  // stored, turns into 2.
  EXPECT_EQ(progressKey(Mission::WonWithoutShoot).asInt(), 1);
  EXPECT_EQ(progressKey(Mission::WonWithoutDJump).asInt(), 2);
  EXPECT_EQ(progressKey(Mission::WonWithoutLeft).asInt(), 0);
}

TEST_F(Rules, ABossLevelsRainbowLeadsIntoTheArena) {
  for (const auto& [edition, number, arenaColumn] : bossLevels) {
    SCOPED_TRACE(edition);
    startRunTo(edition, number);
    hold(Control::right);
    framesUntil([] { return level().outcome.bossFight; });
    // Without the release he would run on from his place in the arena, and the column check would
    // fail.
    release(Control::right);
    expectTheFightAt(arenaColumn);
    EXPECT_NEAR(heroOnMap().y, floorY, 0.01);
    // A jump shows that the controls work again after the move to the arena.
    holdFor(Control::jump, 1);
    EXPECT_TRUE(hero().isJumping);
  }
}

// The driver's way into a boss fight, which the screen tours take to show the fight and its bar.
TEST_F(Rules, TheArenaCommandLeadsABossLevelIntoTheFightAsItsRainbowDoes) {
  for (const auto& [edition, number, arenaColumn] : bossLevels) {
    SCOPED_TRACE(edition);
    startRunTo(edition, number);
    run("arena");
    expectTheFightAt(arenaColumn);
    EXPECT_TRUE(gui().state().display.Balken_Rahmen->visible());
    EXPECT_EQ(gui().state().display.Balken_Rahmen->opacity(), 255);
    // The command works once per fight: a second call throws instead of starting the move again.
    EXPECT_THAT([&] { run("arena"); }, testing::ThrowsMessage<Exception>(testing::HasSubstr("has begun")));
  }
}

TEST_F(Rules, TheArenaCommandRefusesALevelWithoutABoss) {
  // Level 20 has a boss in other editions but not in edition 1, and the other two numbers are next
  // to boss levels, so both edition and number have to be looked at.
  for (const auto& [edition, number] : {std::pair("1", 20), std::pair("2", 7), std::pair("duskvale", 11)}) {
    SCOPED_TRACE(edition);
    startRunTo(edition, number);
    EXPECT_THAT([&] { run("arena"); }, testing::ThrowsMessage<Exception>(testing::HasSubstr("has no boss")));
    EXPECT_FALSE(level().outcome.bossFight);
  }
}

TEST_F(Rules, ARestartAtTheBossPlantsTheFlagOnHisGround) {
  for (const auto& [edition, number] : {std::pair("2", 8), std::pair("3", 20), std::pair("duskvale", 10)}) {
    SCOPED_TRACE(edition);
    use(edition);
    // A flag is refused in some boss levels, and planted the same way in any other.
    start(onFloor({".    @                                                            F"}, 350),
          {.number = number - 1});
    ASSERT_TRUE(boost(&gameEngine::activateBoostD));
    // The height of the pole above the hero is measured in the level before the boss, where he
    // plants the flag himself. The restart has to give the same height within one point.
    const double rise = level().checkpoints.mapFlagPole->position().y - heroOnMap().y;

    set({{key::bossFight, true}});
    // Opens the boss level directly with the fight already marked as begun, which makes it a
    // restart at the boss and not a run to him.
    showScene([&] { return routes().levelScene({.level = number}); });
    frames(2);
    land();
    const CCSprite& pole = *level().checkpoints.mapFlagPole;
    EXPECT_TRUE(pole.visible());
    EXPECT_GT(hero().position().x, 0);
    EXPECT_LT(hero().position().x, level().layout.ScreenWidth);
    EXPECT_NEAR(pole.position().y - heroOnMap().y, rise, 1);
  }
}

TEST_F(Rules, TheSuperCostumeGivesWayToTheOneHeBeganIn) {
  use("3");
  start(onFloor({".    @    i"}),
        {.keys = {{wornKey(Costume::original), false}, {wornKey(Costume::zombie), true}}});
  // Holding a reference keeps the texture alive while the super costume is worn. A bare pointer
  // could later match a different texture created at the same address.
  const Ref<CCTexture2D> zombie = hero().Player->texture();
  hold(Control::right);
  framesUntil([] { return hero().outfit.isSuperTib; });
  stop();
  EXPECT_NE(hero().Player->texture(), zombie.get());
  framesUntil([] { return !hero().outfit.isSuperTib; });
  holdFor(Control::jump, 5);
  EXPECT_EQ(hero().Player->texture(), zombie.get());
}

TEST_F(Rules, ABoostIsRefusedWhileItWouldBeWasted) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    use(edition);
    startOnFlat();
    for (const auto activate :
         {&gameEngine::activateBoostA, &gameEngine::activateBoostB, &gameEngine::activateBoostC}) {
      EXPECT_TRUE(boost(activate));
      // Duskvale takes a boost more than once, so up to two more are used there without checking
      // their answers. The next one must be refused in every edition.
      for (int again = 0; again < 2 && level().edition.dusk(); ++again) boost(activate);
      EXPECT_FALSE(boost(activate));
    }
    EXPECT_EQ(gui().iHerz(), 3);
    EXPECT_EQ(hero().powers.immortal, 840);
    EXPECT_TRUE(key::pineConeBoostUsed.asBool());
    wait(3.5);
  }
}

TEST_F(Rules, AFlagNeedsFirmGroundAndAHundredFramesAfterTheLast) {
  start(onFloor({".    @      BBB"}));
  // He stands on the row of blocks, which does not count as firm ground for a flag. The second
  // refusal comes just after a jump from the real floor.
  dropAt(13.5, 4.5);
  land();
  EXPECT_FALSE(boost(&gameEngine::activateBoostD));
  runTo(20);
  stop();
  holdFor(Control::jump, 1);
  EXPECT_FALSE(boost(&gameEngine::activateBoostD));
  land();

  ASSERT_TRUE(boost(&gameEngine::activateBoostD));
  // The saved place is split into his position on the screen and the scroll of the map. Their
  // difference is his position on the map.
  EXPECT_NEAR(key::checkpointPlayerX.asFloat() - key::checkpointMapX.asFloat(), heroOnMap().x, 0.01);
  EXPECT_NEAR(key::checkpointPlayerY.asFloat() - key::checkpointMapY.asFloat(), heroOnMap().y, 0.01);
  // The condition tries to plant a flag on every frame. Refused tries must not restart the count,
  // or the wait would never end.
  EXPECT_EQ(framesUntil([&] { return boost(&gameEngine::activateBoostD); }), 100);
}

TEST_F(Rules, TheHelicopterDropsHimAtItsSignWithThePotsHePassedAndAFlag) {
  // The pots are at columns 8 and 79, so both signs lie past the first and before the second. He
  // comes down 152 points beyond the sign's distance from his start: 4 tiles + 152 for column 9,
  // 55 tiles + 152 for column 60.
  for (const size_t sign : {9, 60}) {
    SCOPED_TRACE(sign);
    use("duskvale");
    std::string row = ".    @  P" + std::string(70, ' ') + "P";
    row[sign] = 'K';
    start(onFloor({row}, 120), {.keys = {{countKey(Boost::E), 1}, {selectedKey(Boost::E), true}}});
    wait(2);
    EXPECT_NEAR(heroOnMap().x, (static_cast<double>(sign) - 5) * tile + 152, 1);
    EXPECT_NEAR(heroOnMap().y, floorY, 0.01);
    EXPECT_TRUE(gui().hasPot(1));
    EXPECT_FALSE(gui().hasPot(2));
    EXPECT_NE(key::checkpointPlayerX.asFloat(), 0);
    EXPECT_FALSE(hero().kanonenBoosterEnabled);
  }
}

TEST_F(Rules, TheHelicopterHangsOverHimWhereHeLandsAndStaysWhenItHasFlownOff) {
  use("duskvale");
  start(onFloor({".    @  K" + std::string(70, ' ')}, 120),
        {.keys = {{countKey(Boost::E), 1}, {selectedKey(Boost::E), true}}});
  const auto helicopter = [] {
    const CCSpriteFrame* picture =
        CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("Helicopter_01.png");
    // The helicopter has no field to ask for, so it is found by the picture it shows. The layer
    // also has children that may not be sprites, hence the checked cast.
    for (size_t i = 0; i < level().layer.childCount(); ++i) {
      const auto* child = dynamic_cast<const CCSprite*>(level().layer.childAt(i));
      if (child && child->isFrameDisplayed(picture)) return child;
    }
    // The lambda's return type is deduced, so the null must have the same pointer type as the
    // child returned above.
    return static_cast<const CCSprite*>(nullptr);
  };
  framesUntil([&] { return helicopter() != nullptr; });
  // From here on the name hides the helper function hero() until the end of the test.
  const CCSprite& hero = *level().hero.Player;
  const Point above = hero.position() + Point(hero.contentSize().width / 2 + 25, 129);
  EXPECT_NEAR(helicopter()->position().x, above.x, 0.01);
  // He has fallen a little since, in the frame that went on after the ride.
  EXPECT_NEAR(helicopter()->position().y, above.y, 12);
  wait(5);
  ASSERT_TRUE(helicopter());
  // The sprite remains a child of the layer and is only transparent, so it is still found after it
  // has gone.
  EXPECT_EQ(helicopter()->opacity(), 0);
}

TEST_F(Rules, TheClockKillsHimToo) {
  use("2");
  startOnFlat();
  // Adds the difference that leaves exactly 1 on the clock: with 300 left it would add -299.
  act([] { gui().addTime(1 - gui().iTime()); });
  framesUntil([] { return gui().bGameOver(); });
  frames(1);
  EXPECT_EQ(hero().Zustand, pose::dead);
  EXPECT_TRUE(hero().isDead);
}

TEST_F(Rules, ThePlainVariantsCheckpointPaysOnce) {
  use("3");
  start(onFloor({".    @      K"}), {.keys = {{key::variant, plainVariant}}});
  const int hearts = gui().iHerz();
  // He is in touch with the sign at column 12 for several frames on the way past, yet the heart
  // and the sound come once.
  runTo(16);
  EXPECT_EQ(gui().iCheckpointEnabled(), 1);
  EXPECT_EQ(gui().iHerz(), hearts + 1);
  EXPECT_EQ(timesHeard("CheckPointFlag.caf"), 1);
}

TEST_F(Rules, ATutorialStopHoldsHimUntilItsLessonIsDone) {
  start(onFloor({".    @      H"}), {.number = firstTutorialLevel + 2,
                                     .cells = {{'H', {{{"Items", gid::tutorialStop}}}}},
                                     .keys = {{key::tutorialVar, 2}}});
  hold(Control::right);
  framesUntil([] { return level().hints.tutorialPause != 0; });
  EXPECT_TRUE(key::tutLevelBShowed.asBool());
  wait(2);
  // Right has been held since the start and is never released, so it is the stop that keeps him at
  // rest, even after the tap.
  tap({400, 150});
  EXPECT_TRUE(hero().isAtRest() && hero().isOnGround());
}

}  // namespace
}  // namespace tib
