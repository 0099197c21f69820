/*
 * Brings older saves up to the present form by steps that mostly run once, while a marker is
 * absent. once does the gating, and the two public functions fix the order, one before and one
 * after the first-run values. The steps are not independent: some read, set or remove the marker
 * of another, so moving a line can change which steps run. New saves pass through here as well.
 */
#include "game/shell/Migrations.h"

#include "game/common/Boosts.h"
#include "game/common/Costumes.h"
#include "game/common/Edition.h"
#include "game/common/Keys.h"
#include "game/shell/Calendar.h"
#include "game/shell/FirstRun.h"
#include "game/shell/GameSettings.h"
#include "game/shell/LaunchKeys.h"
#include "platform/base/Numbers.h"
#include "platform/services/Analytics.h"

namespace tib {
namespace {

constexpr size_t levelsRecorded = 320;
constexpr size_t alternativeLevelsRecorded = 10;

void once(SaveKey marker, Value mark, void (*migration)()) {
  if (marker.exists()) return;
  // Marked before the migration runs, so a step that breaks off is not repeated.
  marker.set(std::move(mark));
  migration();
}

void addCostumes(std::initializer_list<Costume> costumes) {
  for (const Costume costume : costumes) setAll({ownedKey(costume), wornKey(costume)}, false);
}

void addSpending() {
  key::totalMoney.set(0);
  const bool isGraded = settings::listsThisBundle("analytics.moneyUsers");
  setAnalyticsUserProperty("MoneyUser", isGraded ? "Non-Monetizers" : "Paid-User");
  // Right only before writeFirstRunValues, which sets the language; afterwards a new save would
  // look old.
  key::analyticsTestUser.set(!key::language.exists());
}

/// Who played before there was a tutorial is spared it.
void skipTutorial() {
  key::tutorialVar.set(0);
  // A new save gets these values too, and writeProgress then puts back the unfinished tutorial.
  key::tutorialFinish.set(true);
  setAll({key::tutLevelBShowed, key::tutLevelCShowed, key::tutLevelDShowed, key::tutLevelEShowed,
          key::tutorialTracking},
         false);
  setTutorialStages(3);
}

void addRewards() {
  setAll({key::shopEnabled, key::lvl35Rate, key::lvl60Rate, key::heartVideoAvailable,
          key::wheelVideoAvailable, key::giftVideoAvailable, key::redChar},
         false);
  setAll({key::wheelAvailable, key::giftAvailable}, true);
  setAll({key::wheelDayTimer, key::giftDayTimer}, Date::now());
  setAll({key::spins, key::wheelGoldPots, key::newWheelGoldPots, key::somethingRestored}, 0);
  // This step comes before addFriends, so the marker is there only if an earlier launch left it.
  // The boosts are then available at once; otherwise they wait for rewardFinishedTutorial.
  setAll({availableKey(Boost::A), availableKey(Boost::B), availableKey(Boost::C)}, marker::friends.exists());
  key::selectedBoost.set(static_cast<int>(Boost::D));
  key::freeTimeBacks.set(3);
}

void addFriends() {
  setAll({key::progressBar, key::lvl8Rate, key::lvl16Rate}, false);
  key::friendLevels.set(ValueArray{2, 4, 7, 12, 17, 21, 24, 35, 42, 53, 61, 67, 72});
  key::potsPerWorld.set(zeros(35));
  // Makes the next line of migrateAfterFirstRun run addLivesAndBoosts again, even on a save that
  // had it.
  marker::lives.remove();
}

void chooseMapVariant() {
  // Set here as well because addLivesAndBoosts calls this directly; the later once then passes
  // over it.
  marker::mapVariant.set("TRUE");
  former::mapTestVersion.set(1);
  former::newUser3.set("FALSE");
}

void chooseVariant() {
  // The cloud switch is the last thing that a launch writes.
  const bool isNew = !key::iCloud.exists();
  setAll({key::newUser5, key::newAdKeys}, isNew ? "TRUE" : "FALSE");
  if (isNew) {
    key::variant.set(standardVariant);
  } else if (!key::mapLevelAnimation.exists()) {
    // Lasts until fixSwitches in the same launch, long enough for migrateAfterFirstRun to switch
    // the ads on.
    key::variant.set(plainVariant);
    key::newUser4.set("FALSE");
  }
  key::mapLevelAnimation.set(isNew ? Value("0") : key::selectedLevel.value());
}

void addLivesAndBoosts() {
  key::newLevel.set("FALSE");
  key::notificationEnabled.set(true);
  key::unlimitedHearts.set(false);
  key::levelTries.set(zeros(levelsRecorded + 1));
  key::lives.setAsText(7);
  // Read before chooseVariant, which may set newUser4 to FALSE.
  if (key::newUser4.asText() != "TRUE") {
    setAll({countKey(Boost::A), countKey(Boost::B), countKey(Boost::C), countKey(Boost::D)}, 0);
    setAll({selectedKey(Boost::A), selectedKey(Boost::B), selectedKey(Boost::C)}, false);
  }
  chooseVariant();
  chooseMapVariant();
}

void addMap() {
  constexpr int levelsCarriedOver = 101;
  key::mapZoom.set(1.0f);
  ValueArray codes = zeros(levelsRecorded);
  // Entries 0 to 100 come from slot 1; the other 219 of the 320 stay zero.
  for (int level = 0; level < levelsCarriedOver; ++level) codes[level] = slot(1).oldPotCodes.intAt(level);
  key::potCodes.set(std::move(codes));
}

void convertCoinsToGems() {
  setAll({key::gemUpdate, key::gemUpdateText}, true);
  const int hundreds = key::coinPurse.asInt() / 100;
  // 750 coins are 7 full hundreds, times 1.2 is 8.4, so 8 gems; they replace the old count.
  key::gems.set(truncated(hundreds * 1.2));
  key::coinPurse.setAsText(50);
}

void addGiftCount() {
  key::dailyGiftCount.set(0);
  key::progressBar.set(true);
}

void addPotRewards() {
  setAll({key::savedPots, key::characterInfoUpdate}, 0);
  key::pineConeBoostUsed.set(false);
}

}  // namespace

void migrateBeforeFirstRun() {
  once(marker::location, "FALSE", [] { former::askLocation.set(true); });
  once(marker::spending, "FALSE", addSpending);
  // The mark matters here: rated is no mere marker, and renewDailyOffers goes by its FALSE.
  once(key::rated, "FALSE", [] { key::currentDay.set(dayOfYear(Date::now())); });
  once(marker::tutorial, "TRUE", skipTutorial);
}

void migrateAfterFirstRun() {
  once(marker::robot, "TRUE", [] { addCostumes({Costume::robot}); });
  once(marker::costumes, "TRUE", [] { addCostumes({Costume::angel, Costume::zombie, Costume::pirate}); });
  once(marker::rewards, "TRUE", addRewards);
  once(marker::friends, "TRUE", addFriends);
  once(marker::lives, "TRUE", addLivesAndBoosts);
  once(marker::mapVariant, "TRUE", chooseMapVariant);
  once(marker::map, "TRUE", addMap);
  once(marker::ads, "TRUE", [] { key::adsEnabled.set(1); });
  if (key::variant.asInt() == plainVariant) key::adsEnabled.set(1);
  // Cleared at each launch ahead of the conversion, so it leaves this function true only when
  // coins were converted just now.
  key::gemUpdateText.set(false);
  once(marker::gems, "TRUE", convertCoinsToGems);
  once(marker::giftCount, "FALSE", addGiftCount);
  once(marker::potRewards, "FALSE", addPotRewards);
  // Guarded by its own presence instead of a marker, so recorded medals are kept.
  if (!key::medals.exists()) key::medals.set(zeros(levelsRecorded));
  if (!key::alternativePotCodes.exists()) key::alternativePotCodes.set(zeros(alternativeLevelsRecorded));
}

}  // namespace tib
