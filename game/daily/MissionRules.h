#pragma once

#include <array>

// What the daily missions count and pay. This works on the save alone.

namespace tib::lobby {

/// A reward's code has the icon in its tens and the amount in its units.
struct Reward {
  enum class Icon { gem, hearts, pineCones, shield };

  Icon icon = Icon::shield;
  int pieces = 0;
  int gemsPerPiece = 0;  ///< 0 unless the icon is the gem.

  int gems() const { return pieces * gemsPerPiece; }
};

struct MissionRow {
  int kind = 0;      ///< The number of its symbol and its text.
  int progress = 0;  ///< Never above the target.
  int target = 0;
  int gain = 0;  ///< The part of the progress that has not been shown before.
  Reward reward;
  bool isJustCompleted = false;

  bool isComplete() const { return progress >= target; }
};

/// The row that asks for the other three.
inline constexpr int lastMissionRow = 3;

/// Folds the last runs' gains into the counters, pays the rows that this completes, and answers all four.
std::array<MissionRow, 4> settleMissions();

}  // namespace tib::lobby
