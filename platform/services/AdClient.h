#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Overlay.h"
#include "platform/services/Service.h"

namespace tib {

namespace adUnit {
inline constexpr std::string_view interstitial = "interstitial";
inline constexpr std::string_view banner = "banner";
inline constexpr std::string_view rewardedVideo = "rewardedvideo";
}  // namespace adUnit

struct PlacementInfo {
  std::string placementName;
  std::string rewardName;
  int rewardAmount = 0;
};

class BannerDelegate {
public:
  /// The banner is not in the window yet.
  virtual void bannerDidLoad(Overlay* banner) = 0;
  virtual void bannerDidFailToLoadWithError(std::string_view error) = 0;

protected:
  ~BannerDelegate() = default;
};

class InterstitialDelegate {
public:
  virtual void interstitialDidShow() = 0;
  virtual void interstitialDidClose() = 0;

protected:
  ~InterstitialDelegate() = default;
};

class RewardedVideoDelegate {
public:
  /// Comes before the close, and only for a video that was watched to its end.
  virtual void didReceiveRewardForPlacement(const PlacementInfo& placement) = 0;
  virtual void rewardedVideoDidClose() = 0;
  virtual void rewardedVideoDidFailToShowWithError(std::string_view error) = 0;

protected:
  ~RewardedVideoDelegate() = default;
};

/// The ad-mediation client. Its ads are drawn cards, and every callback comes on a later turn.
class AdClient : public Service<AdClient> {
public:
  static constexpr double videoSeconds = 3;

  struct Initialisation {
    std::string appKey;
    std::vector<std::string_view> units;
  };

  void initialise(std::string appKey, std::vector<std::string_view> units);
  /// Logs what is amiss, and answers whether nothing is.
  bool validateIntegration() const;

  void loadBanner(int sizeCode, std::string_view placement);
  void destroyBanner(Overlay* banner);

  bool hasInterstitial() const { return _hasInterstitial; }
  bool isInterstitialCapped(std::string_view placement) const;
  void loadInterstitial();
  void showInterstitial(std::string_view placement);

  bool hasRewardedVideo() const;
  /// Nothing before the rewarded-video unit is initialised.
  std::optional<PlacementInfo> rewardedVideoPlacementInfo(std::string_view placement) const;
  void showRewardedVideo(std::string_view placement);

  BannerDelegate* bannerDelegate = nullptr;
  InterstitialDelegate* interstitialDelegate = nullptr;
  RewardedVideoDelegate* rewardedVideoDelegate = nullptr;
  int segmentLevel = 0;
  bool consent = false;

  /// While off, nothing loads and no video is ready.
  bool available = true;
  bool failsToShow = false;
  int rewardAmount = 4;
  std::vector<Initialisation> initialisations;
  std::string lastPlacement;

private:
  bool serves(std::string_view unit) const;
  bool playVideo(const PlacementInfo& placement);
  void endVideo(const std::optional<PlacementInfo>& reward);

  bool _hasInterstitial = false;
  bool _playsVideo = false;
  std::optional<double> _lastInterstitialTime;
};

}  // namespace tib
