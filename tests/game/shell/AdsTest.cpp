/*
 * Runs banners, interstitials and reward videos against the AdClient and checks what the player
 * sees, whether the game is held, and which screen gets the reward. Most tests begin with
 * launchWithAds(), since a plain launch leaves advertising off. Scene flags set by beIn() steer
 * the controller, and the Listening screens note the calls that reach them until heard() hands
 * these over. Times are advanced by wait(), so a delayed banner or a running video can be looked
 * at before and after its moment.
 */
#include "game/shell/Reachability.h"
#include "platform/services/Network.h"
#include "tests/game/shell/ShellTest.h"

namespace tib {
namespace {

class Ads : public ShellTest {
protected:
  static AdClient& client() { return AdClient::shared(); }
  static bool showsBanner() {
    // The banner's y runs downwards from the top edge, so a frame that ends at or above 0 is out
    // of sight even though the view exists.
    return controller().bannerView() && controller().bannerView()->frame().maxY() > 0;
  }
  void openVideo() {
    act([] { controller().openRewardVideo(); });
  }
};

TEST_F(Ads, StayOffWithoutTheHolidaySwitch) {
  // Level 20 is beyond the 7 that suffices for videos in the next test, so the level is not what
  // keeps the advertising away.
  launchBlank({{key::highestLevel, 20}});
  controller().enableAds();
  openVideo();
  wait(2);
  EXPECT_TRUE(client().initialisations.empty());
  EXPECT_FALSE(showsBanner() || showsSheet() || controller().rewardVideoReady());
  EXPECT_TRUE(gameRuns());
}

TEST_F(Ads, VideosAreSetUpLaterWithTheSecondKey) {
  launchWithAds(6);
  EXPECT_FALSE(controller().rewardVideoReady());
  key::highestLevel.set(7);
  // The second call must add nothing: one initialisation comes from the launch, one from reaching
  // level 7, and two are expected in all.
  for (int i = 0; i < 2; ++i) controller().createAdView();
  EXPECT_TRUE(controller().rewardVideoReady());
  ASSERT_EQ(client().initialisations.size(), 2u);
  EXPECT_EQ(client().initialisations[0].appKey, "3e9b2f4c");
  EXPECT_EQ(client().initialisations[1].appKey, "d05c8e1b");
}

TEST_F(Ads, BannerTakesItsPlacesOnEachDevice) {
  struct Case {
    std::string_view device;
    double width, shownBottom, pauseBottom, pauseMiddle;
  };
  // On phone and tablet the pause middle is half the width (315.08 / 2 = 157.54), which puts the
  // banner against the left edge. On phone-wide it moves to the right instead, and on the tablet
  // it also moves down by 20.
  const Case cases[] = {{"phone", 315.08, 318, 318, 157.54},
                        {"phone-wide", 369.23, 350, 350, 406},
                        {"tablet", 320, 738, 758, 160}};
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.device);
    use("1", expected.device);
    launchWithAds();
    controller().enableAds();
    // The banner appears with a delay, so it must be absent at 1.1 s and in its place at 1.3 s.
    wait(1.1);
    EXPECT_FALSE(showsBanner());
    wait(0.2);
    // This reference is held across enableAdsBreak(), so the same banner has to move rather than
    // be replaced.
    const Overlay& banner = *controller().bannerView();
    EXPECT_NEAR(banner.frame().size.width, expected.width, 0.01);
    EXPECT_NEAR(banner.frame().maxY(), expected.shownBottom, 0.01);
    controller().enableAdsBreak();
    wait(1.3);
    EXPECT_NEAR(banner.frame().maxY(), expected.pauseBottom, 0.01);
    EXPECT_NEAR(banner.frame().centre().x, expected.pauseMiddle, 0.01);
  }
}

TEST_F(Ads, BannerStaysAwayOnceHiddenAndAfterAPurchase) {
  launchWithAds();
  const ListeningLevel level;
  beIn({key::inGame});
  controller().enableAds();
  // Hiding comes before the delayed appearance and must cancel it, or the banner would turn up
  // during the wait. Enabling again later works until something is bought.
  controller().disableAds();
  wait(2);
  EXPECT_EQ(heard(), "level.updateBannerPosition");
  EXPECT_FALSE(showsBanner());
  controller().enableAds();
  wait(2);
  EXPECT_TRUE(showsBanner());
  buy("30a");
  controller().enableAds();
  wait(2);
  EXPECT_FALSE(showsBanner());
}

