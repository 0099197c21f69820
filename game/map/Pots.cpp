/*
 * Adds up the pots of gold from the codes in the save and shows the total on a panel. A recount
 * compares the new sums with those stored at the last visit before it overwrites them, and that
 * difference tells what has just been completed or unlocked. It relies on the progress having been
 * read, because the size of a bonus and the number of levels come from there.
 */
#include "game/map/Pots.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/PotCodes.h"
#include "game/map/Progress.h"

namespace tib::worldmap {
namespace {

/// Duskvale's levels that have a second version, in the order of "altLevelArray".
constexpr int alternativeLevels[] = {2, 3, 14, 32, 33};
constexpr int alternativeSlots = 10;
/// Duskvale's first worlds, with their alternative levels.
constexpr int duskLevelsPerBonus[] = {12, 11, 10, 12, 10, 10};

// A medal is stored by adding `medalMark` to the pot code: `medalMark` + 5 reads as code 5 with a
// medal. Pot codes must therefore stay below the mark.
Haul alternativeHaul(int index) {
  const int stored = key::alternativePotCodes.intAt(index);
  return stored >= medalMark ? Haul{stored - medalMark, true} : Haul{stored, false};
}

int64_t potsTowards(const MapScene& map, int bonus) {
  const int levels = levelsPerStretch(map);
  int64_t sum = potsOfLevels((bonus - 1) * levels, levels);
  // An alternative level counts towards the bonus of its number. With ten levels a stretch, 14
  // gives 13 / 10 = 1 and so belongs to bonus 2, while 32 and 33 belong to bonus 4.
  for (int i = 0; i < std::ssize(alternativeLevels) && map.edition.dusk(); ++i) {
    if ((alternativeLevels[i] - 1) / levels == bonus - 1) sum += potCount(alternativeHaul(i).potCode);
  }
  return sum;
}

void recountWorlds(MapScene& map) {
  constexpr int spareEntries = 10;
  const int worlds = static_cast<int>(key::potsPerWorld.value().asArray().size()) - spareEntries;
  int completed = 0;
  for (int bonus = 1; bonus <= worlds; ++bonus) {
    // The stored count is what marks a bonus as played, so it must not be overwritten with the
    // real sum. A completed bonus before this one is dropped too, so just one after the last
    // played bonus is reported.
    if (isBonusPlayed(map, bonus)) {
      completed = 0;
      continue;
    }
    const int64_t sum = potsTowards(map, bonus);
    // The old count is still in the save here, which keeps a bonus from being reported again on
    // the next visit. With 30 pots needed, going from 29 to 30 counts, and staying at 30 does not.
    if (sum == potsNeeded(map, bonus) && sum != potsFound(bonus)) completed = bonus;
    key::potsPerWorld.setAt(bonus - 1, sum);
  }
  // Reported only after an older level has been replayed.
  if (map.progress.gotoSelectedLevel != 0) map.progress.allPotsCollected = completed;
}

int allPots(const MapScene& map) {
  int64_t sum = potsOfLevels(0, map.progress.maxLevels) + potsOfTutorial();
  for (int i = 0; i < alternativeSlots; ++i) sum += potCount(alternativeHaul(i).potCode);
  return truncated(static_cast<double>(sum));
}

void noteUnlockedCostumes(const MapScene& map, int pots) {
  // Each price that lies between the old and the new total counts once. In duskvale, going from 60
  // to 130 pots passes 70 and 130 and adds 2. The old total may be replaced only after the loop.
  for (const int price : map.edition.dusk() ? std::array{30, 70, 130} : std::array{100, 220, 380}) {
    if (key::savedPots.asInt() < price && pots >= price) key::characterInfoUpdate.add(1);
  }
  key::savedPots.set(pots);
}

void addSpecialTiles(const MapScene& map, CCNode& panel) {
  // From then on the gift chest needs the room.
  double y = map.iLevel < hub::firstGiftLevel ? -22 : -62;
  char letter = 'A';
  // The keys must stay in the order of the letters, since `letter` moves on with each key to name
  // the picture.
  for (const SaveKey found : {key::specialTileA, key::specialTileB, key::specialTileC, key::specialTileD}) {
    const std::string file = fmt::format("mapSpecialTile{}{}.png", found.asBool() ? "" : "Empty", letter++);
    hub::addPicture(panel, file, map.scaled(20, y), 0.82f);
    y -= 20;
  }
}

}  // namespace

bool Haul::has(int pot) const { return codeHasPot(potCode, pot); }

// Regular levels count from 1 and are stored from index 0. A tutorial step outside the list, the
// first tutorial number included, reads `tutLevelE`, and tutorial hauls never have a medal. An
// alternative level that is not listed gives an empty haul.
Haul haulOf(int level, bool isAlternative) {
  if (isTutorial(level)) {
    const int step = level - firstTutorialLevel;
    return {
        (step >= 1 && step <= std::ssize(tutorialCodes) ? tutorialCodes[step - 1] : key::tutLevelE).asInt()};
  }
  if (!isAlternative) return {key::potCodes.intAt(level - 1), key::medals.intAt(level - 1) == 1};
  const auto found = std::ranges::find(alternativeLevels, level);
  if (found == std::end(alternativeLevels)) return {};
  return alternativeHaul(static_cast<int>(found - alternativeLevels));
}

// Three pots a level: bonus 2 needs 3 * 11 = 33 in duskvale, and 24 where a bonus spans 8 levels.
// Duskvale's bonuses beyond the list fall back on `levelPerBonus`.
int potsNeeded(const MapScene& map, int bonus) {
  const bool isListed = map.edition.dusk() && bonus >= 1 && bonus <= std::ssize(duskLevelsPerBonus);
  return 3 * (isListed ? duskLevelsPerBonus[bonus - 1] : map.progress.levelPerBonus);
}

int potsFound(int bonus) { return key::potsPerWorld.intAt(bonus - 1); }

bool isBonusPlayed(const MapScene& map, int bonus) { return potsFound(bonus) > potsNeeded(map, bonus); }

void countPots(MapScene& map) {
  if (map.edition.dusk()) key::tempMedal.set(false);
  recountWorlds(map);
  const int pots = map.progress.currentPotsVar = allPots(map);
  noteUnlockedCostumes(map, pots);
  // True only on the visit that crosses the limit, say from 24 to 26 pots. The comparison needs
  // the old total, so the save is updated after it.
  map.progress.newModeAvailable = map.edition.hasTournament() && pots >= tournamentPots &&
                                  key::potsUnlockedTournament.asInt() < tournamentPots;
  key::potsUnlockedTournament.set(pots);
}

void addPotCounter(MapScene& map) {
  CCSprite& panel = *hub::addPicture(map, "mapAllPots.png", map.fromTopLeft(50, 54), 1, 6);
  if (map.edition.dusk()) addSpecialTiles(map, panel);
  // Every level that can hold pots, at three each, makes up the total on the right of the panel.
  const int64_t levels = int64_t{map.progress.maxLevels} + std::ssize(tutorialCodes) +
                         (map.edition.dusk() ? std::ssize(alternativeLevels) : 0);
  hub::addNumber(panel, fmt::format("{:03}", map.progress.currentPotsVar), map.fromCentreOf(panel, -8, 0),
                 0.8f, 6);
  hub::addNumber(panel, std::to_string(3 * levels), map.fromCentreOf(panel, 32, 0), 0.8f, 6);
  panel.setVisible(map.tutorialVar == 0);
  map.controls.mapAllPots = &panel;
}

}  // namespace tib::worldmap
