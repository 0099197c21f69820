/*
 * Carries out the ways out of a level: restart, main menu, a bought next level and a changed count
 * of lives. They switch the menu's touches off, settle what has to be saved or charged and stop
 * what is still sounding. The path then ends in leave, which goes to the lobby or the map, or in
 * reload, which opens the level in iLevel from its first part.
 */
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/gui/outside/Outside.h"
#include "game/gui/panels/Panels.h"
#include "game/shell/MyNavigationController.h"

namespace tib {
namespace {

constexpr int quittingPenalty = -15;

void leave(const Gui& gui) {
  gui.run.dailyChallengeAvailable ? fadeToScene(1.0, routes().lobbyScene())
                                  : fadeToScene(1.5, routes().mapScene());
}

// The level in the request is overwritten with iLevel, while its other fields go on to the new
// scene as the caller filled them.
void reload(const Gui& gui, LevelRequest request) {
  key::levelPart.set(1);
  key::potsInThisParts.set(0);
  if (gui.dusk()) key::checkpointPlayerX.set(0.0);
  request.level = gui.run.iLevel;
  fadeToScene(1.0, routes().levelScene(request));
}

bool quittingCostsLife(const Gui& gui) { return gui.course.noMoveNoLife && !gui.run.bonusLevelEnabled; }

void stopWonSound(const Gui& gui) {
  if (gui.won.WonSound != 0) audio().stopEffect(gui.won.WonSound);
}

}  // namespace

void pushRestart(Gui& gui) {
  const Gui::Course& course = gui.course;
  // The layer serves as a latch: the opacity of 1 set below marks a restart under way, so a second
  // press ends here.
  if (gui.shared.blackLayer->opacity() != 0) return;
  const bool isFinal = course.Gewonnen || course.totalGameOver;
  // The first press opens the boost menu and returns; once that menu is there, the next press goes
  // through. Tutorials and finished games skip this.
  if (!gui.boosts.createRestartBoostMenuVar() && !isFinal && gui.run.tutorialLevel == 0) {
    return createRestartBoostMenu(gui);
  }

  gui.shared.blackLayer->setOpacity(1);
  gui.shared.PauseMenu->setTouchEnabled(false);
  if (!course.Gewonnen) saveToUserDefaults(gui);
  shell().disableAds();
  stopTally(gui);
  stopRecordBreak(gui);
  if (isFinal) {
    click();
    stopWonSound(gui);
    return leave(gui);
  }
  // pushBreak sets realRestart and endForGood clears it, so a restart from the pause can cost a
  // life. The charge comes before the check: if it uses up the last one, the level is left instead
  // of reloaded.
  if (course.realRestart && quittingCostsLife(gui)) chargeLife(gui);
  if (course.realRestart && key::lives.asInt() == 0) return leave(gui);
  reload(gui, {});
}

void pushMainMenu(Gui& gui) {
  if (gui.course.Pause) click();
  gui.shared.PauseMenu->setTouchEnabled(false);
  gui.counters.Topf = {};
  gui.run.iCheckpointEnabled = 0;
  if (!gui.course.Gewonnen) saveToUserDefaults(gui);
  const int slotNumber = key::currentSlot.asInt();
  if (slotNumber >= 1 && slotNumber < multiplayerSlot) currentSlot().checkpoint.set(0);

  // An ended level has had its loss or win settled, so the life and the league penalty apply to
  // leaving in mid-play.
  const bool quits = !gui.course.hasEnded();
  if (quits && quittingCostsLife(gui)) chargeLife(gui);
  stopWonSound(gui);
  stopRecordBreak(gui);
  if (quits && gui.run.dailyChallengeAvailable) {
    key::newEloPoints.set(quittingPenalty);
    gui.level().saveDailyMissionsValues();
  }
  leave(gui);
}

void gameGUI::buyNext() {
  Gui& gui = *_gui;
  gui.shared.PauseMenu->setTouchEnabled(false);
  gui.counters.Topf = {};
  // reload reads iLevel, so it has to be raised before pushRestart. A race keeps its level.
  if (!key::multiplayer.asBool()) ++gui.run.iLevel;
  // A restored purchase can arrive in the middle of play.
  tib::pushBreak(gui);
  pushRestart(gui);
  key::videoOffer.set(0);
}

void gameGUI::changeLifeLabel() {
  Gui& gui = *_gui;
  const bool isRace = key::multiplayer.asBool();
  const int slotNumber = key::currentSlot.asInt();
  const bool hasSlot = slotNumber >= 1 && slotNumber < multiplayerSlot;
  const int lives = isRace ? slot(multiplayerSlot).lifes.asInt() : hasSlot ? currentSlot().lifes.asInt() : 4;
  gui.counters.iLife = lives;
  gui.display.LifeLabel->setString(fmt::format("{:02}", lives));
  playEffect("CollectingLife.caf");
  if (isRace && gui.lost.LifeGOFonttemp2) {
    // In a race the panel shows one life less than the slot holds, so 5 reads 04. iLife follows
    // suit only when the request carries a time.
    if (gui.run.request.time != 0) --gui.counters.iLife;
    gui.lost.LifeGOFonttemp2->setString(fmt::format("{:02}", lives - 1));
  }
  gui.shared.PauseMenu->setTouchEnabled(false);
  saveToUserDefaults();
  shell().disableAds();
  stopTally(gui);
  stopWonSound(gui);
  stopRecordBreak();
  reload(gui, gui.run.request);
}

}  // namespace tib
