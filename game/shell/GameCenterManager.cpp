/*
 * Passes scores and achievements to the leaderboard service and brings answers back to a delegate
 * on the main run loop. submitAchievement leans on a cache of percentages, loaded at the first
 * submission, and sends only a rise. The cache is raised before the service answers, so report
 * hands a failure to takeBack, which lowers it again. The callbacks hold a Ref to the manager, so
 * it outlives the requests it has begun.
 */
#include "game/shell/GameCenterManager.h"

#include <algorithm>

#include "game/shell/MyNavigationController.h"
#include "platform/base/RunLoop.h"

namespace tib {
namespace {

constexpr double complete = 100;

}  // namespace

GameCenterManager* GameCenterManager::sharedGameKitHelper() {
  static const Ref<GameCenterManager> shared = allocate<GameCenterManager>();
  return shared;
}

void GameCenterManager::callDelegateOnMainThread(std::function<void(GameCenterManagerDelegate&)> call) {
  RunLoop::main().post([self = Ref(this), call = std::move(call)] {
    // The delegate is looked up when the call runs, not when it is posted, so one that was cleared
    // or replaced meanwhile is not called. It is a plain pointer: whoever sets it must clear it
    // before the delegate dies.
    if (self->_delegate) call(*self->_delegate);
  });
}

void GameCenterManager::authenticateLocalUser() {
  if (Leaderboards::shared().isAuthenticated()) return;
  Leaderboards::shared().authenticate([self = Ref(this)](bool needsLogin, ServiceError error) {
    if (needsLogin)
      self->callDelegateOnMainThread([=](auto& delegate) { delegate.processGameCenterAuth(error); });
  });
}

void GameCenterManager::reloadHighScoresForCategory(const std::string& category) {
  Leaderboards::shared().loadTopScore(category, [self = Ref(this)](auto score, ServiceError error) {
    self->callDelegateOnMainThread([=](auto& delegate) { delegate.reloadScoresComplete(score, error); });
  });
}

void GameCenterManager::reportScore(int64_t score, const std::string& category) {
  Leaderboards::shared().reportScore(category, score, [self = Ref(this)](ServiceError error) {
    self->callDelegateOnMainThread([=](auto& delegate) { delegate.scoreReported(error); });
  });
}

void GameCenterManager::submitAchievement(const std::string& identifier, double percentComplete) {
  if (!_earnedAchievementCache) return loadCacheAndSubmit(identifier, percentComplete);
  std::optional<double> earlier;
  if (_earnedAchievementCache->contains(identifier)) earlier = _earnedAchievementCache->at(identifier);
  // The new value is capped at 100 for the comparison: with 100 cached, submitting 150 sends
  // nothing. An equal or lower value also ends here, without a call to the delegate.
  if (earlier && *earlier >= std::min(complete, percentComplete)) return;
  (*_earnedAchievementCache)[identifier] = percentComplete;
  report({identifier, percentComplete}, earlier);
}

void GameCenterManager::loadCacheAndSubmit(const std::string& identifier, double percentComplete) {
  Leaderboards::shared().loadAchievements(
      [=, self = Ref(this)](std::vector<Achievement> earned, ServiceError error) {
        // The cache stays empty after a failed load, so the next submission tries again.
        if (error) {
          return self->callDelegateOnMainThread(
              [=](auto& delegate) { delegate.achievementSubmitted({}, error); });
        }
        // Several submissions may have asked at once; the first answer is the one to build on.
        if (!self->_earnedAchievementCache) {
          AchievementCache& cache = self->_earnedAchievementCache.emplace();
          for (const Achievement& each : earned) cache[each.identifier] = each.percentComplete;
        }
        // The cache exists now, so this second pass does not load again.
        self->submitAchievement(identifier, percentComplete);
      });
}

void GameCenterManager::report(const Achievement& achievement, std::optional<double> earlierPercent) {
  Leaderboards::shared().reportAchievement(achievement, [=, self = Ref(this)](ServiceError error) {
    if (error) self->takeBack(achievement, earlierPercent);
    self->callDelegateOnMainThread(
        [=](auto& delegate) { delegate.achievementSubmitted(achievement, error); });
  });
}

void GameCenterManager::takeBack(const Achievement& failed, std::optional<double> earlierPercent) {
  if (!_earnedAchievementCache) return;
  const auto entry = _earnedAchievementCache->find(failed.identifier);
  // An earlier failure may have erased the entry already.
  if (entry == _earnedAchievementCache->end()) return;
  // Of several reports that fail, the first knows what the service really has.
  if (earlierPercent) {
    // Cached 20, then 40 and 60 both fail: the entry goes from 60 to 20 and stays there, or in the
    // other order through 40 to 20.
    entry->second = std::min(entry->second, *earlierPercent);
  } else {
    _earnedAchievementCache->erase(entry);
  }
}

void GameCenterManager::resetAchievements() {
  // Dropped before the service answers, so the next submission loads the percentages afresh.
  _earnedAchievementCache.reset();
  Leaderboards::shared().resetAchievements([self = Ref(this)](ServiceError error) {
    self->callDelegateOnMainThread([=](auto& delegate) { delegate.achievementResetResult(error); });
  });
}

void GameCenterManager::mapPlayerIDtoPlayer(const std::string& playerID) {
  Leaderboards::shared().loadPlayers({playerID}, [=, self = Ref(this)](std::vector<Player> players,
                                                                       ServiceError error) {
    const auto found = std::ranges::find(players, playerID, &Player::playerID);
    // Copies the match out, because players is gone when the posted call runs; no match gives an
    // empty optional.
    const std::optional<Player> player = found == players.end() ? std::nullopt : std::optional(*found);
    self->callDelegateOnMainThread([=](auto& delegate) { delegate.mappedPlayerIDToPlayer(player, error); });
  });
}

void GameCenterManager::sendScoreChallengeToPlayers(const std::vector<Player>&, int64_t, std::string_view) {
  MyNavigationController::current()->openLeaderboard();
}

}  // namespace tib
