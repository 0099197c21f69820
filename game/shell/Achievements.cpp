// The root controller's leaderboards and achievements.

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/render/menus/CCMenuItem.h"
#include "game/common/Keys.h"
#include "game/common/Screens.h"
#include "game/shell/GameSettings.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"
#include "platform/base/NotificationCenter.h"
#include "platform/host/Application.h"
#include "platform/storage/LocalizedStrings.h"

namespace tib {
namespace {

constexpr double secondsPerMinute = 60;

struct Board {
  std::string_view suffix;
  SaveKey score;
  std::string_view titleKey;
};

constexpr std::string_view levelsBoard = ".LeaderLevels";
constexpr Board boards[] = {
    {".LeaderPoints", key::totalPoints, "leaderPoints"}, {".LeaderCoins", key::totalCoins, "leaderCoins"},
    {levelsBoard, key::highestLevel, "leaderLevels"},    {".LeaderKills", key::totalKills, "leaderKills"},
    {".LeaderBlocks", key::totalBlocks, "leaderBlocks"},
};

/// While the counter is between `least` and `most`, the achievement stands at `percent`.
struct Band {
  int number = 0;
  SaveKey counter;
  int least = 0;
  // By default a band has no upper end, so a goal passed long ago is still reported.
  int most = std::numeric_limits<int>::max();
  int percent = 100;
};

// clang-format off
constexpr Band bands[] = {
    {21, key::totalKills, 500},
    {22, key::totalKills, 500, 750, 50}, {22, key::totalKills, 1000},
    {1, key::totalCoins, 500},
    {2, key::totalCoins, 500, 750, 50}, {2, key::totalCoins, 1000},
    {3, key::totalCoins, 1000, 1200, 20}, {3, key::totalCoins, 2000, 2200, 40},
    {3, key::totalCoins, 3000, 3200, 60}, {3, key::totalCoins, 4000, 4200, 80}, {3, key::totalCoins, 5000},
    {13, key::highestLevel, 8}, {14, key::highestLevel, 16}, {15, key::highestLevel, 24},
    {16, key::highestLevel, 32}, {17, key::highestLevel, 40}, {18, key::highestLevel, 48},
    {19, key::highestLevel, 56}, {20, key::highestLevel, 64},
    {12, key::highestLevel, 64, 64},
    {4, key::playedTime, 300}, {5, key::playedTime, 600},
    {11, key::totalItems, 100},
    // Pots come up to three at a time, so a count that passed the goal has reached it too.
    {10, key::totalPots, 192},
};

/// Of the achievements from 1 on.
constexpr std::string_view titleKeys[] = {
    "achieveCoins", "achieveCoins", "achieveCoins", "achieveMinutes", "achieveMinutes",
    "achievePage", "achieveNews", "achieveAbout", "achieveFast", "achievePots", "achieveShamrocks", "achieveJourney",
    "achieveLevel", "achieveLevel", "achieveLevel", "achieveLevel",
    "achieveLevel", "achieveLevel", "achieveLevel", "achieveLevel",
    "achieveKills", "achieveKills",
};
// clang-format on

std::string identifier(std::string_view suffix) {
  return settings::text("leaderboards.gameCenterIdPrefix").append(suffix);
}

std::string achievementIdentifier(int number) { return identifier(fmt::format(".Ach{}", number)); }

// The number in a title is the start of the achievement's full band: for 22 the search passes over
// the 50 percent band and finds 1000. Achievements 6 to 9 have no band and get 0.
std::string achievementTitle(int number) {
  const Band* goal = std::ranges::find_if(
      bands, [&](const Band& band) { return band.number == number && band.percent == 100; });
  // The format text is loaded at run time, so a bad placeholder in a translation shows up here and
  // not in the build.
  return fmt::format(fmt::runtime(localizedString(titleKeys[number - 1])),
                     goal == std::end(bands) ? 0 : goal->least);
}

// Appends without looking for earlier entries, so it must run once; createAdView() sees to that by
// calling setUpGameCenter() a single time.
void nameEntries(Leaderboards& service) {
  for (const Board& board : boards) {
    service.leaderboardEntries.push_back({identifier(board.suffix), localizedString(board.titleKey)});
  }
  for (int number = 1; number <= std::ssize(titleKeys); ++number) {
    service.achievementEntries.push_back({achievementIdentifier(number), achievementTitle(number)});
  }
}

}  // namespace

void MyNavigationController::setUpGameCenter() {
  nameEntries(Leaderboards::shared());
  gameCenterManager = allocate<GameCenterManager>();
  gameCenterManager->setDelegate(this);
  gameCenterManager->authenticateLocalUser();
  NotificationCenter& centre = NotificationCenter::shared();
  _authenticationObserver = centre.observe(playerAuthenticationDidChangeNotification,
                                           [this](const Notification&) { authenticationChanged(); });
  _activeObserver = centre.observe(applicationDidBecomeActiveNotification,
                                   [this](const Notification&) { startMinuteClock(); });
  _resignObserver = centre.observe(applicationWillResignActiveNotification,
                                   [this](const Notification&) { stopMinuteClock(); });
  // If the app is active already, the notification for it may have passed, so the clock is started
  // by hand.
  if (Application::shared().state() == ApplicationState::active) startMinuteClock();
}

void MyNavigationController::startMinuteClock() {
  // A second start would otherwise run two clocks and count minutes twice.
  if (timer != 0) return;
  RunLoop& loop = RunLoop::main();
  // Backdated by the part already played: after 20 seconds the minute began 20 seconds ago and its
  // timer has 40 to go.
  minuteStart = loop.time() - secondsPlayed;
  timer = loop.after(secondsPerMinute - secondsPlayed, [this] { minutePassed(); });
}

void MyNavigationController::stopMinuteClock() {
  if (timer == 0) return;
  RunLoop& loop = RunLoop::main();
  // 0 marks the clock as stopped, which startMinuteClock() relies on.
  loop.cancel(std::exchange(timer, 0));
  // Without the upper limit, an overdue timer would leave more than a minute here and a negative
  // delay at the next start.
  secondsPlayed = std::clamp(loop.time() - minuteStart, 0.0, secondsPerMinute);
}

void MyNavigationController::minutePassed() {
  timer = 0;
  secondsPlayed = 0;
  timeCount();
  // The next minute follows on from this one, however late its timer fired.
  RunLoop& loop = RunLoop::main();
  // A minute begun at 100 whose timer fires at 160.5 is followed by one begun at 160, with 59.5
  // seconds to go. If the timer is more than a minute late, the delay is 0 and the missed minutes
  // are caught up one by one.
  minuteStart += secondsPerMinute;
  timer = loop.after(std::max(minuteStart + secondsPerMinute - loop.time(), 0.0), [this] { minutePassed(); });
}

void MyNavigationController::calculateAchievements() {
  if (!gameCenterManager) return;
  for (const Board& board : boards)
    gameCenterManager->reportScore(board.score.asInt(), identifier(board.suffix));
  // Several bands can apply at once: 600 kills give 21 in full and 22 at 50 percent. In the gaps,
  // as at 800 kills for 22, nothing is sent.
  for (const Band& band : bands) {
    const int count = band.counter.asInt();
    if (count >= band.least && count <= band.most) submitAchievement(band.number, band.percent);
  }
}

// Takes 1 to 17, 21 and 22 and drops other numbers. 18 to 20 are sent from
// calculateAchievements(), which does not pass through here.
void MyNavigationController::setAchievement(int number, int percent) {
  if ((number >= 1 && number <= 17) || number == 21 || number == 22) submitAchievement(number, percent);
}

void MyNavigationController::submitAchievement(int number, double percent) {
  if (gameCenterManager) gameCenterManager->submitAchievement(achievementIdentifier(number), percent);
}

// Counts minutes, so the goals of 300 and 600 stand for 5 and 10 hours.
void MyNavigationController::timeCount() { key::playedTime.add(1); }

void MyNavigationController::openLeaderboard() {
  logProgress("push Leaderboard");
  openGameCenter(Leaderboards::Page::leaderboards, identifier(levelsBoard));
}

void MyNavigationController::openAchievements() { openGameCenter(Leaderboards::Page::achievements, {}); }

void MyNavigationController::openGameCenter(Leaderboards::Page page, std::string leaderboard) {
  // The scores are brought up to date before the sheet shows them.
  calculateAchievements();
  const auto onFinish = _lifetime.guard([this] { gameCenterViewControllerDidFinish(); });
  // The animation stops only if the sheet did open, since its closing is what starts it again.
  if (Leaderboards::shared().showSheet(page, std::move(leaderboard), onFinish)) {
    CCDirector::sharedDirector()->stopAnimation();
  }
}

void MyNavigationController::gameCenterViewControllerDidFinish() {
  view()->setMultipleTouchEnabled(true);
  if (showsGame()) CCDirector::sharedDirector()->startAnimation();
}

void MyNavigationController::authenticationChanged() {
  const MenuScreen* menu = MenuScreen::sharedInstance();
  CCMenuItem* button = menu ? menu->Button_GameCenter() : nullptr;
  // The menu may not be there when the sign-in changes; then there is nothing to update.
  if (!button) return;
  const bool isSignedIn = Leaderboards::shared().isAuthenticated();
  button->setIsEnabled(isSignedIn);
  button->setOpacity(isSignedIn ? 255 : 150);
}

}  // namespace tib
