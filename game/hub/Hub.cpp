/*
 * Holds what the hub screens share: setting up their state from the stored keys, the gate for
 * touches and the handlers behind the buttons, most of which pass straight on to other functions.
 * initWithStyle resets the last run, marks which screen is showing and fills the fields that the
 * hub's other functions read. touchEnabledVariable is the gate: while it is false, taps and
 * balance refreshes are turned away until openGate is called.
 */
#include "game/hub/Hub.h"

#include "engine/core/director/CCDirector.h"
#include "engine/render/textures/CCTextureCache.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Routes.h"
#include "game/common/Screens.h"
#include "game/common/SlotNumbers.h"
#include "game/common/Sounds.h"
#include "game/common/Wallet.h"
#include "game/hub/Counter.h"
#include "game/hub/Lives.h"
#include "game/hub/Shops.h"
#include "game/hub/Wheel.h"
#include "game/shell/MyNavigationController.h"
#include "game/shell/Reachability.h"
#include "platform/services/Analytics.h"

namespace tib::hub {
namespace {

constexpr int startingPineCones = 3;

void raiseSceneFlag(SaveKey flag) {
  // All flags are cleared before the one is raised, so no flag of an earlier screen stays set
  // beside it.
  setAll({key::charPopup, key::inGame, key::coinPopup, key::eventPopup, key::heartPopup, key::wheelPopup,
          key::giftPopup, key::giftPopupReward, key::dailyChallengeScene, key::mapScene},
         false);
  flag.set(true);
}

int readHighestLevel(const Edition& edition, int tutorialStep) {
  const int maxLevels = key::maxLevels.asInt();
  // A running tutorial decides the level in place of the stored progress.
  int level = tutorialStep != 0 ? tutorialStep : key::highestLevel.asInt();
  // Progress beyond the last level is cut back and stored: with 100 levels, 120 becomes 100 both
  // in the key and in the result.
  if (level >= maxLevels) {
    level = maxLevels;
    storeSlotNumber(edition, key::highestLevel, level);
  }
  if (level > 0) return level;
  if (key::highestLevel.asInt() <= 0)
    edition.is(1) ? key::highestLevel.setAsText(1) : key::highestLevel.set(1);
  return 1;
}

/// Where the map was last shown, from 0 to one past the last level. Anything else is no place the map can
/// have been, and is taken as the level reached, as though the map had last been shown there.
int readMapLevel(int levelReached) {
  const int level = key::mapLevelAnimation.asInt();
  return level >= 0 && level <= key::maxLevels.asInt() + 1 ? level : levelReached;
}

void loadSheets(const Edition& edition) {
  CCDirector::sharedDirector()->purgeCachedData();
  CCTextureCache::sharedTextureCache()->removeUnusedTextures();
  // Applies only to textures loaded afterwards, so it has to come before the sheets.
  CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888);
  loadSheet("medals.plist");
  loadSheet("levelButtonsOptimized.plist");
  if (edition.dusk()) loadSheet("FD3_AssetsT.plist");
  loadSheet(edition.is(2) ? "IngameMenu.plist" : "FD3_Assets.plist");
}

}  // namespace

void clearLastRun(const Edition& edition) {
  const Slot& first = slot(1);
  setAll({key::mergeTileMaps, key::bossFight, key::pineConeBoostUsed, key::recording, key::comeFromMain,
          first.pots[0], first.pots[1], first.pots[2]},
         false);
  setAll({key::potsInThisParts, key::timeTries, key::bonusLevel}, 0);
  setAll({key::checkpointPlayerX, key::checkpointPlayerY, key::checkpointMapX, key::checkpointMapY}, 0.0f);
  // Parts count from 1, unlike the values above, which go back to 0.
  key::levelPart.set(1);
  storeSlotNumber(edition, first.checkpoint, 0);
}

bool Hub::initWithStyle(Style (*styleFor)(const Edition&, const Layout&), SaveKey sceneFlag) {
  if (!CCLayer::init()) return false;
  edition = Edition::current();
  layout = Layout::current();
  // The style is worked out from the edition and the layout, so both must be set first.
  style = styleFor(edition, layout);
  iPhoneXOffset = layout.iPhoneX ? truncated(25 * layout.iPadFactor) : 0;
  phoneHeartOffset = truncated(10 * layout.iPadFactor);

  MyNavigationController::current()->disableAds();
  if (key::userLevelTracking.exists()) {
    setAnalyticsUserProperty("LevelTrackingUser", key::userLevelTracking.asText());
  }
  LevelScreen::setSharedHelperToNil();
  MenuScreen::setSharedHelperToNil();
  clearLastRun(edition);
  raiseSceneFlag(sceneFlag);
  // Outside duskvale a style may ask for a fresh set of three pine cones each time the screen
  // opens. Duskvale keeps the ones left over.
  if (!edition.dusk() && style.refillsPineCones)
    storeSlotNumber(edition, slot(1).pineCones, startingPineCones);

  internetAvailable = internetIsReachable();
  gemUpdate = wallet::usesGems();
  // Reads tutorialVar, so a screen that starts in the tutorial must set it before calling
  // initWithStyle. The map level on the next line falls back on this result.
  iLevel = readHighestLevel(edition, tutorialVar);
  mapLevel = readMapLevel(iLevel);
  iHerz = slot(1).hearts.asInt();
  counter.iCoins = wallet::balance();
  lives.unlimited = key::unlimitedHearts.asBool();

  loadSheets(edition);
  audio().preloadEffect("Button.caf");
  setTouchEnabled(true);
  return true;
}

void Hub::openGate() {
  touchEnabledVariable = true;
  // The gate is already open here, or updateCoins would turn the refresh away again. The flag is
  // cleared before the call, so one that is set anew during it is not lost.
  if (std::exchange(counter.refreshWasDropped, false)) updateCoins(*this);
}

void Hub::settle() { creditPotsInFlight(*this); }

void Hub::cleanup() {
  // Pots still in flight are credited first, because CCLayer::cleanup stops the actions and timers
  // of the node.
  settle();
  CCLayer::cleanup();
}

void Hub::pushBack() {
  if ((edition.dusk() && openPopup) || !touchEnabledVariable || preview.PopUpMap) return;
  playButtonSound();
  // The screen stays up during the fade.
  controls.BackButton->setIsEnabled(false);
  resign();
  // Credits the pots before the fade starts. Since cleanup settles again later, creditPotsInFlight
  // has to cope with being called twice.
  settle();
  fadeToScene(1.3, routes().menuScene(0));
}

void Hub::pushRedChar() { openCharacterShop(*this); }

void Hub::pushCoin() { openCoinShop(*this); }

void Hub::pushHighscore() {
  playEffect("Button.caf");
  MyNavigationController::current()->openLeaderboard();
}

void Hub::pushPromo(Promotion promotion) {
  playButtonSound();
  MyNavigationController::current()->rateApp(settings::promotedProduct(promotion).storeItem);
}

void Hub::calculateHearts() { refreshLives(*this); }

void Hub::sekundenTick() { tickLives(*this); }

void Hub::calculateWheelTime() { tickWheelRest(*this); }

// Called every second once addShopButton has scheduled it, so the marker follows a change of day
// while the screen is open. It changes only visibility, while celebrations change opacity, so
// neither undoes the other. The `tib::` is needed because a plain setVisible would find the node's
// own method.
void Hub::updateCoinEvent() { tib::setVisible({counter.eventMarker}, isDealDay(*this)); }

}  // namespace tib::hub
