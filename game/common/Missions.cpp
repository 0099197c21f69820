/*
 * Looks up the save keys under which daily missions keep their counters, targets and rewards. One
 * table is indexed by the kind of mission, the other by its place among the four of a period.
 */
#include "game/common/Missions.h"

namespace tib {
namespace {

struct MissionKeys {
  SaveKey progress;
  SaveKey target;
};

// Indexed by the number of the `Mission`, so a new kind needs its row at the same place. A row too
// many does not compile, but one too few leaves an empty pair at the end.
constexpr MissionKeys missionKeys[missionCount] = {
    {{"tournament_KilledBeetle"}, {"tournament_KilledBeetle_End"}},
    {{"tournament_KilledRedSnail"}, {"tournament_KilledRedSnail_End"}},
    {{"tournament_KilledBlueSnail"}, {"tournament_KilledBlueSnail_End"}},
    {{"tournament_KilledStachel"}, {"tournament_KilledStachel_End"}},
    {{"tournament_destroyedBlock"}, {"tournament_destroyedBlock_End"}},
    {{"tournament_destroyedItem"}, {"tournament_destroyedItem_End"}},
    {{"tournament_collectedCoins"}, {"tournament_collectedCoins_End"}},
    {{"tournament_collectedPines"}, {"tournament_collectedPines_End"}},
    {{"tournament_collectedKlee"}, {"tournament_collectedKlee_End"}},
    {{"tournament_collectedPots"}, {"tournament_collectedPots_End"}},
    {{"tournament_wonGameCampaign"}, {}},
    {{"tournament_wonGames"}, {}},
    {{"tournament_WonWithoutShoot"}, {}},
    {{"tournament_WonWithoutKill"}, {}},
    {{"tournament_WonWithoutLeft"}, {}},
    {{"tournament_WonWithoutBrick"}, {}},
    {{"tournament_WonLastSec"}, {}},
    {{"tournament_WonWithoutDJump"}, {}},
    {{"tournament_WonWithinTime"}, {}},
};

}  // namespace

// D has no key for its kind because its task is fixed, so a loop over all four must treat the last
// one apart.
const std::array<MissionSlot, 4> missionSlots = {{
    {{"tournament_Mission_A"}, {"tournament_Mission_A_Reward"}, {"tournament_Mission_A_Complete"}},
    {{"tournament_Mission_B"}, {"tournament_Mission_B_Reward"}, {"tournament_Mission_B_Complete"}},
    {{"tournament_Mission_C"}, {"tournament_Mission_C_Reward"}, {"tournament_Mission_C_Complete"}},
    {{}, {"tournament_Mission_D_Reward"}, {"tournament_Mission_D_Complete"}},
}};

SaveKey progressKey(Mission mission) { return missionKeys[static_cast<int>(mission)].progress; }

// From `wonGameCampaign` on this is a default key that belongs to no target.
SaveKey targetKey(Mission mission) { return missionKeys[static_cast<int>(mission)].target; }

}  // namespace tib
