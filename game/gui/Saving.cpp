/*
 * Carries a run's state between the save store and the Gui's run and counters. `resetAll` reads
 * the stored keys and the current slot in; `saveToUserDefaults` writes the counters back, adds
 * what is new to the lifetime totals, and then moves on either the tutorial or the level progress.
 * A daily run moves on neither. The remaining functions work straight on stored keys, so
 * `chargeLife` changes the stored lives and leaves `counters.iLife` as it was.
 */
#include "game/gui/Saving.h"

#include <algorithm>

#include "game/common/Keys.h"
#include "game/common/Lives.h"
#include "game/common/SlotNumbers.h"
#include "game/gui/display/Display.h"
#include "platform/services/Analytics.h"

namespace tib {
namespace {

// Steps count from 1, and `tutorialLevel` 0 means that the run is no tutorial.
constexpr int tutorialSteps = 5;
constexpr int bonusLevelSeconds = 45;
/// For where the player is meant to stop and think, or to fight.
constexpr int generousSeconds = 350;

// Reads `gui.run`, so `resetAll` calls it after filling the run's fields.
int startingClock(const Gui& gui) {
  // Outside duskvale a bonus level has no finish: it is the clock that ends it.
  if (gui.run.bonusLevelEnabled && !gui.dusk()) return bonusLevelSeconds;
  // The level number of a daily run belongs to an earlier level, so it can't tell whether a boss
  // is waiting.
  const bool hasFight = !gui.run.dailyChallengeAvailable && gui.edition.isBossLevel(gui.run.iLevel);
  // The condition is the whole `||`: tutorial step 2 gets 350 seconds, and so does a boss level,
  // while an ordinary level gets `fullClock()`, which is 220 or, with the time bonus, 350.
  return gui.run.tutorialLevel != 0 || hasFight ? generousSeconds : fullClock();
}

// Writes whole values and adds nothing up, so saving twice leaves the same slot. `iPunkte` must be
// brought up to date before the call.
void saveSlot(const Gui& gui, const Slot& slot) {
  const Gui::Counters& counters = gui.counters;
  // In multiplayer the lives stored in the slot stay untouched.
  if (!key::multiplayer.asBool()) slot.lifes.set(counters.iLife);
  slot.points.set(counters.iPunkte);
  storeSlotNumber(gui.edition, slot.coins, counters.iCoin);
  storeSlotNumber(gui.edition, slot.checkpoint, gui.run.iCheckpointEnabled);
  storeSlotNumber(gui.edition, slot.hearts, counters.iHerz);
  storeSlotNumber(gui.edition, slot.pineCones, counters.iZapfen);
  for (size_t i = 0; i < slot.pots.size(); ++i) slot.pots[i].set(counters.Topf[i]);
  // The time is kept under a key of its own and not in the slot.
  key::timeLeft.set(counters.iTime);
}

// `counters.saved` remembers what the totals have already received. With 300 points now and 100
// saved, 200 are added and 300 is remembered; a second call adds 0.
void saveTotals(Gui::Counters& counters) {
  // `std::exchange` hands back the old saved value while storing the new one, so the difference
  // and the reminder can't drift apart.
  const auto addNew = [](SaveKey total, int now, int& saved) { total.add(now - std::exchange(saved, now)); };
  addNew(key::totalPoints, counters.iPunkte, counters.saved.points);
  addNew(key::totalCoins, counters.coinsFound, counters.saved.coins);
  addNew(key::totalKills, counters.iAllKills, counters.saved.kills);
  addNew(key::totalBlocks, counters.blocksBroken, counters.saved.blocks);
  addNew(key::totalItems, counters.itemsFound, counters.saved.items);
}

// Counts a win only for the step that is due: with 3 stored, winning step 2 again changes nothing.
// Winning step 5 stores 0, which no step equals, so later wins don't finish the tutorial a second
// time.
void stepTutorial(int stepWon, const Slot& slot) {
  if (stepWon != key::tutorialVar.asInt()) return;
  if (stepWon < tutorialSteps) return key::tutorialVar.set(stepWon + 1);

  key::tutorialVar.set(0);
  key::tutorialFinish.set(true);
  slot.tutorial.set(9);
  // The tutorial's visits left their step here, and the map greets a new player only at 0.
  key::mapLevelAnimation.setAsText(0);
  if (key::analyticsTestUser.asBool()) logAnalyticsEvent("tutorial_complete");
}

// Progress only rises: with 12 stored, replaying level 7 leaves 12. The caller keeps out tutorial,
// daily and bonus runs, whose numbers must not count here.
void raiseProgress(const Gui& gui, const Slot& slot) {
  const int level = gui.run.iLevel;
  if (level > slot.level.asInt()) {
    storeSlotNumber(gui.edition, slot.level, level);
    key::newLevel.set("TRUE");
  }
  // Compared separately, because this key lies outside the slot and may already be higher than the
  // slot's level.
  if (level > key::totalLevels.asInt()) key::totalLevels.set(level);

  // The routes wait for a tallied course, whereas the level numbers above are raised without
  // asking for it.
  if (!gui.dusk() || !gui.run.alternativeLevel || !gui.course.isTallied) return;
  if (level == 3 || level == 4) key::alternativeRoute1.set(2);
  if (level == 33 || level == 34) key::alternativeRoute4.set(2);
}

}  // namespace

void resetAll(Gui& gui, const LevelRequest& request) {
  const Slot& slot = currentSlot();
  Gui::Run& run = gui.run;
  run.request = request;
  // A stored 0 or less becomes level 1.
  run.iLevel = std::max(key::currentLevel.asInt(), 1);
  run.bonusLevelEnabled = key::bonusLevel.asInt() != 0;
  run.dailyChallengeAvailable = key::mergeTileMaps.asBool();
  // A daily run keeps the number of the level played before it, which may have been a tutorial's.
  const int step = run.dailyChallengeAvailable ? 0 : run.iLevel - firstTutorialLevel;
  run.tutorialLevel = step >= 1 && step <= tutorialSteps ? step : 0;
  run.alternativeLevel = key::alternativeLevel.asBool();
  run.iCheckpointEnabled = slot.checkpoint.asInt();
  if (run.dailyChallengeAvailable) gui.offer.dailyChallengeTimeBack = 1;

  Gui::Counters& counters = gui.counters;
  const int hearts = slot.hearts.asInt();
  // A stored count of 0 or less starts the run with 2 hearts; a higher one is cut to what
  // `mostHearts` allows.
  counters.iHerz = hearts > 0 ? std::min(hearts, mostHearts(gui)) : 2;
  counters.iZapfen = std::clamp(slot.pineCones.asInt(), 0, mostPineCones());
  // The run's coins come from the purse, which `saveCoins` writes, and not from the coins that
  // `saveSlot` puts in the slot.
  counters.iCoin = key::coinPurse.asInt();
  counters.iLife = slot.lifes.asInt();
  counters.iTime = startingClock(gui);
  for (size_t i = 0; i < slot.pots.size(); ++i) counters.Topf[i] = slot.pots[i].asBool();

  key::multiAvailable.set(true);
  // Boost B's flag stays through restarts, so that its cones last into the boss fight; the map and the lobby
  // clear it.
}

void saveToUserDefaults(Gui& gui) {
  const Slot& slot = currentSlot();
  // Must come first, since both the slot and the totals take their points from `iPunkte`.
  gui.counters.iPunkte = gui.counters.iPunktetemp;
  saveSlot(gui, slot);
  saveTotals(gui.counters);
  if (gui.run.tutorialLevel != 0) {
    if (gui.course.isTallied) stepTutorial(gui.run.tutorialLevel, slot);
  } else if (!gui.run.dailyChallengeAvailable && !gui.run.bonusLevelEnabled) {
    raiseProgress(gui, slot);
  }
}

void saveCoins(const Gui& gui) { key::coinPurse.setAsText(gui.counters.iCoin); }

int fullClock() { return key::timeBonusEnabled.asBool() ? generousSeconds : 220; }

bool adsAreOn() { return key::adsEnabled.asInt() == 1; }

bool livesAreCharged(const Gui& gui) {
  return !livesAreFree(gui.edition, key::highestLevel.asInt()) && !key::unlimitedHearts.asBool();
}

// The refill clock starts when the count arrives at one below `availableHearts`: with 5 available,
// going from 5 to 4 starts it, and going from 4 to 3 lets it run on. Negative stored lives count
// as 0, and the result never falls below 0.
int chargeLife(const Gui& gui) {
  const int lives = std::max(key::lives.asInt(), 0);
  const int left = livesAreCharged(gui) ? std::max(lives - 1, 0) : lives;
  key::lives.setAsText(left);
  if (left == key::availableHearts.asInt() - 1) key::livesRefillStart.setToNow();
  return left;
}

}  // namespace tib
