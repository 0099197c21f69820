/*
 * Follows the map scene through the seconds after it opens, when the head jumps to the new level,
 * bags and pots pay out and the preview comes up by itself. The saved values are set before the
 * scene opens, and the waits of a test then add up along one timeline, so a changed wait shifts
 * the checks after it. Pairs of checks a fraction of a second apart pin an event between them.
 * sounds() gives what was played since it was last read, which makes each reading part of the
 * order too.
 */
#include <cmath>

#include "game/popups/characterPopup.h"
#include "game/popups/ratePopup.h"
#include "platform/host/Device.h"
#include "tests/game/map/MapTest.h"
#include "tests/support/Drawn.h"
#include "tools/playtest/Buttons.h"

namespace tib {
namespace {

using ArrivalTest = MapTest;

// The waits bracket the events: the jump falls between 2.4 and 2.6 seconds, the new level's sound
// before 3.6, and the preview between 5.3 and 5.5. Other tests here choose their waits around the
// same moments.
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
  // One place is text and the largest 32-bit int, to which 1 can't be added without overflow, and
  // the other is a negative number. Both must leave the head on level 20.
  for (const Value& lastPlace : {Value("2147483647"), Value(-5)}) {
    use("1");
    openAndSettle(20, {{key::mapLevelAnimation, lastPlace}});
    EXPECT_EQ(map().mapLevel, 20);
    EXPECT_EQ(map().markers.playersHead->position(), levelButton(20).position());
  }
}

TEST_F(ArrivalTest, OnASaturdayTheDealComesFirst) {
  // The clock is fixed before the map opens, and on a Saturday. After 6.5 seconds the preview
  // would be up on another day, so its absence shows that it waits for the deal.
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
  // The bag brings 75 gems and raises the count from 1 to 6, between 3.4 and 3.6 seconds.
  EXPECT_EQ(key::gems.asInt(), 100);
  wait(0.2);
  EXPECT_EQ(key::gems.asInt(), 175);
  EXPECT_EQ(countKey(Boost::C).asInt(), 6);
  wait(9);
  // Nothing goes on without a touch, however long the wait. The first tap opens the bag, the
  // second closes the present, and neither may pay again.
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

TEST_F(ArrivalTest, AfterTheFirstWinTheBagsJumpFromTheHeadBackBesideTheirLevels) {
  arriveAt(2);
  const std::array<worldmap::Bag, 2>& bags = map().treasure.bags;
  ASSERT_TRUE(bags[0].sprite && bags[1].sprite);
  const std::array homes{bags[0].sprite->position(), bags[1].sprite->position()};
  const Point head = map().markers.PlayersHeadGoToPositon;
  // Without this distance the check below that the bags are at the head could pass for bags that
  // never left home.
  ASSERT_GT(std::hypot(homes[0].x - head.x, homes[0].y - head.y), 50);
  wait(3.5);
  frames(2);
  for (const worldmap::Bag& bag : bags) {
    EXPECT_TRUE(bag.sprite->visible());
    EXPECT_LT(std::hypot(bag.sprite->position().x - head.x, bag.sprite->position().y - head.y), 10);
  }
  wait(1.1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(bags[i].sprite->position().x, homes[i].x, 0.01);
    EXPECT_NEAR(bags[i].sprite->position().y, homes[i].y, 0.01);
  }
}

TEST_F(ArrivalTest, AFingerHeldOnTheRatingButtonWhileThePreviewOpensRatesNothing) {
  arriveAt(8);
  wait(1.1);
  const std::optional<LiveButton> rating = liveButton("logInFromFacebook");
  ASSERT_TRUE(rating);
  // The finger goes down while the button is live and comes up after the preview has hidden it.
  // Only the release could trigger the button, and by then it must do nothing, so the key keeps
  // its "TRUE".
  run(fmt::format("down 1 {} {}", rating->middle.x, rating->middle.y));
  wait(6);
  ASSERT_TRUE(showsPreview());
  ASSERT_FALSE(map().controls.FB_Button->visible());
  run("up 1");
  frames(2);
  EXPECT_EQ(find<ratePopup>(), nullptr);
  EXPECT_EQ(key::mapSceneRateIt.asText(), "TRUE");
  EXPECT_FALSE(isLive("logInFromFacebook"));
}

TEST_F(ArrivalTest, LeavingAtOncePaysEverythingThatWasOnItsWayExactlyOnce) {
  // Nine codes of 3 make 27 pots, more than the 25 that the tournament button asks for. With
  // fewer, the press below would not leave the map.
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
  // The sums are checked as the next scene is being made and once more when the map is gone. A
  // payment that came late would fail the first check, one made twice the second.
  routes().lobbyScene = [&] { return expectPaid(), CCScene::node(); };
  wait(3.2);
  press("pushChangeGameMode");
  wait(3);
  EXPECT_EQ(MapScene::sharedInstance(), nullptr);
  expectPaid();
}

TEST_F(ArrivalTest, ClosingTheGameKeepsThePotsInFlight) {
  open(10, {{key::wheelGoldPots, 2}, {key::newWheelGoldPots, 3}});
  // No wait comes between opening and quitting, so the 3 new pots have to be saved without their
  // flight: 2 + 3 = 5.
  quit();
  game();
  EXPECT_EQ(key::wheelGoldPots.asInt(), 5);
}

TEST_F(ArrivalTest, ARatingClosedDuringTheArrivalDoesNotFreezeTheMap) {
  arriveAt(8);
  wait(0.3);
  press("logInFromFacebook");
  ASSERT_NE(find<ratePopup>(), nullptr);
  // A refresh of the counter while the popup is open must not clear openPopup.
  act([] { map().updateCoins(); });
  EXPECT_TRUE(map().openPopup);
  wait(5.4);
  EXPECT_TRUE(showsPreview());
  EXPECT_EQ(key::mapSceneRateIt.asText(), "FALSE");
}

TEST_F(ArrivalTest, EachLessonOfTheTutorialPreviewsItself) {
  // Lesson n is level 800 + n, so tutorialVar 3 leads to 803, whatever the level passed to open().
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
    // The count that was 0 is raised to 2, while the one that already stood at 5 gets nothing.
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
    // A round either presses the button or waits a second, so a lesson has at most about 40
    // seconds to bring the map back. The assertion after the loop catches one that never ends.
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
  // The head comes from level 30, and the story takes the moment at which the preview would open.
  arriveAt(31);
  wait(5.6);
  EXPECT_TRUE(map().overlays.storyPop);
}

// The glow of the first bag's present lies behind it. Its rays may brush the rim of the rating button in the
// corner, as they do on the phone, but on no screen do they reach the button's middle.
TEST_F(ArrivalTest, ThePresentsGlowStopsShortOfTheRatingButtonOnEveryDevice) {
  for (const Device& device : Device::all()) {
    SCOPED_TRACE(device.name);
    use("1", device.name);
    arriveAt(3, {{key::mapSceneRateIt, "TRUE"}});
    wait(10);
    tap(Layout::current().centre());
    wait(2.5);
    const CCSprite* present = map().treasure.geschenkeSprite;
    const CCMenuItem* rating = map().controls.FB_Button;
    ASSERT_TRUE(present && rating && rating->visible());
    const std::optional<Rect> button = drawnBox(*rating);
    ASSERT_TRUE(button);
    ASSERT_EQ(present->childCount(), 4u);
    for (size_t i = 0; i < present->childCount(); ++i) {
      const CCNode& glow = *present->childAt(i);
      // However it turns, a ray ends within half the picture's width of its middle.
      const double reach = glow.contentSize().width * glow.scale() * present->scale() / 2;
      // The glow's position is in the present's own coordinates, so it is converted to the screen
      // before it is compared with the button's box.
      const Point middle = present->convertToWorldSpace(glow.position());
      const Point apart = middle - button->centre();
      EXPECT_GT(std::hypot(apart.x, apart.y), reach) << "glow " << i;
    }
  }
}

}  // namespace
}  // namespace tib
