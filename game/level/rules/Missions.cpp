/*
 * Keeps the tally behind the daily missions. Loading reads the stored counts and remembers them as
 * a baseline, play changes the counts, and saving writes the gains since that baseline. Loading
 * must therefore come before counting or saving.
 */
#include "game/level/rules/Missions.h"

#include "game/gui/gameGUI.h"
#include "game/level/state/Level.h"

namespace tib {
namespace {

/// The marks of the ways of winning. 0 is one that was never achieved.
constexpr int shownByLobby = 1;
// A first success turns 0 into this mark; any later one turns the mark into shownByLobby.
constexpr int newlyAchieved = 2;

bool isCounted(Mission mission) {
  return mission <= Mission::wonGames && mission != Mission::wonGameCampaign;
}

void markWaysOfWinning(MissionTally& tally, int secondsLeft) {
  // Times are seconds left on the clock: starting at 100 and winning at 65 took 35, which is
  // within the 39 allowed.
  const std::pair<Mission, bool> ways[] = {
      {Mission::WonLastSec, secondsLeft <= 10},
      {Mission::WonWithoutKill, tally.tournamentHelpNoKill},
      {Mission::WonWithoutShoot, tally.tournamentHelpNoShoot},
      {Mission::WonWithoutLeft, tally.tournamentHelpNoLeft},
      {Mission::WonWithoutDJump, tally.tournamentHelpNoDoubleJump},
      {Mission::WonWithoutBrick, tally.tournamentHelpNoBrick},
      {Mission::WonWithinTime, tally.tournamentHelpStartTime - secondsLeft <= 39}};
  for (const auto& [mission, isAchieved] : ways) {
    if (isAchieved) tally[mission] = tally[mission] == 0 ? newlyAchieved : shownByLobby;
  }
}

}  // namespace

void loadDailyMissionsValues(Level& level) {
  MissionTally& tally = level.missions;
  // Each starts as true, so a run counts as done without these things until something clears the
  // flag.
  tally.tournamentHelpNoBrick = tally.tournamentHelpNoDoubleJump = tally.tournamentHelpNoLeft = true;
  tally.tournamentHelpNoShoot = tally.tournamentHelpNoKill = true;
  tally.tournamentHelpStartTime = level.gui().iTime();
  for (int i = 0; i < missionCount; ++i) tally.counts[i] = progressKey(static_cast<Mission>(i)).asInt();
  tally.saved = tally.counts;
}

void saveDailyMissionsValues(Level& level) {
  if (!level.edition.hasTournament()) return;
  MissionTally& tally = level.missions;
  for (int i = 0; i < missionCount; ++i) {
    const auto mission = static_cast<Mission>(i);
    if (isCounted(mission)) {
      // Counted missions add just the gain: 7 now against 5 saved adds two units. The others
      // overwrite the stored value.
      progressKey(mission).add(missionGainUnit * (tally.counts[i] - tally.saved[i]));
    } else {
      progressKey(mission).set(tally.counts[i]);
    }
  }
  // Moves the baseline up, so saving again at once adds 0.
  tally.saved = tally.counts;
}

void countWin(Level& level) {
  const bool isDaily = level.run.dailyChallengeAvailable;
  ++level.missions[isDaily ? Mission::wonGames : Mission::wonGameCampaign];
  if (isDaily) markWaysOfWinning(level.missions, level.gui().iTime());
  saveDailyMissionsValues(level);
}

}  // namespace tib
