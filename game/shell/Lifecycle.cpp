// What the delegate does when the player leaves and comes back.

#include <cmath>

#include "engine/core/director/CCDirector.h"
#include "engine/world/sound/CDAudioManager.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Keys.h"
#include "game/common/Popups.h"
#include "game/common/Screens.h"
#include "game/common/Sounds.h"
#include "game/shell/Calendar.h"
#include "game/shell/EngineSetup.h"
#include "game/shell/MyNavigationController.h"
#include "game/shell/PaymentObserver.h"
#include "game/shell/Reminders.h"
#include "game/shell/ShownScreens.h"
#include "game/shell/TibAppDelegate.h"
#include "platform/host/Window.h"
#include "platform/storage/SaveStore.h"

namespace tib {
namespace {

// Counts only while adsEnabled is 1: after 120 seconds away the map is still refreshed, after 121
// it is not.
constexpr double longAbsenceSeconds = 121;

void renewDailyOffers() {
  const int today = dayOfYear(Date::now());
  const int lastDay = key::currentDay.asInt();
  // Any difference counts, so going from day 365 to day 1 renews as well. A zero means that no day
  // was noted yet, and then only the date is stored.
  if (lastDay != today && lastDay != 0 && key::rated.asText() == "FALSE") {
    setAll({key::heartVideoAvailable, key::wheelVideoAvailable, key::giftVideoAvailable,
            key::eventPopupShowAble},
           true);
  }
  key::currentDay.set(today);
}

void refreshMap() {
  if (MapScreen* map = MapScreen::sharedInstance()) {
    map->updateCoinEvent();
    map->calculateHearts();
    map->createWheelButton();
    map->createDailyGift();
    key::eventPopupShowAble.set(true);
    map->showEventPopup();
  }
  // Outside the map's test, so an open lives shop closes even when there is no map.
  if (OpenLivesShop* shop = shown<OpenLivesShop>(key::heartPopup)) shop->pushClosePopup();
}

}  // namespace

void TibAppDelegate::applicationWillResignActive() { director_->pause(); }

void TibAppDelegate::applicationDidBecomeActive() {
  // Set before resuming, so the time away does not reach the game as one long step.
  director_->setNextDeltaTimeZero(true);
  director_->resume();
  if (navController_->showsGame()) {
    director_->startAnimation();
    director_->setAnimationInterval(animationInterval);
  }
  renewDailyOffers();
  if (CDAudioManager::sharedManager()->isOtherAudioPlaying()) audio().stopBackgroundMusic();
  cancelReminders();
  if (LevelScreen* level = shownLevel()) level->pushBreak();
}

void TibAppDelegate::applicationDidEnterBackground() {
  director_->stopAnimation();
  scheduleReminders();
  // applicationWillEnterForeground measures the absence from this moment. It is written before
  // synchronize so that the stored save has it too.
  key::backToMenuDate.setToNow();
  // The system may end a suspended app without another call, so the save goes out now.
  SaveStore::standard().synchronize();
}

void TibAppDelegate::applicationWillEnterForeground() {
  // Behind a sheet the game has to stay still: a level would go on with nobody at the controls.
  if (navController_->showsGame()) director_->startAnimation();
  cancelReminders();
  setAll({key::chestDateA, key::chestDateB}, Date::now());
  if (OpenCoinShop* shop = shown<OpenCoinShop>(key::coinPopup)) shop->updateCoinShop();
  key::eventPopupShowAble.set(true);

  // The absolute value lets a clock that was set back meanwhile count too: -300 seconds passes as
  // 300.
  const bool wasAwayLong = std::abs(key::backToMenuDate.secondsSince()) >= longAbsenceSeconds;
  if (LevelScreen* level = shownLevel()) {
    level->pushBreak();
    level->stopRecordBreak();
  } else if (!key::inGame.asBool() && !(wasAwayLong && key::adsEnabled.asInt() == 1)) {
    refreshMap();
  }
  navController_->offerStartGift();
}

void TibAppDelegate::applicationWillTerminate() {
  // Observer and watchers are detached first, so that they do not report while the lines below
  // take things down.
  Store::shared().setTransactionObserver(nullptr);
  _saveWatchers.clear();
  director_->end();
  director_->setDelegate(nullptr);
  navController_ = nullptr;
  window_ = nullptr;
}

void TibAppDelegate::applicationDidReceiveMemoryWarning() { director_->purgeCachedData(); }

// A jump of the clock must not become one long frame.
void TibAppDelegate::applicationSignificantTimeChange() { director_->setNextDeltaTimeZero(true); }

}  // namespace tib
