/*
 * Gives shell tests a fixture and screens that write down what they are told instead of doing it.
 * A listening screen makes itself the shared instance when built, so calls from the game reach it
 * and are added to heardCalls as name and method. The scene flags decide which of the live screens
 * is addressed. A test therefore launches, makes its screens, calls beIn, acts, and then compares
 * heard, which also empties the log.
 */
#pragma once

#include "engine/core/director/CCDirector.h"
#include "game/common/Popups.h"
#include "game/common/Screens.h"
#include "game/shell/MyNavigationController.h"
#include "game/shell/TibAppDelegate.h"
#include "tests/support/GameTest.h"

namespace tib {

/// What the screens were told, as "level.pushBreak map.updateCoins".
inline std::string heardCalls;

/// A screen that only notes what it is told, and is live for as long as it exists.
template <class Screen>
class Listening : public Screen {
public:
  // Registration happens in the constructor, so a screen made later takes over as the shared
  // instance of its type.
  explicit Listening(std::string_view name) : _name(name) { this->becomeSharedInstance(); }
  virtual ~Listening() = default;

protected:
  // Puts a space between calls but none before the first, so two calls read "map.updateCoins
  // shop.stopPayment".
  void hear(std::string_view call) const {
    heardCalls += fmt::format("{}{}.{}", heardCalls.empty() ? "" : " ", _name, call);
  }

private:
  // A view and not a copy, so the name must outlive the screen. String literals do.
  std::string_view _name;
};

// The method's own name becomes the logged text, so the two cannot drift apart, and override stops
// the build if the screen no longer has such a method. hear is reached through this because it
// lies in a base that depends on a template parameter.
#define HEARS(method, ...) \
  void method(__VA_ARGS__) override { this->hear(#method); }

// clang-format off
template <class Screen>
struct ListeningHost : Listening<Screen> {
  using Listening<Screen>::Listening;
  HEARS(updateCoins) HEARS(pushCoin) HEARS(buyBoostA, int) HEARS(buyBoostB, int) HEARS(buyBoostC, int)
};

// Shared by the map and the lobby. coverPreview does nothing and is not logged, so it never shows
// up in heard.
template <class Screen>
struct ListeningHub : ListeningHost<Screen> {
  using ListeningHost<Screen>::ListeningHost;
  HEARS(calculateHearts) HEARS(changeCharacter) HEARS(dailyGiftReward) HEARS(newCharPopupToNil)
  HEARS(updateCoinsFromWheel) HEARS(updateFromEventPopup) HEARS(updateFromGift) HEARS(updateFromSocialPopup, int)
  HEARS(updateFromWheel)
  void coverPreview(bool) override {}
};

struct ListeningMap : ListeningHub<MapScreen> {
  ListeningMap() : ListeningHub("map") {}
  // showEventPopup is written out because it returns a value, while HEARS makes methods that
  // return nothing.
  HEARS(createDailyGift) HEARS(createWheelButton) HEARS(removeStory) HEARS(updateCoinEvent)
  bool showEventPopup() override { hear("showEventPopup"); return true; }
};

struct ListeningLevel : ListeningHost<LevelScreen> {
  ListeningLevel() : ListeningHost("level") {}
  HEARS(buyBoostD, int) HEARS(buyNext) HEARS(changeLifeLabel) HEARS(extraLifeBuyed) HEARS(getReward) HEARS(pushBreak)
  HEARS(removeStoryLayer) HEARS(setBoostPopupOpen, bool) HEARS(showError) HEARS(stopPayment) HEARS(stopRecordBreak)
  HEARS(updateBannerPosition) HEARS(updateCoinsReward)
};

template <class Popup>
struct ListeningStore : Listening<Popup> {
  using Listening<Popup>::Listening;
  HEARS(pushClosePopup) HEARS(showError) HEARS(stopPayment)
};

struct ListeningCoinShop : ListeningStore<OpenCoinShop> {
  ListeningCoinShop() : ListeningStore("shop") {}
  HEARS(updateCoinShop)
};

template <class Popup>
struct ListeningReward : Listening<Popup> {
  using Listening<Popup>::Listening;
  HEARS(getReward)
};

struct ListeningLivesShop : ListeningReward<OpenLivesShop> {
  ListeningLivesShop() : ListeningReward("lives") {}
  HEARS(pushClosePopup)
};
// clang-format on

#undef HEARS

/// One of each, so that only the scene flags decide who is told.
struct ListeningScreens {
  // Members are built in this order and destroyed in reverse, and they stay live together for as
  // long as the struct does.
  ListeningMap map;
  ListeningHub<LobbyScreen> lobby{"lobby"};
  ListeningLevel level;
  ListeningCoinShop shop;
  ListeningStore<OpenDeal> deal{"deal"};
  ListeningLivesShop lives;
  ListeningReward<OpenWheel> wheel{"wheel"};
  ListeningReward<OpenDailyGift> gift{"gift"};
  ListeningReward<OpenStartGift> startGift{"startGift"};
};

class ShellTest : public GameTest {
protected:
  // The shared delegate is dereferenced at once, so a test has to launch before it calls this.
  static TibAppDelegate& app() { return *TibAppDelegate::shared(); }
  static MyNavigationController& controller() { return *MyNavigationController::current(); }
  static CCDirector& director() { return *CCDirector::sharedDirector(); }
  // Stopped animation and pause are separate states of the director, and either one holds up the
  // game.
  static bool gameRuns() { return director().isAnimating() && !director().isPaused(); }
  /// Since last asked.
  static std::string heard() { return std::exchange(heardCalls, {}); }

  /// Sets these scene flags, and clears the others.
  void beIn(const std::vector<SaveKey>& flags) {
    // Flags left over from the launch or an earlier beIn would send calls to other screens, so
    // these eight are cleared first.
    setAll({key::inGame, key::mapScene, key::coinPopup, key::eventPopup, key::heartPopup, key::wheelPopup,
            key::giftPopup, key::giftPopupReward},
           false);
    for (const SaveKey& flag : flags) flag.set(true);
    // Drops what was heard during launch and setup, so beIn belongs right before the action under
    // test.
    heardCalls.clear();
  }

  void launchWithAds(int level = firstLevelWithVideos) {
    launchBlank({{key::brindlemas, true}, {key::highestLevel, level}});
  }

  // Asking to buy opens a sheet, and the named button settles it. This suits the store as
  // launched, not the states that answer by themselves.
  void buy(std::string_view code, std::string_view button = "Buy") {
    act([&] { app().buyShopIAP(code); });
    answer(button);
  }
};

}  // namespace tib
