// The root controller's rewarded videos.

#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Popups.h"
#include "game/common/Sounds.h"
#include "game/shell/MyNavigationController.h"
#include "game/shell/Reachability.h"
#include "game/shell/ShownScreens.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

constexpr int defaultReward = 4;

// Names the place a video is started from. Several flags can be set at once, and the first in the
// table wins: with both coinPopup and inGame set the answer is "IAP_Store", not "Game_Over".
std::string_view currentPlacement() {
  constexpr std::pair<SaveKey, std::string_view> placements[] = {
      {key::giftPopupReward, "Startup"}, {key::coinPopup, "IAP_Store"},    {key::inGame, "Game_Over"},
      {key::wheelPopup, "Lucky_Wheel"},  {key::heartPopup, "Heart_Store"}, {key::mapScene, "Map_Scene"},
  };
  for (const auto& [flag, placement] : placements) {
    if (flag.asBool()) return placement;
  }
  return "Tour_Scene";
}

template <class Popup>
void reward() {
  // The popup may be gone by the time the reward arrives; then nothing is given.
  if (Popup* popup = Popup::sharedInstance()) popup->getReward();
}

// In `recipients` inGame stands before coinPopup, so a reward earned in the coin shop over a level
// also lands here. The coinPopup flag tells the two cases apart.
void rewardLevel() {
  LevelScreen* level = LevelScreen::sharedInstance();
  if (level) key::coinPopup.asBool() ? level->updateCoinsReward() : level->getReward();
}

void rewardHub() {
  if (HubScreen* hub = liveHub()) hub->dailyGiftReward();
}

// Reached only while inGame is not set: the shop is closed, and the hub, if there is one, gives
// the reward.
void rewardCoinShop() {
  if (OpenCoinShop* shop = OpenCoinShop::sharedInstance()) shop->pushClosePopup();
  rewardHub();
}

// Searched from the top, and the first flag that is set takes the reward. Moving a row changes who
// pays when two flags are set.
constexpr std::pair<SaveKey, void (*)()> recipients[] = {
    {key::giftPopupReward, reward<OpenStartGift>},
    {key::inGame, rewardLevel},
    {key::coinPopup, rewardCoinShop},
    {key::heartPopup, reward<OpenLivesShop>},
    {key::wheelPopup, reward<OpenWheel>},
    {key::giftPopup, reward<OpenDailyGift>},
};

}  // namespace

bool MyNavigationController::rewardVideoReady() const {
  return internetIsReachable() && AdClient::shared().hasRewardedVideo();
}

int MyNavigationController::rewardVideoInfo(std::string_view placement) const {
  const std::optional<PlacementInfo> info = AdClient::shared().rewardedVideoPlacementInfo(placement);
  // Without placement details the amount is taken to be 4.
  if (!info) return defaultReward;
  logProgress("Info name : {} and Amount {}", info->rewardName, info->rewardAmount);
  return info->rewardAmount;
}

void MyNavigationController::openRewardVideo() {
  // Leaves before anything is paused. The game resumes only through the callbacks for a closed or
  // failed video, so a pause without a video could last.
  if (!AdClient::shared().hasRewardedVideo()) return;
  AdClient::shared().showRewardedVideo(currentPlacement());
  CCDirector::sharedDirector()->pause();
  audio().pauseBackgroundMusic();
}

// The placement is only logged. The recipient follows from the flags set when the reward arrives,
// not from those at the start of the video.
void MyNavigationController::didReceiveRewardForPlacement(const PlacementInfo& placement) {
  logProgress("didReceiveRewardForPlacement {}", placement.placementName);
  for (const auto& [flag, giveReward] : recipients) {
    if (flag.asBool()) return giveReward();
  }
  rewardHub();
}

void MyNavigationController::rewardedVideoDidClose() {
  resumeGame();
  audio().resumeBackgroundMusic();
}

void MyNavigationController::rewardedVideoDidFailToShowWithError(std::string_view error) {
  logProgress("rewardedVideoDidFailToShowWithError {}", error);
  // A video that failed to show needs the same undoing of pause and silence as one that was
  // closed.
  rewardedVideoDidClose();
}

}  // namespace tib
