#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/director/CCDirector.h"
#include "game/common/SharedInstance.h"
#include "game/shell/GameCenterManager.h"
#include "platform/base/Lifetime.h"
#include "platform/base/RunLoop.h"
#include "platform/host/NavigationController.h"
#include "platform/services/AdClient.h"

namespace tib {

/// No rewarded video is offered to a player who has not reached it.
inline constexpr int firstLevelWithVideos = 7;

/// The achievements that screens award by number.
namespace achievement {
inline constexpr int facebookPage = 6;
inline constexpr int twitterPage = 7;
inline constexpr int aboutScreen = 8;
inline constexpr int fastFinish = 9;
}  // namespace achievement

/// The root view controller. It starts the first scene, and is every screen's way to ads, leaderboards and
/// store pages. `sharedInstance()` is null until the first scene has been made or `createAdView` has run.
class MyNavigationController : public NavigationController,
                               public SharedInstance<MyNavigationController>,
                               public CCDirectorDelegate,
                               public GameCenterManagerDelegate,
                               public BannerDelegate,
                               public InterstitialDelegate,
                               public RewardedVideoDelegate {
public:
  /// Whether banners are shown at all: ads are on and the ad network is set up.
  bool showsBanners() const { return Werbung; }
  /// The shared instance, or before there is one the director's navigation controller.
  static MyNavigationController* current();
  ~MyNavigationController() override;

  void directorDidReshapeProjection(CCDirector* director) override;
  unsigned supportedInterfaceOrientations() const override { return orientationMaskLandscape; }
  bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const override;
  /// False while a sheet lies over it.
  bool showsGame() const;
  /// Opens the store page of an item.
  void rateApp(int64_t storeItem);
  /// Disarms the start gift once a video is ready, and shows it if it was armed long enough ago.
  /// It opens over `host`, or else over the running scene.
  void offerStartGift(CCNode* host = nullptr);

  // Banners and interstitials.

  /// Sets ads up or switches them off, as the save says. The first call also signs the player in.
  void createAdView();
  void removeAds();
  /// Shows the banner at the bottom, shortly.
  void enableAds();
  /// The same, where it leaves room for the pause menu.
  void enableAdsBreak();
  void disableAds();
  void destroyBanner();
  /// Loads an interstitial once the ad network is up, unless one is held or the placement is capped.
  void loadInterstitialsZUL();
  void startInterstitial();
  /// Null while none is held.
  Overlay* bannerView() const { return _bannerView; }

  void bannerDidLoad(Overlay* banner) override;
  void bannerDidFailToLoadWithError(std::string_view error) override;
  void interstitialDidShow() override;
  void interstitialDidClose() override;

  // Rewarded videos. The scene flags decide the placement and who is rewarded.

  bool rewardVideoReady() const;
  /// The amount that a video at this placement is worth.
  int rewardVideoInfo(std::string_view placement) const;
  void openRewardVideo();

  void didReceiveRewardForPlacement(const PlacementInfo& placement) override;
  void rewardedVideoDidClose() override;
  void rewardedVideoDidFailToShowWithError(std::string_view error) override;

  // Leaderboards and achievements.

  void calculateAchievements();
  void setAchievement(int number, int percent);
  void openLeaderboard();
  void openAchievements();
  void authenticationChanged();
  void timeCount();
  void gameCenterViewControllerDidFinish();

private:
  enum class BannerPlace { shown, pause, parked };

  void setUpGameCenter();
  /// The minutes played count on only while the game is in front.
  void startMinuteClock();
  void stopMinuteClock();
  void minutePassed();
  void openGameCenter(Leaderboards::Page page, std::string leaderboard);
  void submitAchievement(int number, double percent);
  void resumeGame();
  void initialiseAdClient();
  void initialiseRewardedUnit();
  void setGDPRSettings();
  void requestBanner(BannerPlace place);
  void loadBanner();
  void takeBanner(Overlay* banner);
  void moveBanner(BannerPlace place);
  void dropBanner();

  Ref<Overlay> _bannerView;
  RunLoop::TimerId timer = 0;  ///< Ends the running minute played; 0 while the game is not in front.
  double minuteStart = 0;      ///< Run-loop seconds at which the running minute would have begun unbroken.
  double secondsPlayed = 0;    ///< Of the minute that was broken off.
  Subscription _authenticationObserver;
  Subscription _activeObserver;
  Subscription _resignObserver;
  Lifetime _lifetime;
  bool Werbung = false;   ///< "Advertising": ads are on.
  bool erstellt = false;  ///< "Made": the one-time part of the set-up has run.
  bool BannerViewHidden = false;
  bool adNetworkFinished = false;
  bool adNetworkRewardedFinished = false;
  Ref<GameCenterManager> gameCenterManager;
};

}  // namespace tib
