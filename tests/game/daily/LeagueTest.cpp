/*
 * Checks league points in the daily lobby: how they map to tiers, how a gain or loss is settled on
 * entry, and what the preview and info panels do. Most tests store points and a pending change,
 * open the lobby, and then compare the stored values with those shown as the animation runs. The
 * last ones hold and tap with several fingers, to see which touches an open panel lets through.
 */
#include "game/hub/League.h"
#include "game/popups/coinPopup.h"
#include "tests/game/daily/LobbyTest.h"
#include "tools/playtest/Buttons.h"

namespace tib {
namespace {

using LeagueTest = LobbyTest;

// The first tier spans 400 points and the next ones 200 each, up to tier 7 at 1400, which stays
// full. So 399 fills 399 / 400 = 0.9975, 700 is halfway from 600 to 800, and 1399 fills 199 / 200.
TEST(LeagueRules, TiersAndTheirBars) {
  const std::tuple<int, int, float> cases[] = {{0, 1, 0},      {399, 1, 0.9975f}, {400, 2, 0},
                                               {700, 3, 0.5f}, {1399, 6, 0.995f}, {1400, 7, 1},
                                               {5000, 7, 1}};
  for (const auto& [points, tier, fill] : cases) {
    EXPECT_EQ(hub::medalTier(points), tier) << points;
    EXPECT_FLOAT_EQ(hub::tierProgress(points), fill) << points;
  }
}

TEST_F(LeagueTest, AGainLandsPointByPointAndHoldsTheCampaignButton) {
  open({{key::leaguePoints, 398}, {key::newEloPoints, 3}});
  // The pending gain is taken over on entry, before any point has landed.
  EXPECT_EQ(key::newEloPoints.asInt(), 0);
  // Pressed while points are still landing, this must have no effect; the same press works once
  // they have all landed.
  press("pushChangeGameMode");
  const auto framesTo = [&](int points) {
    return framesUntil([points] { return key::leaguePoints.asInt() == points; });
  };
  // The stored total itself moves with the animation: the first point takes about 76 frames, and
  // the others about 9 each.
  EXPECT_NEAR(framesTo(399), 76, 2);
  EXPECT_EQ(lobby().league.oldMedalValue, 1);
  EXPECT_NEAR(framesTo(400), 9, 1);
  EXPECT_EQ(lobby().league.oldMedalValue, 2);
  // 400 points fill nothing of tier 2, yet the bar keeps a scale of 0.15.
  EXPECT_FLOAT_EQ(lobby().league.tibEloBackgroundBarFull->scaleX(), 0.15f);
  EXPECT_TRUE(lobby().openPopup);
  EXPECT_NEAR(framesTo(401), 9, 1);
  EXPECT_EQ(lobby().league.tibEloScore->string(), "401");
  wait(1);
  // One sound for each of the three points.
  EXPECT_EQ(std::ranges::count(sounds(), "Intro.caf"), 3);

  pressAndWait("pushChangeGameMode");
  EXPECT_EQ(sceneName(), "MapScene");
  EXPECT_EQ(dailyChallengeScene::sharedInstance(), nullptr);
  EXPECT_EQ(key::leaguePoints.asInt(), 401);
}

// Totals are held between 0 and 5000, so 10 - 15 ends at 0 and 4999 + 3 at 5000. Falling from 405
// to 395 crosses a tier downwards and must open no popup.
TEST_F(LeagueTest, PointsStayWithinTheirRangeAndALossCountsOnce) {
  prepare();
  for (const auto& [points, change, total] : {std::tuple(10, -15, 0), {405, -10, 395}, {4999, 3, 5000}}) {
    set({{key::leaguePoints, points}, {key::newEloPoints, change}});
    enter();
    wait(2.4);
    EXPECT_EQ(lobby().league.tibEloScore->string(), std::to_string(total));
    EXPECT_FALSE(lobby().openPopup);
    // Leaving for an empty scene shows that the change is not applied again on the way out.
    showScene(CCScene::node);
    EXPECT_EQ(key::leaguePoints.asInt(), total);
  }
}

TEST_F(LeagueTest, LeavingInTheMiddleLosesNothingAndPaysNothingTwice) {
  for (const bool quits : {false, true}) {
    SCOPED_TRACE(quits);
    use("1");
    open({{key::leaguePoints, 100},
          {key::newEloPoints, 10},
          {key::wheelAvailable, true},
          {key::wheelGoldPots, 2},
          {key::newWheelGoldPots, 3},
          {progressKey(Mission::KilledBeetle), 20}});
    // By the timings above, only about two of the ten points have landed after 1.5 seconds.
    wait(1.5);
    if (quits) {
      quit();
      launch();
    } else {
      pressAndWait("pushBack");
      EXPECT_EQ(sceneName(), "MenuScene");
    }
    enter();
    wait(7);
    // Each pending amount has been added exactly once: 100 + 10 points, 2 + 3 pots, and 100 gems +
    // 10 for the beetles.
    EXPECT_EQ(key::leaguePoints.asInt(), 110);
    EXPECT_EQ(key::wheelGoldPots.asInt(), 5);
    EXPECT_EQ(key::gems.asInt(), 110);
  }
}

TEST_F(LeagueTest, ThePreviewRanksThePlayerAmongHisRivals) {
  open({{key::leaguePoints, 600}});
  pressAndWait("pushLocate");
  std::vector<CCLabelTTF*> names = findAll<CCLabelTTF>(lobby().preview.highscoreFake);
  // Only the labels in the column of names stand at this x; the others are dropped.
  std::erase_if(names, [](CCLabelTTF* label) { return label->position().x != 31.5; });
  // y grows upwards, so negating it sorts from the top row down.
  std::ranges::sort(names, {}, [](CCNode* label) { return -label->position().y; });
  std::vector<std::string> ranking;
  for (const CCLabelTTF* name : names) ranking.push_back(name->string());
  EXPECT_THAT(ranking, ElementsAre("Angel", "SAM", "Player", "Super", "Finn"));
}

TEST_F(LeagueTest, TheInfoPanelsTakeEveryTapAndCloseOnIt) {
  open({{key::leaguePoints, 600}});
  pressAndWait("pushInfo");
  const std::vector<CCSprite*> pictures = findAll<CCSprite>(lobby().info.LPInfoPopup);
  // 600 points reach tier 3 of 7, which agrees with four dimmed pictures.
  EXPECT_EQ(std::ranges::count(pictures, 90, [](CCSprite* each) { return each->opacity(); }), 4);
  // The tap lands where the back button lies under the panel; it must close the panel and not
  // leave the lobby.
  tap(lobby().controls.BackButton->position());
  pressAndWait("pushInfoMission");
  tap(lobby().controls.locateButton->position());
  EXPECT_FALSE(lobby().info.LPInfoPopup);
  EXPECT_FALSE(lobby().preview.PopUpMap);

  pressAndWait("pushHighscore");
  EXPECT_TRUE(showsSheet());
}

TEST_F(LeagueTest, AnInfoPanelSwallowsASecondFingerAsItDoesTheFirst) {
  open({{key::leaguePoints, 600}});
  pressAndWait("pushInfo");
  // Holding a reference keeps the scene's address from being reused, so comparing addresses later
  // is reliable.
  const Ref<CCScene> lobbyScene = &runningScene();
  game().down(1, {5, 160});
  wait(0.1);
  tap(lobby().controls.BackButton->position());
  game().up(1);
  wait(2);
  EXPECT_EQ(&runningScene(), lobbyScene.get()) << "the second finger left the lobby under the panel";
  EXPECT_FALSE(lobby().info.LPInfoPopup);
}

TEST_F(LeagueTest, AButtonHeldWhileAnInfoPanelOpensOverItDoesNothing) {
  open({{key::leaguePoints, 600}});
  const std::optional<LiveButton> coins = liveButton("pushCoin");
  ASSERT_TRUE(coins);
  // The finger goes down on the button before the panel exists. Lifting it afterwards must neither
  // open the coin popup nor close the panel.
  game().down(1, coins->middle);
  pressAndWait("pushInfo");
  ASSERT_TRUE(lobby().info.LPInfoPopup);
  game().up(1);
  wait(1);
  EXPECT_EQ(find<coinPopup>(), nullptr);
  EXPECT_TRUE(lobby().info.LPInfoPopup);
}

}  // namespace
}  // namespace tib
