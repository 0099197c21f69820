/*
 * Prepares the save at launch, in an order that matters: device and edition, early migrations,
 * first-run values if the save is new, the remaining migrations, then fixed switches and product
 * names. The save itself carries the state between these steps, and later ones read what earlier
 * ones wrote. Some keys are rewritten at each launch, others only while they are absent.
 */
#include "game/shell/LaunchDefaults.h"

#include <algorithm>

#include "game/common/Boosts.h"
#include "game/common/Costumes.h"
#include "game/common/Edition.h"
#include "game/common/Keys.h"
#include "game/shell/FirstRun.h"
#include "game/shell/GameSettings.h"
#include "game/shell/Migrations.h"
#include "game/shell/Products.h"
#include "platform/base/Log.h"
#include "platform/host/Device.h"
#include "platform/storage/Bundle.h"

namespace tib {
namespace {

constexpr int levelCount = 96;
constexpr int formerLevelCount = 80;

void describeDevice() {
  const Device& device = Device::current();
  const Size pixels = device.screenSizeInPixels();
  key::isPhone.set(!device.isTablet());
  // A tablet of 1024 by 768 pixels gets 54, one of 2048 by 1536 gets 27, and so does a phone.
  // Taking the longer side makes the rotation irrelevant.
  key::tileSize.set(device.isTablet() && std::max(pixels.width, pixels.height) == 1024 ? 54 : 27);
}

void describeEdition() {
  using settings::listsThisBundle;
  // An identifier in neither list counts as edition 3.
  key::edition.set(listsThisBundle("editions.first") ? 1 : listsThisBundle("editions.second") ? 2 : 3);
  key::duskvaleEnabled.set(listsThisBundle("editions.duskvale"));
}

void forgetLastRun() {
  setAll({key::charPopup, key::inGame, key::coinPopup, key::eventPopup, key::heartPopup, key::wheelPopup,
          key::mapScene, key::recording},
         false);
  setAll({key::eventPopupShowAble, key::realStart}, true);
  setAll({key::chestDateA, key::chestDateB}, Date::now());
}

void countLevels() {
  if (key::highestLevel.asInt() == formerLevelCount && key::maxLevels.asInt() == formerLevelCount) {
    // The number stays 80 and only its form becomes text. maxLevels turns 96 just below, so the
    // next launch does not come here.
    key::highestLevel.setAsText(formerLevelCount);
  }
  key::maxLevels.setAsText(levelCount);
  key::endLevel.set(levelCount);
}

/// What once differed between groups of players is now the same for all.
void fixSwitches() {
  // Has to follow migrateAfterFirstRun, which may pick plainVariant and switches the ads on by it.
  key::variant.set(standardVariant);
  key::availableHearts.set(10);
  setAll({key::test, key::newVersionPrototype}, false);
  setAll({key::nativeAdsEnabled, key::gemUpdate}, true);
  setAll({key::updatedUserA, key::newUser5}, "TRUE");
}

void rewardFinishedTutorial() {
  if (!key::tutorialFinish.asBool()) return;
  // Boost A is the sign that the reward was given: it is set below, so costume, points and gems
  // are not handed out again.
  if (!availableKey(Boost::A).asBool()) {
    setAll({ownedKey(Costume::original), wornKey(Costume::original)}, true);
    slot(1).points.set(1);
    if (key::gems.asInt() == 0) key::gems.set(50);
  }
  setAll({availableKey(Boost::A), availableKey(Boost::B), availableKey(Boost::C)}, true);
}

void setUserDefaultsB() {
  forgetLastRun();
  countLevels();
  migrateAfterFirstRun();
  fixSwitches();
  rewardFinishedTutorial();
}

std::string productPrefix(int edition) {
  if (edition != 1) return Bundle::main().identifier();
  const bool isSelected = settings::listsThisBundle("store.firstEdition.selecting");
  return settings::text(isSelected ? "store.firstEdition.selectedPrefix" : "store.firstEdition.otherPrefix");
}

void nameProducts() {
  const int edition = key::edition.asInt();
  const std::string prefix = productPrefix(edition);
  for (const Product& product : productsOf(edition)) setProductIdentifier(product.code, prefix);
}

void logSummary() {
  logProgress("{:-<48}", "");
  logProgress("TestMode : {:d}", key::test.asBool());
  logProgress("iPhone   : {:d}", key::isPhone.asBool());
  for (const char* code : {"2", "3a", "3b", "3c", "4"})
    logProgress("IAP{:<6}: {}", code, productIdentifier(code));
  logProgress("{:-<48}", "");
}

}  // namespace

void setUserDefaults() {
  describeDevice();
  describeEdition();
  migrateBeforeFirstRun();
  // An absent language marks a new save; the migrations above must still find it absent, as
  // addSpending records it.
  if (!key::language.exists()) writeFirstRunValues();
  setUserDefaultsB();
  nameProducts();
  // Stays behind setUserDefaultsB, because chooseVariant takes a missing iCloud key for a new
  // player.
  if (!key::iCloud.exists()) key::iCloud.set("TRUE");
  logSummary();
}

}  // namespace tib
