// The root controller's ad set-up, its banner and its interstitials.

#include "game/shell/GameSettings.h"
#include "game/shell/MyNavigationController.h"
#include "game/shell/ShownScreens.h"
#include "platform/base/Log.h"
#include "platform/host/Application.h"
#include "platform/host/Device.h"
#include "platform/host/Window.h"
#include "platform/services/Analytics.h"
#include "platform/storage/LocalizedStrings.h"

namespace tib {
namespace {

constexpr std::string_view interstitialPlacement = "DefaultInterstitial";
constexpr std::string_view bannerPlacement = "DefaultBanner";
constexpr int bannerSizeCode = 4;
constexpr double secondsBeforeBanner = 1.2;
// Parking moves the banner far off the screen instead of removing it, so it can come back without
// a new load.
constexpr double parkingDistance = 9999999;
constexpr double widePhonePixels = 1624;
/// On a phone whose window is this many pixels high, the banner has its own size.
constexpr double unscaledBannerPixels = 650;

bool hasReachedVideos() { return key::highestLevel.asInt() >= firstLevelWithVideos; }

}  // namespace

void MyNavigationController::createAdView() {
  // Can be called repeatedly; erstellt lets the services be set up once.
  if (!std::exchange(erstellt, true)) setUpGameCenter();
  if (key::adsEnabled.asInt() == 1 && key::brindlemas.asBool()) {
    if (!adNetworkFinished) initialiseAdClient();
    // initialiseAdClient() sets this flag itself if the level is high enough. This line serves a
    // player who reaches that level later.
    if (!adNetworkRewardedFinished && hasReachedVideos()) initialiseRewardedUnit();
  } else {
    removeAds();
  }
  setGDPRSettings();
  becomeSharedInstance();
}

void MyNavigationController::initialiseAdClient() {
  adNetworkFinished = Werbung = true;
  disableAds();
  AdClient& client = AdClient::shared();
  client.segmentLevel = key::tutorialFinish.asBool() ? key::highestLevel.asInt() : 1;
  client.consent = true;

  std::vector<std::string_view> units{adUnit::interstitial, adUnit::banner};
  if (hasReachedVideos()) {
    adNetworkRewardedFinished = true;
    units.push_back(adUnit::rewardedVideo);
    client.rewardedVideoDelegate = this;
  }
  client.initialise(settings::text("ads.appKeyA"), std::move(units));
  client.validateIntegration();
  client.interstitialDelegate = this;
  client.bannerDelegate = this;
}

void MyNavigationController::initialiseRewardedUnit() {
  adNetworkRewardedFinished = true;
  AdClient::shared().initialise(settings::text("ads.appKeyB"), {adUnit::rewardedVideo});
  AdClient::shared().rewardedVideoDelegate = this;
}

void MyNavigationController::setGDPRSettings() {
  // The language is all that the game knows of the locale.
  logProgress("countryCode {}", preferredLanguage());
  Analytics::shared().collectionEnabled = false;
}

void MyNavigationController::removeAds() {
  // Comes before Werbung is cleared, because disableAds() moves the banner only while that is set.
  if (adNetworkFinished) disableAds();
  Werbung = false;
}

void MyNavigationController::loadInterstitialsZUL() {
  if (!adNetworkFinished) return;
  AdClient& client = AdClient::shared();
  // An interstitial already waiting is kept, and nothing is loaded while the placement is capped.
  if (client.hasInterstitial()) return logProgress("Inter bereits geladen!!");
  if (client.isInterstitialCapped(interstitialPlacement)) return logProgress("Inter ist noch geCaped!!");
  client.loadInterstitial();
}

void MyNavigationController::startInterstitial() {
  // Shows what loadInterstitialsZUL() has fetched before; with none ready the call passes without
  // an ad.
  if (!Werbung || !key::brindlemas.asBool() || !AdClient::shared().hasInterstitial()) return;
  key::restartSound.set(1);
  AdClient::shared().showInterstitial(interstitialPlacement);
}

void MyNavigationController::interstitialDidShow() { CCDirector::sharedDirector()->pause(); }

void MyNavigationController::interstitialDidClose() {
  logProgress("Close interstitial");
  resumeGame();
}

void MyNavigationController::enableAds() { requestBanner(BannerPlace::shown); }

void MyNavigationController::enableAdsBreak() { requestBanner(BannerPlace::pause); }

void MyNavigationController::requestBanner(BannerPlace place) {
  if (!Werbung) return;
  if (!_bannerView) loadBanner();
  BannerViewHidden = false;
  RunLoop::main().after(secondsBeforeBanner, _lifetime.guard([this, place] {
    // Asked again after the delay, as disableAds() or removeAds() may have run in the meantime.
    // Without this the banner would come back over a screen that had put it away.
    if (Werbung && !BannerViewHidden) moveBanner(place);
  }));
}

void MyNavigationController::disableAds() {
  BannerViewHidden = true;
  if (Werbung) moveBanner(BannerPlace::parked);
}

void MyNavigationController::loadBanner() {
  // The old view is dropped first, since takeBanner() does not accept another while one is held.
  dropBanner();
  AdClient::shared().loadBanner(bannerSizeCode, bannerPlacement);
}

void MyNavigationController::destroyBanner() {
  RunLoop::main().post(_lifetime.guard([this] { dropBanner(); }));
}

void MyNavigationController::dropBanner() {
  if (_bannerView) AdClient::shared().destroyBanner(_bannerView);
  _bannerView = nullptr;
}

void MyNavigationController::bannerDidLoad(Overlay* banner) {
  logProgress("bannerDidLoad");
  // The Ref keeps the banner alive until the posted call takes it.
  RunLoop::main().post(_lifetime.guard([this, held = Ref(banner)] { takeBanner(held); }));
}

void MyNavigationController::bannerDidFailToLoadWithError(std::string_view error) {
  logProgress("################# BANNER ERROR ################# {}", error);
}

void MyNavigationController::takeBanner(Overlay* banner) {
  // A further banner is not taken; the one held is parked.
  if (_bannerView) return moveBanner(BannerPlace::parked);
  _bannerView = banner;
  if (!Device::current().isTablet()) {
    const double pixels = CCDirector::sharedDirector()->winSizeInPixels().height;
    // Scaled by window height: 1300 pixels give a factor of 2. The scaled origin does not matter,
    // as moveBanner() sets a new one.
    banner->setFrame(banner->frame() * static_cast<float>(pixels / unscaledBannerPixels));
  }
  // Parked before it joins the window, so it does not flash up at the place it was loaded with.
  moveBanner(BannerPlace::parked);
  if (LevelScreen* level = shownLevel()) level->updateBannerPosition();
  Application::shared().keyWindow()->addOverlay(banner);
}

void MyNavigationController::moveBanner(BannerPlace place) {
  if (!_bannerView) return;
  const Size screen = Device::current().screenSize;
  const Size size = _bannerView->frame().size;
  const bool isWide = CCDirector::sharedDirector()->winSizeInPixels().width == widePhonePixels;
  const bool isInCorner = place == BannerPlace::pause && !isWide;
  // A window 1624 pixels wide gets 25 and other phones get 2; tablets get 10 in the corner and 30
  // in the middle.
  const double margin = isWide ? 25 : !Device::current().isTablet() ? 2 : isInCorner ? 10 : 30;
  // The frame's y runs downwards: a banner 50 high with a margin of 2 has its centre 27 above the
  // bottom edge, and a parked one lies far above the top. In the corner its left side touches the
  // screen's edge.
  const Point centre(
      isInCorner ? size.width / 2 : screen.width / 2,
      screen.height - (place == BannerPlace::parked ? parkingDistance : size.height / 2 + margin));
  _bannerView->setFrame({centre - size.centre(), size});
}

}  // namespace tib
