// The start of a tournament period.

#include "game/common/Keys.h"
#include "game/common/Missions.h"
#include "game/shell/TibAppDelegate.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

struct Range {
  int least = 0;
  int most = 0;

  int draw() const { return least + randomBelow(most - least + 1); }
};

/// What a few runs bring in.
constexpr std::pair<Mission, Range> targets[] = {
    {Mission::KilledBeetle, {8, 15}},      {Mission::KilledRedSnail, {3, 6}},
    {Mission::KilledBlueSnail, {3, 6}},    {Mission::KilledStachel, {2, 4}},
    {Mission::destroyedBlock, {8, 15}},    {Mission::destroyedItem, {6, 12}},
    {Mission::collectedCoins, {100, 200}}, {Mission::collectedPines, {4, 8}},
    {Mission::collectedKlee, {2, 4}},      {Mission::collectedPots, {4, 7}},
};

/// A mission's kind is its place in `Mission`, counted from 1.
constexpr Range kinds[] = {{1, 6}, {7, 12}, {13, 19}};
/// The tens choose the icon and the units are the amount. Row A pays gems and the rows B to D the boosts A to
/// C, whatever the icon.
constexpr Range rewards[] = {{12, 15}, {21, 23}, {31, 33}, {41, 43}};

}  // namespace

void TibAppDelegate::resetTournamentVars() {
  key::resetTime.setToNow();
  for (int mission = 0; mission < missionCount; ++mission) progressKey(static_cast<Mission>(mission)).set(0);
  for (const auto& [mission, range] : targets) targetKey(mission).set(range.draw());
  for (size_t row = 0; row < missionSlots.size(); ++row) {
    if (row < std::size(kinds)) missionSlots[row].kind.set(kinds[row].draw());
    missionSlots[row].reward.set(rewards[row].draw());
    missionSlots[row].complete.set(0);
  }
}

}  // namespace tib
