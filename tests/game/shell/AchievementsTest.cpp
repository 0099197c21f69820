/*
 * Drives the game's counters and its controller, then reads from the leaderboard service what was
 * really reported. earned() gathers the service's percentages into a map that a test compares
 * whole, so an unexpected achievement fails it as surely as a missing one. Other tests cover the
 * minutes that feed key::playedTime and a menu button that follows the sign-in.
 */
#include "engine/render/menus/CCMenuItemSprite.h"
#include "game/common/Nodes.h"
#include "tests/game/shell/ShellTest.h"

namespace tib {
namespace {

class Achievements : public ShellTest {
protected:
  using Percents = std::map<int, double>;

  static Leaderboards& service() { return Leaderboards::shared(); }

  Percents earned() {
    // Reports need a few frames to reach the service. Achievements at zero are left out, so an
    // empty map means that nothing was earned.
    frames(4);
    Percents percents;
    for (int number = 1; number <= 22; ++number) {
      const double percent = service().percentComplete(fmt::format("grp.org.example.fernwold.Ach{}", number));
      if (percent > 0) percents[number] = percent;
    }
    return percents;
  }
};

// Progress is reported by bands of a counter: 750 kills put achievement 22 at 50 percent, while
// 800 kills do not report it. For pots the step lies between 191 and 192.
TEST_F(Achievements, FollowTheCountersBands) {
  const std::pair<Entries, Percents> cases[] = {
      {{{key::totalKills, 750}, {key::playedTime, 300}}, {{21, 100}, {22, 50}, {4, 100}}},
      {{{key::totalKills, 800}, {key::totalCoins, 1500}}, {{21, 100}, {1, 100}, {2, 100}}},
      {{{key::totalCoins, 3200}, {key::totalPots, 193}}, {{1, 100}, {2, 100}, {3, 60}, {10, 100}}},
      {{{key::totalPots, 191}}, {}},
      {{{key::highestLevel, "16"}, {key::totalPots, 192}}, {{13, 100}, {14, 100}, {10, 100}}},
  };
  for (const auto& [counters, percents] : cases) {
    use("1");
    launchBlank(counters);
    controller().calculateAchievements();
    // 18 and 20 lie within the numbers earned() reads, so accepting either would break the
    // comparison.
    for (const int refused : {0, 18, 20, 23}) controller().setAchievement(refused, 100);
    EXPECT_EQ(earned(), percents);
  }
}

TEST_F(Achievements, FailedReportIsMadeAgain) {
  launchBlank();
  controller().setAchievement(2, 20);
  EXPECT_EQ(earned(), (Percents{{2, 20}}));
  const auto report = [] {
    for (const auto& [number, percent] : {std::pair(2, 50), {2, 100}, {6, 100}}) {
      controller().setAchievement(number, percent);
    }
  };
  run("service leaderboards off");
  report();
  EXPECT_EQ(earned(), (Percents{{2, 20}}));
  run("service leaderboards on");
  // The same calls are repeated. If the controller had noted the failed ones as done, it would
  // skip them here and 2 would stay at 20 percent.
  report();
  EXPECT_EQ(earned(), (Percents{{2, 100}, {6, 100}}));
}

TEST_F(Achievements, SheetStopsTheGameAndTheBestScoreIsKept) {
  launchBlank({{key::totalPoints, 900}});
  act([] { controller().openLeaderboard(); });
  frames(2);
  EXPECT_FALSE(director().isAnimating());
  answer("Close");
  EXPECT_TRUE(gameRuns());
  quit();
  // The service outlives the quit, and the lower score of 5 must not replace the 900.
  launchBlank({{key::totalPoints, 5}});
  controller().calculateAchievements();
  EXPECT_EQ(service().bestScore("grp.org.example.fernwold.LeaderPoints"), 900);
}

TEST_F(Achievements, MinutesAreCountedOnceHoweverOftenAdsAreSetUp) {
  launchBlank();
  controller().createAdView();
  // A second minute count started by createAdView() would make this 4 instead of 2.
  wait(121);
  EXPECT_EQ(key::playedTime.asInt(), 2);
}

TEST_F(Achievements, OnlyMinutesInTheForegroundAreCounted) {
  launchBlank();
  wait(30);
  run("background");
  wait(600);
  run("foreground");
  EXPECT_EQ(key::playedTime.asInt(), 0);
  // Time away does not count: 30 + 31 = 61 s make one minute. The 58 s further down bring 119 s,
  // still one, and the last 2 s complete the second.
  wait(31);
  EXPECT_EQ(key::playedTime.asInt(), 1);
  run("inactive");
  wait(300);
  run("foreground");
  wait(58);
  EXPECT_EQ(key::playedTime.asInt(), 1);
  wait(2);
  EXPECT_EQ(key::playedTime.asInt(), 2);
}

// Stands in as the shared menu with one real button. The button is a member initialiser, so it
// exists before the constructor body makes the menu known to others.
struct MenuWithButton final : MenuScreen {
  MenuWithButton() { becomeSharedInstance(); }
  CCMenuItem* Button_GameCenter() const override { return button; }
  void startGameScene() override {}

  Ref<CCMenuItem> button = fileButton("Appstore.png", nullptr, {});
};

TEST_F(Achievements, MenuButtonFollowsTheSignIn) {
  launchBlank();
  const MenuWithButton menu;
  service().signOut();
  frames(1);
  EXPECT_FALSE(menu.button->isEnabled());
  EXPECT_EQ(menu.button->opacity(), 150);
  GameCenterManager::sharedGameKitHelper()->authenticateLocalUser();
  frames(1);
  EXPECT_TRUE(menu.button->isEnabled());
  EXPECT_EQ(menu.button->opacity(), 255);
}

}  // namespace
}  // namespace tib
