/*
 * Turns what the levels left in the save into the four rows of the board, and pays the rows that
 * have just been completed. settleMissions first takes the unseen gains out of the counters, then
 * builds, caps, pays and flags row by row. The last row counts the complete flags that the first
 * three have just written, so it has to be handled after them.
 */
#include "game/daily/MissionRules.h"

#include <algorithm>

#include "game/common/Boosts.h"
#include "game/common/Keys.h"
#include "game/common/Missions.h"

namespace tib::lobby {
namespace {

using Gains = std::array<int, missionCount>;

/// What a level writes for a way of winning until the lobby has shown it.
constexpr int newlyMet = 2;
constexpr int winsNeeded = 3;
constexpr int allMissionsKind = missionCount + 1;

struct Choice {
  Mission first;
  Mission last;  ///< Also stands in for a kind that does not belong in the row.
};

constexpr Choice choices[] = {{Mission::KilledBeetle, Mission::destroyedItem},
                              {Mission::collectedCoins, Mission::wonGames},
                              {Mission::WonWithoutShoot, Mission::WonWithinTime}};

/// From the second row on, and whatever icon the reward shows.
constexpr Boost boostsPaid[] = {Boost::A, Boost::B, Boost::C};

constexpr int kindOf(Mission mission) { return static_cast<int>(mission) + 1; }

bool isWayOfWinning(Mission mission) { return mission >= Mission::WonWithoutShoot; }

// A counter holds the unseen gain in multiples of missionGainUnit and the shown progress below
// that. If the unit were 1000, a stored 2005 would answer 2 and be rewritten as 7. Taking a gain
// thus changes the save, and the answer is the only record of it.
int takeGain(Mission mission) {
  const SaveKey key = progressKey(mission);
  const int stored = key.asInt();
  if (isWayOfWinning(mission)) {
    if (stored == newlyMet) key.set(1);
    return stored == newlyMet ? 1 : 0;
  }
  if (stored < missionGainUnit) return 0;
  const int gain = stored / missionGainUnit;
  key.set(stored % missionGainUnit + gain);
  return gain;
}

// Depends on the order of Mission: up to collectedPots the target comes from the save, the ways of
// winning need one success, and what lies between needs three wins.
int targetOf(Mission mission) {
  if (isWayOfWinning(mission)) return 1;
  return mission <= Mission::collectedPots ? targetKey(mission).asInt() : winsNeeded;
}

MissionRow readRow(int index, const Gains& gains) {
  const Choice& choice = choices[index];
  const int kind = missionSlots[index].kind.asInt();
  // Guards the cast and the index into gains below. Kinds are one above the enum's value, so a
  // stored 0 never belongs; such a row shows the progress of choice.last, with no gain.
  const bool belongs = kind >= kindOf(choice.first) && kind <= kindOf(choice.last);
  const Mission mission = belongs ? static_cast<Mission>(kind - 1) : choice.last;
  return {.kind = kind >= 0 && kind <= allMissionsKind ? kind : 0,
          .progress = progressKey(mission).asInt(),
          .target = targetOf(mission),
          .gain = belongs ? gains[kind - 1] : 0,
          .reward = {}};
}

MissionRow readLastRow() {
  const auto done = std::count_if(missionSlots.begin(), missionSlots.begin() + lastMissionRow,
                                  [](const MissionSlot& slot) { return slot.complete.asInt() != 0; });
  return {
      .kind = allMissionsKind, .progress = static_cast<int>(done), .target = lastMissionRow, .reward = {}};
}

// With a target of 10, a progress of 12 and a gain of 5, the row stood at 7 before, so it shows a
// gain of 3 and a progress of 10. If it was already full, the gain becomes 0.
void stopAtTarget(MissionRow& row) {
  if (!row.isComplete()) return;
  const int before = row.progress - row.gain;
  row.gain = before < row.target ? row.target - before : 0;
  row.progress = row.target;
}

Reward readReward(int index) {
  using enum Reward::Icon;
  // Code 13 means three gem pieces: 15 gems in the first rows, 30 in the last. A negative code
  // counts as 0, a shield with no pieces.
  const int code = std::max(missionSlots[index].reward.asInt(), 0);
  const int tens = code / 10;
  const Reward::Icon icon = tens == 1 ? gem : tens == 2 ? hearts : tens == 3 ? pineCones : shield;
  return {icon, code % 10, icon != gem ? 0 : index == lastMissionRow ? 10 : 5};
}

/// All of it is stored with the flag, so leaving during the animation loses nothing.
void pay(int index, const Reward& reward) {
  if (index > 0) countKey(boostsPaid[index - 1]).add(reward.pieces);
  if (reward.gems() > 0) key::gems.add(reward.gems());
}

}  // namespace

std::array<MissionRow, 4> settleMissions() {
  Gains gains;
  // Missions that are not on the board are folded in as well.
  for (int i = 0; i < missionCount; ++i) gains[i] = takeGain(static_cast<Mission>(i));

  std::array<MissionRow, 4> rows;
  for (int i = 0; i <= lastMissionRow; ++i) {
    MissionRow& row = rows[i] = i == lastMissionRow ? readLastRow() : readRow(i, gains);
    stopAtTarget(row);
    row.reward = readReward(i);
    // Read before the flag is written below, since it decides whether the row is paid. Once set,
    // the flag stays set here, even if the progress no longer reaches the target.
    const bool wasPaid = missionSlots[i].complete.asInt() != 0;
    row.isJustCompleted = row.isComplete() && !wasPaid;
    if (row.isJustCompleted) pay(i, row.reward);
    missionSlots[i].complete.set(wasPaid || row.isComplete() ? 1 : 0);
  }
  return rows;
}

}  // namespace tib::lobby
