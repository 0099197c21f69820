#include "game/popups/characterPopup.h"
#include "game/popups/ratePopup.h"
#include "tests/game/map/MapTest.h"

namespace tib {
namespace {

using ArrivalTest = MapTest;

TEST_F(ArrivalTest, TheHeadJumpsToTheNewLevelAndItsPreviewFollows) {
  arriveAt(7, {{key::duskvalePromotionUp, Value()}});
  EXPECT_EQ(map().markers.playersHead->position(), levelButton(6).position());
  wait(2.4);
  EXPECT_THAT(sounds(), Not(Contains("jump1.caf")));
  wait(0.2);
  EXPECT_THAT(sounds(), ElementsAre("jump1.caf"));
  wait(1);
  EXPECT_THAT(sounds(), ElementsAre("new_level.caf"));
  wait(1.7);
  EXPECT_FALSE(showsPreview());
  wait(0.2);
  EXPECT_EQ(map().selectedLevel, 7);
  EXPECT_EQ(sceneName(), "PromoScene");
  EXPECT_TRUE(key::duskvalePromotionUp.exists());
}

TEST_F(ArrivalTest, AnImpossibleLastPlaceCountsAsAPlainReturn) {
  for (const Value& lastPlace : {Value("2147483647"), Value(-5)}) {
    use("1");
    openAndSettle(20, {{key::mapLevelAnimation, lastPlace}});
    EXPECT_EQ(map().mapLevel, 20);
    EXPECT_EQ(map().markers.playersHead->position(), levelButton(20).position());
  }
}

TEST_F(ArrivalTest, OnASaturdayTheDealComesFirst) {
  options.now = "2026-01-10T12:00:00";
  arriveAt(7);
  wait(6.5);
  ASSERT_TRUE(map().overlays.eventMenu);
  EXPECT_FALSE(showsPreview());
  press("pushClosePopup");
  wait(1);
  EXPECT_TRUE(showsPreview());
}

TEST_F(ArrivalTest, TheSecondBagPaysAndIsOpenedByTwoTouches) {
  arriveAt(5, {{countKey(Boost::C), 1}});
  wait(3.4);
  EXPECT_EQ(key::gems.asInt(), 100);
  wait(0.2);
  EXPECT_EQ(key::gems.asInt(), 175);
  EXPECT_EQ(countKey(Boost::C).asInt(), 6);
  wait(9);
  EXPECT_FALSE(showsPreview());
  tap({200, 100});
  wait(1.1);
  EXPECT_TRUE(map().treasure.geschenkeSprite);
  EXPECT_THAT(sounds(), Not(Contains("goldtopf.caf")));
  wait(1);
  EXPECT_THAT(sounds(), Contains("goldtopf.caf"));
  tap({200, 100});
  EXPECT_TRUE(showsPreview());
  EXPECT_EQ(key::gems.asInt(), 175);
}

TEST_F(ArrivalTest, LeavingAtOncePaysEverythingThatWasOnItsWayExactlyOnce) {
  arriveAt(3, {{key::potCodes, potCodes({3, 3, 3, 3, 3, 3, 3, 3, 3})},
               {countKey(Boost::A), 0},
               {key::leaguePoints, 10},
               {key::newEloPoints, 5},
               {key::wheelGoldPots, 2},
               {key::newWheelGoldPots, 3}});
  const auto expectPaid = [] {
    EXPECT_EQ(countKey(Boost::A).asInt(), 5);
    EXPECT_EQ(key::leaguePoints.asInt(), 15);
    EXPECT_EQ(key::wheelGoldPots.asInt(), 5);
  };
  routes().lobbyScene = [&] { return expectPaid(), CCScene::node(); };
  wait(3.2);
  press("pushChangeGameMode");
  wait(3);
  EXPECT_EQ(MapScene::sharedInstance(), nullptr);
  expectPaid();
}

TEST_F(ArrivalTest, ClosingTheGameKeepsThePotsInFlight) {
  open(10, {{key::wheelGoldPots, 2}, {key::newWheelGoldPots, 3}});
  quit();
  game();
  EXPECT_EQ(key::wheelGoldPots.asInt(), 5);
}

TEST_F(ArrivalTest, ARatingClosedDuringTheArrivalDoesNotFreezeTheMap) {
  arriveAt(8);
  wait(0.3);
  press("logInFromFacebook");
  ASSERT_NE(find<ratePopup>(), nullptr);
  act([] { map().updateCoins(); });
  EXPECT_TRUE(map().openPopup);
  wait(5.4);
  EXPECT_TRUE(showsPreview());
  EXPECT_EQ(key::mapSceneRateIt.asText(), "FALSE");
}

TEST_F(ArrivalTest, EachLessonOfTheTutorialPreviewsItself) {
  open(40, {{key::tutorialVar, 3}, {key::mapLevelAnimation, "2"}, {key::tutorialFinish, false}});
  EXPECT_FALSE(levelButton(804).visible());
  EXPECT_FALSE(isLive("pushRedChar"));
  wait(5.8);
  press("pushStartLevel");
  EXPECT_THAT(levelsStarted, ElementsAre(803));
}

TEST_F(ArrivalTest, AfterTheTutorialAHintLeadsToTheFirstLevelOrToTheCostumes) {
  for (const std::string_view way : {"pushSkip", "pushRedChar"}) {
    use("1");
    arriveAt(1, {{countKey(Boost::A), 0}, {countKey(Boost::D), 5}});
    EXPECT_FLOAT_EQ(world().scale(), 0.86f);
    EXPECT_EQ(countKey(Boost::A).asInt(), 2);
    EXPECT_EQ(countKey(Boost::D).asInt(), 5);
    wait(3.3);
    EXPECT_FALSE(map().hint.globalFinger);
    wait(0.2);
    EXPECT_TRUE(map().hint.globalFinger);
    wait(2);
    press(way);
    wait(1.2);
    EXPECT_FALSE(map().hint.globalFinger);
    EXPECT_EQ(showsPreview(), way == "pushSkip");
    EXPECT_EQ(find<characterPopup>() != nullptr, way == "pushRedChar");
  }
}

TEST_F(ArrivalTest, WinningTheFiveLessonsLeadsToTheHint) {
  launchBlank({{key::mapLevelAnimation, "0"}, {key::currentSlot, 1}});
  enter();
  for (int step = 1; step <= 5; ++step) {
    wait(6);
    ASSERT_EQ(map().selectedLevel, 800 + step);
    press("pushStartLevel");
    wait(1.5);
    run("autoplay");
    for (int second = 0; second < 40 && !MapScene::sharedInstance(); ++second) {
      isLive("pushNext") ? press("pushNext") : wait(1);
    }
    ASSERT_NE(MapScene::sharedInstance(), nullptr) << step;
  }
  wait(5);
  EXPECT_TRUE(map().hint.globalFinger);
}

TEST_F(ArrivalTest, DuskvaleTellsOnAfterABoss) {
  use("duskvale");
  arriveAt(31);
  wait(5.6);
  EXPECT_TRUE(map().overlays.storyPop);
}

}  // namespace
}  // namespace tib
