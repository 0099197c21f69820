/*
 * Sends the game to the background and back, and checks the reminders it leaves, the screens it
 * refreshes and the offers it renews. stayAway() moves just the calendar clock between the two, so
 * long absences cost no frames. What happens on return depends on the scene flags, the length of
 * the absence and the state of advertising and network.
 */
#include "game/common/Routes.h"
#include "platform/services/Dialogs.h"
#include "platform/services/LocalNotifications.h"
#include "tests/game/shell/ShellTest.h"

namespace tib {
namespace {

class Lifecycle : public ShellTest {
protected:
  void stayAway(double seconds) {
    run("background");
    setCalendarClock(Date::now() + seconds);
    run("foreground");
  }

  std::vector<int> remindersOnLeaving() {
    run("background");
    std::vector<int> delays;
    // The reminders have to be read before the return, which clears them. Delays are rounded to
    // whole seconds from now, in scheduled order.
    for (const LocalNotification& each : LocalNotifications::shared().scheduled()) {
      delays.push_back(static_cast<int>(std::lround(each.fireDate - Date::now())));
    }
    run("foreground");
    EXPECT_TRUE(LocalNotifications::shared().scheduled().empty());
    return delays;
  }
};

TEST_F(Lifecycle, RemindersDependOnWhereAndWhenThePlayerLeaves) {
  launchBlank({{key::mapScene, true}});
  const auto comeBackAnd = [](std::vector<int> more) {
    more.insert(more.begin(), {172100, 604100, 1727300});
    return more;
  };
  // Each step builds on the one before.
  const std::pair<Entries, std::vector<int>> steps[] = {
      {{}, comeBackAnd({5400})},
      {{{key::livesRefillStart, Date::now() - 600}}, comeBackAnd({4800})},
      {{{key::livesRefillStart, Date::now() - 5370}}, comeBackAnd({})},
      {{{key::wheelAvailable, false}, {key::wheelDayTimer, Date::now() - 400}}, comeBackAnd({86000})},
      {{{key::mapScene, false}}, {}},
      {{{key::highestLevel, "7"}}, {43200}},
      {{{key::notificationEnabled, false}, {key::startWithReward, 0}}, {}},
  };
  for (const auto& [entries, delays] : steps) {
    set(entries);
    EXPECT_EQ(remindersOnLeaving(), delays);
  }
  // The last step set this to 0, and it returns to 1 although reminders are switched off.
  EXPECT_EQ(key::startWithReward.asInt(), 1);
}

TEST_F(Lifecycle, ComingBackPausesALevelOrRefreshesTheMap) {
  launchBlank();
  const ListeningScreens screens;
  beIn({key::inGame, key::coinPopup});
  stayAway(5);
  EXPECT_EQ(heard(), "shop.updateCoinShop level.pushBreak level.stopRecordBreak level.pushBreak");

  const std::string refresh =
      "map.updateCoinEvent map.calculateHearts map.createWheelButton map.createDailyGift map.showEventPopup "
      "lives.pushClosePopup";
  beIn({key::mapScene, key::heartPopup});
  // With advertising on, the map is refreshed after 120.5 s but no longer after 121.5 s. With
  // adsEnabled at 0 even 9999 s bring the refresh.
  stayAway(120.5);
  EXPECT_EQ(heard(), refresh);
  stayAway(121.5);
  EXPECT_EQ(heard(), "");
  key::adsEnabled.set(0);
  stayAway(9999);
  EXPECT_EQ(heard(), refresh);
  EXPECT_TRUE(gameRuns());
}

TEST_F(Lifecycle, FlagsWithoutTheirScreensAreHarmless) {
  launchBlank();
  // No listening screens exist here, so each flag points to a screen that is absent, and the
  // return and both purchases must cope with that.
  beIn({key::inGame, key::mapScene, key::coinPopup, key::heartPopup, key::eventPopup});
  stayAway(5);
  buy("32");
  buy("31", "Cancel");
  EXPECT_TRUE(gameRuns());
  EXPECT_EQ(key::spins.asInt(), 1);
}

TEST_F(Lifecycle, NewDayRenewsTheOffersUntilTheGameIsRated) {
  launchBlank();
  stayAway(60);
  EXPECT_FALSE(key::giftVideoAvailable.asBool());
  // 86400 s lead to another date whatever the hour. Once the game is rated, a new day leaves the
  // offer alone.
  stayAway(86400);
  EXPECT_TRUE(key::giftVideoAvailable.asBool());
  set({{key::giftVideoAvailable, false}, {key::rated, "TRUE"}});
  stayAway(86400);
  EXPECT_FALSE(key::giftVideoAvailable.asBool());
  EXPECT_EQ(key::currentDay.asInt(), 7);
}

TEST_F(Lifecycle, GameStaysStillBehindASheet) {
  launchBlank();
  act([] { showAlert("Title", "Text"); });
  // Returning to the foreground must not set the game going while the alert is open; the answer
  // does that.
  stayAway(5);
  EXPECT_FALSE(director().isAnimating());
  answer("OK");
  EXPECT_TRUE(gameRuns());
}

TEST_F(Lifecycle, StartGiftNeedsTwelveHoursAndAVideo) {
  launchWithAds();
  routes().startGift = [] { return CCNode::node(); };
  // One second short of twelve hours earns nothing. Without a network the gift is noted in
  // startWithReward but not shown, and a later return with a video at hand puts it above the
  // scene.
  stayAway(43199);
  EXPECT_EQ(key::startWithReward.asInt(), 0);
  run("service network off");
  stayAway(43200);
  EXPECT_EQ(key::startWithReward.asInt(), 1);
  EXPECT_EQ(runningScene().childCount(), 0u);
  run("service network on");
  stayAway(43200);
  ASSERT_EQ(runningScene().childCount(), 1u);
  EXPECT_EQ(runningScene().childAt(0)->zOrder(), 9999);
}

}  // namespace
}  // namespace tib
