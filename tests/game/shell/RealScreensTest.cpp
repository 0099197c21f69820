// Purchases and videos from the first touch to the last, on the real map and in a real level.

#include "engine/core/director/CCDirector.h"
#include "engine/render/labels/CCLabelProtocol.h"
#include "game/common/Routes.h"
#include "game/popups/coinPopup.h"
#include "game/popups/dailyRewardedGift.h"
#include "game/popups/giftPopup.h"
#include "platform/services/AdClient.h"
#include "tests/game/gui/GuiTest.h"

namespace tib {
namespace {

// Plays through the real popups, once for each edition. The edition is chosen in SetUp because it
// has to be in place before a test launches.
class RealScreens : public GuiTest, public testing::WithParamInterface<std::string_view> {
protected:
  void SetUp() override { use(GetParam()); }

  // Starts with 1 gem, so that a pack of 18 shows as 19 and a video's 4 as 5, and with ads on, so
  // that a purchase can be seen to turn them off.
  static Entries playerWithAds() {
    return {{key::brindlemas, true}, {key::adsEnabled, 1},        {key::gems, 1},
            {key::highestLevel, 7},  {key::selectedLevel, "7"},   {key::mapLevelAnimation, "7"},
            {key::tutorialVar, 0},   {key::tutorialFinish, true}, {key::duskvalePromotionUp, "TRUE"}};
  }

  void openShopOnMap() {
    launchBlank(playerWithAds());
    showScene(routes().mapScene);
    wait(3);
    // A popup may lie over the map and would keep pushCoin out of reach. It is closed only if its
    // button is live, as pressing a missing one is no part of the test.
    if (isLive("pushClosePopupDelay")) press("pushClosePopupDelay");
    wait(1.5);
    press("pushCoin");
    wait(1.5);
  }

  void openShopInLevel() {
    start(playerWithAds(), 7);
    act([] { gui().pushCoin(); });
    wait(1.5);
  }

  void watchVideo() {
    press("pushReward");
    frames(2);
    EXPECT_EQ(AdClient::shared().lastPlacement, "IAP_Store");
    EXPECT_TRUE(CCDirector::sharedDirector()->isPaused());
    // Outlasts the video by a second and a half, so the director has time to resume.
    wait(AdClient::videoSeconds + 1.5);
    EXPECT_FALSE(CCDirector::sharedDirector()->isPaused());
  }

  // Cancelling first shows that the shop can still sell the same pack afterwards, and that neither
  // gems nor ads changed in between.
  void cancelAndThenBuySmallestPack() {
    press("buyGold", 1);
    answer("Cancel");
    wait(4.5);
    EXPECT_EQ(key::gems.asInt(), 1);
    EXPECT_EQ(key::adsEnabled.asInt(), 1);

    press("buyGold", 1);
    answer("Buy");
    wait(4);
    EXPECT_EQ(find<coinPopup>(), nullptr);
    EXPECT_EQ(key::totalMoney.asInt(), 1);
    EXPECT_EQ(key::adsEnabled.asInt(), 0);
  }

  // A level that is still paused or covered leaves the hero where he was, so moving by more than
  // 50 proves that play has resumed.
  bool heroRuns() {
    const double before = heroOnMap().x;
    holdFor(Control::right, 60);
    return heroOnMap().x > before + 50;
  }

  // Compares whole labels, so "19" on the map does not match the level's padded "0019".
  bool reads(std::string_view text) const {
    return std::ranges::count(findAll<CCLabelProtocol>(), text, &CCLabelProtocol::string) > 0;
  }
};
INSTANTIATE_TEST_SUITE_P(Shell, RealScreens, testing::ValuesIn(everyEdition));

TEST_P(RealScreens, APackBoughtOnTheMapShowsAndSurvivesARestart) {
  openShopOnMap();
  cancelAndThenBuySmallestPack();
  EXPECT_TRUE(reads("19"));
  quit();
  launch();
  EXPECT_EQ(key::gems.asInt(), 19);
}

TEST_P(RealScreens, APackBoughtInALevelLetsItGoOn) {
  openShopInLevel();
  cancelAndThenBuySmallestPack();
  EXPECT_TRUE(reads("0019"));
  EXPECT_TRUE(heroRuns());
}

TEST_P(RealScreens, AVideoOnTheMapTradesTheShopForTheGift) {
  openShopOnMap();
  watchVideo();
  EXPECT_EQ(find<coinPopup>(), nullptr);
  EXPECT_NE(find<giftPopup>(), nullptr);
  EXPECT_EQ(key::gems.asInt(), 1 + 4);
}

TEST_P(RealScreens, AVideoInALevelPaysAndLetsItGoOn) {
  openShopInLevel();
  watchVideo();
  EXPECT_EQ(key::gems.asInt(), 1 + 4);
  EXPECT_TRUE(gui().Pause()) << "the shop is still open";
  // Unlike on the map, the shop stays open after the video and holds the level paused, so it must
  // be closed before the hero can run.
  press("pushClosePopup");
  wait(1);
  EXPECT_TRUE(heroRuns());
}

TEST_P(RealScreens, TheStartGiftWaitsOnTheMenuAfterANightAway) {
  options.now = "2026-01-05T20:00:00";
  launch(playerWithAds());
  quit();
  options.now = "2026-01-06T09:00:00";
  // Launched without entries, so the player comes from the save of the evening before, 13 hours
  // and one midnight earlier.
  launch();
  wait(2);
  EXPECT_NE(find<dailyRewardedGift>(), nullptr);
}

}  // namespace
}  // namespace tib
