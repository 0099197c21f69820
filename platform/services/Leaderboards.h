#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Service.h"

namespace tib {

inline constexpr std::string_view playerAuthenticationDidChangeNotification = "playerAuthenticationDidChange";

struct Achievement {
  std::string identifier;
  double percentComplete = 0;
};

struct Player {
  std::string playerID;
  std::string alias;
};

/// Nothing, or what went wrong.
using ServiceError = std::optional<std::string>;

/// Leaderboards and achievements of one local player, kept in the save store. Completions run on a later
/// turn, and fail while nobody is signed in.
class Leaderboards : public Service<Leaderboards> {
public:
  using Completion = std::function<void(ServiceError)>;
  enum class Page { leaderboards, achievements };

  /// How the sheet names a leaderboard or an achievement.
  struct Entry {
    std::string identifier;
    std::string title;
  };

  bool isAuthenticated() const { return _authenticated; }
  /// Signs the player in and posts the notification; when that cannot be done, asks for a login instead.
  void authenticate(std::function<void(bool needsLogin, ServiceError)> handler);
  void signOut();
  void loadPlayers(std::vector<std::string> identifiers,
                   std::function<void(std::vector<Player>, ServiceError)> completion);

  /// Only the best score counts.
  void reportScore(std::string leaderboard, int64_t score, Completion completion);
  void loadTopScore(std::string leaderboard,
                    std::function<void(std::optional<int64_t>, ServiceError)> completion);
  std::optional<int64_t> bestScore(std::string_view leaderboard) const;

  void reportAchievement(Achievement achievement, Completion completion);
  void loadAchievements(std::function<void(std::vector<Achievement>, ServiceError)> completion);
  void resetAchievements(Completion completion);
  double percentComplete(std::string_view achievement) const;

  /// Lists either kind in a sheet, with `chosen` marked. False when there is no window for it.
  bool showSheet(Page page, std::string chosen, std::function<void()> onFinish);

  std::vector<Entry> leaderboardEntries;
  std::vector<Entry> achievementEntries;
  /// While off, nobody can sign in and every request fails.
  bool available = true;

private:
  ServiceError currentError() const;
  void setAuthenticated(bool authenticated);

  bool _authenticated = false;
};

}  // namespace tib
