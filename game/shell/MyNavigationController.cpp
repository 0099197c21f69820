// The first scene and the store page. The rest of the controller is in Banners.cpp, RewardedVideos.cpp and
// Achievements.cpp.

#include "game/shell/MyNavigationController.h"

#include "engine/core/nodes/CCScene.h"
#include "game/common/Keys.h"
#include "game/common/Routes.h"
#include "game/shell/GameSettings.h"
#include "game/shell/Reminders.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/host/Application.h"
#include "platform/services/Dialogs.h"
#include "platform/storage/Bundle.h"

namespace tib {
namespace {

constexpr int startGiftZ = 9999;

// Swaps the extension for a high-resolution PNG: "fox.jpg" is looked up as "fox-hd.png", and a
// name without a dot is kept whole. Gives nothing when the bundle lacks that picture.
std::optional<Image> iconOf(const PromotedProduct& product) {
  const std::string stem = product.image.substr(0, product.image.rfind('.'));
  const std::string path = Bundle::main().pathForResource(stem + "-hd", "png");
  return path.empty() ? std::nullopt : loadImage(path);
}

}  // namespace

MyNavigationController* MyNavigationController::current() {
  // While the first scene is being built there is no shared instance yet, so the director is
  // asked. The result is null if its navigation controller is of another class.
  if (MyNavigationController* controller = sharedInstance()) return controller;
  return dynamic_cast<MyNavigationController*>(CCDirector::sharedDirector()->navigationController());
}

MyNavigationController::~MyNavigationController() {
  RunLoop::main().cancel(timer);
  if (gameCenterManager) gameCenterManager->setDelegate(nullptr);
  // Until the ad network has been set up, the ad client is not touched here.
  if (!adNetworkFinished) return;
  AdClient& client = AdClient::shared();
  client.bannerDelegate = nullptr;
  client.interstitialDelegate = nullptr;
  client.rewardedVideoDelegate = nullptr;
}

void MyNavigationController::directorDidReshapeProjection(CCDirector* director) {
  // The projection can be reshaped again later. Only a director without a scene gets the menu, so
  // a running game is not replaced.
  if (!director->runningScene()) {
    director->runWithScene(routes().menuScene(0));
    offerStartGift();
  }
  becomeSharedInstance();
}

bool MyNavigationController::shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const {
  return orientationMask(orientation) & orientationMaskLandscape;
}

bool MyNavigationController::showsGame() const {
  return visibleViewController() == CCDirector::sharedDirector();
}

void MyNavigationController::resumeGame() {
  CCDirector* director = CCDirector::sharedDirector();
  // A player who is away resumes it by coming back.
  if (Application::shared().state() != ApplicationState::active) return;
  // The director resumes even under a sheet, but drawing restarts only when the game itself is
  // visible.
  director->resume();
  if (showsGame()) director->startAnimation();
}

void MyNavigationController::offerStartGift(CCNode* host) {
  // Without a ready video the key stays at 1, so a later call can still make the offer.
  if (key::startWithReward.asInt() != 1 || !rewardVideoReady()) return;
  key::startWithReward.set(0);
  const int secondsAway = truncated(key::savedDateReward.secondsSince());
  logProgress("ZeitdifferenzB {} {}", secondsAway, startGiftSeconds);
  if (!host) host = CCDirector::sharedDirector()->runningScene();
  if (secondsAway < startGiftSeconds || !host) return;
  if (CCNode* gift = routes().startGift()) host->addChild(gift, startGiftZ);
}

void MyNavigationController::rateApp(int64_t storeItem) {
  StorePage page{.item = storeItem, .affiliateToken = settings::text("store.affiliateToken")};
  // An item that the settings don't know still opens its page, without a title or icon from here.
  if (const std::optional<PromotedProduct> product = settings::productWithStoreItem(storeItem)) {
    page.title = product->name;
    page.icon = iconOf(*product);
  }
  showStorePage(std::move(page));
}

}  // namespace tib
