// The launch. The rest of the delegate is in Lifecycle.cpp, Selling.cpp, Tournament.cpp and
// OutlinedLabel.cpp.

#include "game/shell/TibAppDelegate.h"

#include "engine/core/director/CCDirector.h"
#include "game/common/Keys.h"
#include "game/shell/EngineSetup.h"
#include "game/shell/LaunchDefaults.h"
#include "game/shell/MyNavigationController.h"
#include "game/shell/PaymentObserver.h"
#include "platform/host/Device.h"
#include "platform/host/Window.h"
#include "platform/services/Analytics.h"
#include "platform/services/Dialogs.h"
#include "platform/services/LocalNotifications.h"
#include "platform/storage/LocalizedStrings.h"
#include "platform/storage/SaveStore.h"

namespace tib {

TibAppDelegate* TibAppDelegate::shared() {
  return dynamic_cast<TibAppDelegate*>(Application::shared().delegate());
}

Window* TibAppDelegate::window() const { return window_; }

MyNavigationController* TibAppDelegate::navController() const { return navController_; }

CCDirector* TibAppDelegate::director() const { return director_; }

// The order matters. `requestProducts` chooses the catalogue by `FD_Version`, so the edition is
// read before it. The engine is set up with the bounds of the window, and the root controller is
// built around the director, so each has to exist before the next step.
bool TibAppDelegate::applicationDidFinishLaunching() {
  setUserDefaults();
  FD_Version = key::edition.asInt();
  watchSaveStore();
  requestProducts();
  observer = allocate<PaymentObserver>();
  Store::shared().setTransactionObserver(observer);

  window_ = Window::windowWithFrame(Device::current().screenBounds());
  if (!setUpEngine(window_->bounds(), GameCenterManager::initPerfromance() != performance::slowest)) {
    // The launch ends here without a controller or a visible window, so the store is told to let
    // go of the observer set above.
    Store::shared().setTransactionObserver(nullptr);
    return false;
  }
  director_ = CCDirector::sharedDirector();
  installRootController();

  saveToKeyStore();
  Analytics::shared().configured = true;
  LocalNotifications::shared().registerForRemoteNotifications();
  return true;
}

// Needs `director_` and `window_`. The controller wraps the director and is also its delegate, and
// the window is shown only once the controller is in place.
void TibAppDelegate::installRootController() {
  navController_ = TIB_CREATE(MyNavigationController, initWithRootViewController(director_));
  navController_->setNavigationBarHidden(true);
  director_->setDelegate(navController_);
  window_->setRootViewController(navController_);
  window_->makeKeyAndVisible();
}

void TibAppDelegate::watchSaveStore() {
  SaveStore& save = SaveStore::standard();
  // Both callbacks hold a bare `this`. The subscriptions are kept in a member so that they end
  // with the delegate.
  _saveWatchers.push_back(
      save.damaged.subscribe([this](const std::string& file) { tellPlayer("saveDamaged", file); }));
  _saveWatchers.push_back(
      save.writeFailed.subscribe([this](const std::string& reason) { tellPlayer("saveFailing", reason); }));
}

// Fills `detail` into the localized text. That pattern is known only at run time, hence
// `fmt::runtime`; one that does not fit the argument makes the formatting throw.
void TibAppDelegate::tellPlayer(std::string_view topic, const std::string& detail) {
  // On a later turn, when there is a scene for the sheet to lie over.
  const std::string message = fmt::format(fmt::runtime(localizedString(topic)), detail);
  // The message is captured by value, because `detail` may be gone when the task runs. The guard
  // drops the task if the delegate has been destroyed by then.
  RunLoop::main().post(_lifetime.guard([message] { showAlert(localizedString("saveTrouble"), message); }));
}

}  // namespace tib
