/*
 * Handles the moment a level is won: it stores the pots, points and medal, and then opens the
 * panel that fits. gewonnen acts once per win and leaves early in two cases, for a further part of
 * a dusk level and for a race; neither reaches recordResults. Patterns of pots are stored as codes
 * from potPatternCode, and a stored code gives way only to one with at least as many pots.
 */
#include <algorithm>

#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Boosts.h"
#include "game/common/PotCodes.h"
#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/display/Display.h"
#include "game/gui/outside/Outside.h"
#include "game/gui/panels/Panels.h"
#include "game/shell/MyNavigationController.h"

namespace tib {
namespace {

constexpr int fastFinishSeconds = 211;

/// A run with as many pots as the best one replaces its pattern.
int betterCode(int stored, int code) { return potCount(stored) <= potCount(code) ? code : stored; }

void recordTutorial(int step, int code) {
  const SaveKey best = tutorialCodes[step - 1];
  best.set(betterCode(best.asInt(), code));
}

// The medal shares one number with the pattern, as an added medalMark. It is taken off before the
// pots are compared and put back if it was stored before or earned now, so a later run without it
// doesn't lose it.
void recordAlternative(int level, int code) {
  const int index = level == 3 ? 1 : level == 14 ? 2 : level == 32 ? 3 : level == 33 ? 4 : 0;
  const int stored = key::alternativePotCodes.intAt(index);
  const bool hadMedal = stored >= medalMark;
  const int best = betterCode(hadMedal ? stored - medalMark : stored, code);
  key::alternativePotCodes.setAt(index, hadMedal || key::tempMedal.asBool() ? best + medalMark : best);
}

void recordLevel(const Gui& gui, int code) {
  if (gui.run.alternativeLevel) return recordAlternative(gui.run.iLevel, code);
  const int index = gui.run.iLevel - 1;
  if (gui.dusk() && key::tempMedal.asBool()) key::medals.setAt(index, 1);
  key::potCodes.setAt(index, betterCode(key::potCodes.intAt(index), code));
}

void recordPotTotals() {
  const int64_t total = potsOfLevels(0, key::maxLevels.asInt());
  slot(1).allGold.set(total);
  // allGold follows the current sum, while totalPots only ever rises.
  if (total > key::totalPots.asInt()) key::totalPots.set(total);
}

// Stores the points as they stand before the tally adds its own. A daily challenge or bonus level
// leaves the level's pattern alone but still refreshes the totals.
void recordResults(const Gui& gui) {
  const Gui::Run& run = gui.run;
  const int code = potPatternCode(gui.counters.Topf);
  slot(1).points.set(gui.counters.iPunkte);
  key::newWheelGoldPots.set(potCount(code));
  if (run.tutorialLevel != 0) {
    recordTutorial(run.tutorialLevel, code);
  } else {
    if (!run.dailyChallengeAvailable && !run.bonusLevelEnabled) recordLevel(gui, code);
    recordPotTotals();
  }
  if (run.bonusLevelEnabled && !run.dailyChallengeAvailable) {
    const Value progress = key::highestLevel.value();
    setAll({key::mapLevelAnimation, key::selectedLevel}, progress);
  }
}

// Runs before the won panel is built, because the pots add points only from 3 upwards. In other
// cases the count stays as it was.
void startLeagueCounter(Gui::Run& run) {
  if (run.dailyChallengeAvailable) {
    key::newEloPoints.set(10);
    run.newTibEloNumberValue = 7;
  } else if (run.iLevel >= key::highestLevel.asInt() && !run.bonusLevelEnabled && run.tutorialLevel == 0) {
    run.newTibEloNumberValue = 3;
  }
}

void goOnToNextPart(Gui& gui) {
  shell().disableAds();
  for (const Boost boost : {Boost::A, Boost::B, Boost::C}) selectedKey(boost).set(false);
  // Set before the save and the change of scene, which reloads the same selected level.
  key::levelPart.set(gui.run.currentPartGlobal + 1);
  saveToUserDefaults(gui);
  fadeToScene(1.3, routes().levelScene({.level = key::selectedLevel.asInt()}));
}

}  // namespace

int potPatternCode(const std::array<bool, 3>& pots) {
  constexpr int codes[] = {0, 1, 4, 2, 5, 7, 6, 3};
  // The pots form a binary index with the first as 1, the second as 2 and the third as 4. First
  // and third give index 5 and so code 7; all three give code 3. A code is therefore no count, and
  // potCount has to turn it into one.
  return codes[pots[0] + 2 * pots[1] + 4 * pots[2]];
}

void gewonnen(Gui& gui) {
  // The flag is set and tested in one step, so a second call does nothing.
  if (std::exchange(gui.course.Gewonnen, true)) return;
  gui.run.request.state = false;
  gui.counters.iPunkte = gui.counters.iPunktetemp;
  audio().stopBackgroundMusic();
  createCrossPromotionMenu(gui);
  key::videoOffer.set(0);
  shell().calculateAchievements();
  if (gui.dusk() && gui.run.currentPartGlobal < gui.run.levelPartsGlobal) return goOnToNextPart(gui);

  startEffectOut(gui);
  gui.run.iCheckpointEnabled = 0;
  if (key::multiplayer.asBool()) return MultiplayerView(gui);

  if (gui.counters.iTime >= fastFinishSeconds) shell().setAchievement(achievement::fastFinish, 100);
  gui.course.realRestart = false;
  if (GameCenterManager::Performance() == performance::veryStrong) gui.course.Pause = true;
  recordResults(gui);
  gui.level().addBlurScreen();
  // Outside dusk at least one pine cone is left for the tally to count.
  if (gui.counters.iZapfen <= 0) gui.counters.iZapfen = gui.dusk() ? 0 : 1;
  if (gui.edition.hasTournament()) startLeagueCounter(gui.run);
  buildWonPanel(gui);
}

}  // namespace tib