TEST_F(Ads, InterstitialHoldsTheGameAndIsCappedAfterwards) {
  launchWithAds();
  const auto loadAndStart = [&] {
    controller().loadInterstitialsZUL();
    // The frame between loading and starting gives the advertisement time to arrive. On the second
    // round the cap applies, so starting leaves the game running.
    frames(1);
    controller().startInterstitial();
    frames(1);
  };
  loadAndStart();
  EXPECT_TRUE(director().isPaused());
  EXPECT_EQ(key::restartSound.asInt(), 1);
  answer("Close");
  loadAndStart();
  EXPECT_TRUE(gameRuns());
}

TEST_F(Ads, SceneFlagsChooseThePlacementAndWhoIsRewarded) {
  launchWithAds();
  const ListeningScreens screens;
  // Several flags can be set at once, and the table fixes which wins: giftPopupReward goes before
  // inGame, and coinPopup before the scene beneath it. The last row has no flags, so beIn() must
  // also clear those of the row before.
  const std::tuple<std::vector<SaveKey>, const char*, const char*> cases[] = {
      {{key::giftPopupReward, key::inGame}, "Startup", "startGift.getReward"},
      {{key::inGame, key::coinPopup}, "IAP_Store", "level.updateCoinsReward"},
      {{key::inGame}, "Game_Over", "level.getReward"},
      {{key::mapScene, key::coinPopup}, "IAP_Store", "shop.pushClosePopup lobby.dailyGiftReward"},
      {{key::mapScene, key::wheelPopup}, "Lucky_Wheel", "wheel.getReward"},
      {{key::heartPopup}, "Heart_Store", "lives.getReward"},
      {{key::mapScene, key::giftPopup}, "Map_Scene", "gift.getReward"},
      {{}, "Tour_Scene", "lobby.dailyGiftReward"},
  };
  for (const auto& [flags, placement, calls] : cases) {
    beIn(flags);
    openVideo();
    EXPECT_EQ(client().lastPlacement, placement);
    EXPECT_TRUE(director().isPaused());
    wait(AdClient::videoSeconds + 0.2);
    EXPECT_EQ(heard(), calls);
    EXPECT_TRUE(gameRuns());
    EXPECT_EQ(controller().rewardVideoInfo(placement), 4);
  }
}

TEST_F(Ads, AGiftVideoPaysInTheLiveLobbyElseOnTheMap) {
  launchWithAds();
  const ListeningMap map;
  const auto watch = [&](const std::vector<SaveKey>& flags) {
    beIn(flags);
    openVideo();
    wait(AdClient::videoSeconds + 0.2);
    return heard();
  };
  EXPECT_EQ(watch({}), "map.dailyGiftReward");
  {
    // The lobby lives just for this block. The same flags pay in the lobby inside it and on the
    // map after it, so the choice depends on the live screen and not on mapScene.
    const ListeningHub<LobbyScreen> lobby{"lobby"};
    EXPECT_EQ(watch({key::mapScene}), "lobby.dailyGiftReward");
  }
  EXPECT_EQ(watch({key::mapScene}), "map.dailyGiftReward");
}

TEST_F(Ads, VideoThatIsClosedEarlyOrFailsPaysNothingAndResumes) {
  launchWithAds();
  const ListeningScreens screens;
  beIn({key::mapScene});
  openVideo();
  answer("Close");
  EXPECT_TRUE(gameRuns());
  run("service ads fails");
  openVideo();
  wait(5);
  EXPECT_TRUE(gameRuns());
  EXPECT_EQ(heard(), "");
}

TEST_F(Ads, ReachabilityReadsTheRoutesFlags) {
  using namespace routeFlag;
  // Without the reachable flag nothing else helps. A required connection counts as reachable if it
  // opens on demand or on traffic without intervention, or if the route is cellular, as in the
  // last row, where intervention is required too.
  const std::pair<std::optional<uint32_t>, bool> cases[] = {
      {std::nullopt, false},
      {cellular | isDirect, false},
      {reachable, true},
      {reachable | connectionRequired, false},
      {reachable | connectionRequired | connectionOnDemand, true},
      {reachable | connectionRequired | connectionOnTraffic | interventionRequired, false},
      {reachable | connectionRequired | interventionRequired | cellular, true},
  };
  launchWithAds();
  for (const auto& [flags, isReachable] : cases) {
    Network::shared().setFlags(flags);
    EXPECT_EQ(controller().rewardVideoReady(), isReachable) << flags.value_or(0);
    EXPECT_EQ(Reachability::reachabilityForLocalWiFi()->currentReachabilityStatus(), NotReachable);
  }
}

}  // namespace
}  // namespace tib
