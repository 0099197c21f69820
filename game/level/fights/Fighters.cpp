/*
 * Picks the enemy that ends a level from constant tables. Edition 2 goes by one special level, and
 * the others by a boss number worked out from the level.
 */
#include "game/level/fights/Fighters.h"

namespace tib {
namespace {

constexpr Fighter guardian{"Guardian_", Attack::roll, 1.25f, 16, 50, false};
constexpr Fighter wizard{"Wizard_", Attack::aim, 1.5f, 14, 34, true, true};
constexpr Fighter bosses[] = {
    {"Boss01_", Attack::roll, 1.25f, 20, 24},          // the baron
    {"Boss01_", Attack::charge, 1.4f, 16, 36, false},  // the badger
    {"Boss01_", Attack::spread, 1.4f, 14, 26},         // the toadstool
    {"Boss01_", Attack::aim, 1.25f, 14, 20},           // the wizard, on foot
    {"Boss01_", Attack::roll, 1.6f, 12, 24},           // the beetle queen
};

}  // namespace

int bossNumber(Edition edition, int level) {
  const int interval = edition.dusk() ? 10 : 20;
  // With an interval of 20, level 40 gives (2 - 1) % 5 + 1 = 2, and level 120 comes round to 1.
  return level > 0 && level % interval == 0 ? (level / interval - 1) % 5 + 1 : 1;
}

int bossOfLevel(Edition edition, int level) {
  const bool hasBoss = edition.dusk() ? level % 10 == 0 && level <= 100 : level % 20 == 0 && level <= 220;
  return hasBoss && level > 0 ? bossNumber(edition, level) : 0;
}

const Fighter& fighterOf(Edition edition, int level) {
  if (edition.is(2)) return level == wizardLevel ? wizard : guardian;
  // The number is 1 to 5 for any level, so the index stays inside the table.
  return bosses[bossNumber(edition, level) - 1];
}

}  // namespace tib
