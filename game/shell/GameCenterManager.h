#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/common/Performance.h"
#include "platform/base/Ref.h"
#include "platform/services/Leaderboards.h"

namespace tib {

/// Hears, on a later turn, how each request ended.
class GameCenterManagerDelegate {
public:
  virtual void processGameCenterAuth(const ServiceError&) {}
  virtual void scoreReported(const ServiceError&) {}
  virtual void reloadScoresComplete(std::optional<int64_t> /*topScore*/, const ServiceError&) {}
  virtual void achievementSubmitted(const std::optional<Achievement>&, const ServiceError&) {}
  virtual void achievementResetResult(const ServiceError&) {}
  virtual void mappedPlayerIDToPlayer(const std::optional<Player>&, const ServiceError&) {}

protected:
  ~GameCenterManagerDelegate() = default;
};

/// Reports scores and achievements, and knows the device's performance class.
class GameCenterManager : public Object {
public:
  /// Percent complete by identifier.
  using AchievementCache = std::map<std::string, double>;

  /// Not the one through which the root controller reports.
  static GameCenterManager* sharedGameKitHelper();
  /// Judges the device, and remembers the answer.
  static int initPerfromance();
  /// 0 before the launch.
  static int Performance();

  void authenticateLocalUser();
  void reloadHighScoresForCategory(const std::string& category);
  void reportScore(int64_t score, const std::string& category);
  /// Reports only what raises the achievement.
  void submitAchievement(const std::string& identifier, double percentComplete);
  void resetAchievements();
  void mapPlayerIDtoPlayer(const std::string& playerID);
  /// Opens the leaderboard, whatever it is given.
  void sendScoreChallengeToPlayers(const std::vector<Player>& players, int64_t score,
                                   std::string_view message);

  /// Nothing until the first submission has loaded it.
  const std::optional<AchievementCache>& earnedAchievementCache() const { return _earnedAchievementCache; }
  GameCenterManagerDelegate* delegate() const { return _delegate; }
  void setDelegate(GameCenterManagerDelegate* delegate) { _delegate = delegate; }

private:
  void loadCacheAndSubmit(const std::string& identifier, double percentComplete);
  void report(const Achievement& achievement, std::optional<double> earlierPercent);
  void takeBack(const Achievement& failed, std::optional<double> earlierPercent);
  void callDelegateOnMainThread(std::function<void(GameCenterManagerDelegate&)> call);

  std::optional<AchievementCache> _earnedAchievementCache;
  GameCenterManagerDelegate* _delegate = nullptr;
};

}  // namespace tib
