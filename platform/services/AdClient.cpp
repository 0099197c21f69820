/*
 * Plays an ad network with cards drawn on sheets over the game. What can be served depends on the
 * units handed to initialise and on the public switches for availability and failure. Delegates
 * are read when a callback runs, not when it is requested, so one that was cleared meanwhile is
 * skipped. A rewarded video goes from showRewardedVideo through playVideo to endVideo, which
 * reports reward and close in that order.
 */
#include "platform/services/AdClient.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/host/Application.h"
#include "platform/host/Device.h"
#include "platform/host/Window.h"
#include "platform/services/sheets/AdCards.h"
#include "platform/services/sheets/Sheet.h"
#include "platform/storage/LocalizedStrings.h"

namespace tib {
namespace {

constexpr double secondsBetweenInterstitials = 180;
constexpr int videoFramesPerSecond = 12;

}  // namespace

void AdClient::initialise(std::string appKey, std::vector<std::string_view> units) {
  // The units are kept as views, so the text behind them must outlive this client.
  initialisations.push_back({std::move(appKey), std::move(units)});
}

bool AdClient::validateIntegration() const {
  const auto isSound = [](const Initialisation& each) {
    return each.appKey.size() == 8 && each.appKey.find_first_not_of("0123456789abcdef") == std::string::npos;
  };
  // Holds as well when nothing has been initialised.
  if (std::ranges::all_of(initialisations, isSound)) return true;
  logError("An app key of the ad client is not eight lowercase hexadecimal digits.");
  return false;
}

bool AdClient::serves(std::string_view unit) const {
  return std::ranges::any_of(
      initialisations, [&](const Initialisation& each) { return std::ranges::count(each.units, unit) > 0; });
}

void AdClient::loadBanner(int /*sizeCode*/, std::string_view placement) {
  lastPlacement = placement;
  later([this] {
    if (!bannerDelegate) return;
    if (!available || !serves(adUnit::banner))
      return bannerDelegate->bannerDidFailToLoadWithError("no banner");
    // This reference ends with the callback; a delegate that keeps the banner needs its own.
    const Ref<Overlay> banner = allocate<Overlay>();
    banner->setPicture(bannerPicture(Device::current().screenScale));
    banner->setFrame({{}, bannerSize});
    bannerDelegate->bannerDidLoad(banner);
  });
}

void AdClient::destroyBanner(Overlay* banner) {
  if (Window* window = Application::shared().keyWindow()) window->removeOverlay(banner);
}

bool AdClient::isInterstitialCapped(std::string_view /*placement*/) const {
  // No cap before the first interstitial. After one at time 100, the cap holds until time 280.
  return _lastInterstitialTime &&
         RunLoop::main().time() - *_lastInterstitialTime < secondsBetweenInterstitials;
}

void AdClient::loadInterstitial() {
  later([this] { _hasInterstitial = available && serves(adUnit::interstitial); });
}

void AdClient::showInterstitial(std::string_view placement) {
  lastPlacement = placement;
  // The exchange comes first, so a loaded ad is used up even when failsToShow is set, and the next
  // needs another loadInterstitial.
  if (!std::exchange(_hasInterstitial, false) || failsToShow) return;
  _lastInterstitialTime = RunLoop::main().time();
  later([this] {
    const auto paintBody = [](Canvas& canvas, Rect body) {
      paintAdCard(canvas, body, localizedString("sheetAdSlogan"), 0.5);
    };
    const auto onClose = [this] {
      if (interstitialDelegate) interstitialDelegate->interstitialDidClose();
    };
    const Sheet* sheet = Sheet::present(
        {localizedString("sheetAd"), adCardSize, paintBody, {Sheet::button("Close", paint::red, onClose)}});
    if (sheet && interstitialDelegate) interstitialDelegate->interstitialDidShow();
  });
}

bool AdClient::hasRewardedVideo() const { return available && !_playsVideo && serves(adUnit::rewardedVideo); }

std::optional<PlacementInfo> AdClient::rewardedVideoPlacementInfo(std::string_view placement) const {
  if (!serves(adUnit::rewardedVideo)) return std::nullopt;
  return PlacementInfo{std::string(placement), "Gems", rewardAmount};
}

void AdClient::showRewardedVideo(std::string_view placement) {
  lastPlacement = placement;
  // The order matters: hasRewardedVideo also checks that the unit is served, without which the
  // placement info would be empty and could not be dereferenced.
  if (hasRewardedVideo() && !failsToShow && playVideo(*rewardedVideoPlacementInfo(placement))) return;
  later([this] {
    if (rewardedVideoDelegate) rewardedVideoDelegate->rewardedVideoDidFailToShowWithError("no video");
  });
}

bool AdClient::playVideo(const PlacementInfo& placement) {
  constexpr int frameCount = static_cast<int>(videoSeconds) * videoFramesPerSecond;
  // The painter and the timer callback outlive this function and must see one counter, so they
  // share it: 3 seconds at 12 frames make 36.
  const auto frame = std::make_shared<int>(0);
  const auto paintBody = [frame](Canvas& canvas, Rect body) {
    const double progress = static_cast<double>(*frame) / frameCount;
    paintAdCard(canvas, body, localizedString("sheetVideoSlogan"), progress);
    const Rect bar(body.minX() + 12, body.maxY() - 17, body.size.width - 24, 9);
    canvas.fill(inset(bar, -1.3), 6, paint::ink);
    canvas.fill({bar.origin, {bar.size.width * progress, bar.size.height}}, 4.5, paint::gold);
  };
  Sheet* sheet = Sheet::present({localizedString("sheetAd"),
                                 adCardSize,
                                 paintBody,
                                 {Sheet::button("Close", paint::red, [this] { endVideo(std::nullopt); })}});
  // Nothing is marked as playing yet, so the caller can simply report the failure.
  if (!sheet) return false;
  _playsVideo = true;
  // Ticks 1 to 35 only advance the counter. The 36th closes the sheet and passes the placement on,
  // which earns the reward; the Close button passes none.
  sheet->animate(1.0 / videoFramesPerSecond, [this, frame, placement](Sheet& playing) {
    if (++*frame < frameCount) return;
    playing.close();
    endVideo(placement);
  });
  return true;
}

void AdClient::endVideo(const std::optional<PlacementInfo>& reward) {
  // The reward is captured as a copy, since the parameter may be a temporary that is gone by then.
  later([this, reward] {
    // Cleared before the callbacks, so a delegate that asks for the next video in them is not
    // refused on account of this one.
    _playsVideo = false;
    if (rewardedVideoDelegate && reward) rewardedVideoDelegate->didReceiveRewardForPlacement(*reward);
    // Asked again, because the reward callback may have cleared the delegate.
    if (rewardedVideoDelegate) rewardedVideoDelegate->rewardedVideoDidClose();
  });
}

}  // namespace tib
