#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// League points, their medals, and the player's place among the rivals.

namespace tib {
class CCAction;
}

namespace tib::hub {

inline constexpr int mostLeaguePoints = 5000;

/// Saves them within 0 to `mostLeaguePoints`, with their check value, and answers what was saved.
int storeLeaguePoints(int64_t points);

/// 1 to 7.
int medalTier(int64_t points);
/// How far the points have come towards the next tier, from 0 to 1.
float tierProgress(int points);
/// A frame of "medals.plist", 0 to 6. Frame 3 faces the player.
std::string medalFrame(int tier, int frame = 3);
/// Swings a medal to and fro for ever.
CCAction* medalSwing(int tier);

struct Standing {
  std::string_view name;
  int points = 0;
  std::string_view frame;  ///< The end of the portrait's name.
  int place = 0;

  bool isPlayer() const { return frame == "Player"; }
};

/// The five places around the player's, best first.
std::vector<Standing> leagueBoard(int points);

}  // namespace tib::hub
