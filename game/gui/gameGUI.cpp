/*
 * Builds the interface of a level, runs its frame step and passes the class's calls on to free
 * functions that work on one `Gui`. `initWithState` sets the edition, the layout and the run's
 * state before the display and the buttons are built. `gameStarts` later starts the intro and
 * schedules `tick` twelve times a second, beside the `Update` of each frame. The getters and
 * setters reach into the same `Gui`, so the free functions see a change at once.
 */
#include "game/gui/gameGUI.h"

#include "game/gui/Saving.h"
#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/gui/display/Display.h"
#include "game/gui/outside/Outside.h"
#include "game/gui/panels/Panels.h"

namespace tib {

gameGUI* gameGUI::createGameGUIWithState(const LevelRequest& request) {
  return TIB_CREATE(gameGUI, initWithState(request));
}

// The layer is still under construction here, and `_gui` is unset until `make_unique` returns, so
// the constructor of `Gui` must not call `state()`.
gameGUI::gameGUI() : _gui(std::make_unique<Gui>(*this)) {}

// Defined here because the header only forward-declares `Gui`, and `unique_ptr` needs the complete
// type to delete it.
gameGUI::~gameGUI() = default;

bool gameGUI::initWithState(const LevelRequest& request) {
  if (!init()) return false;
  becomeSharedInstance();
  Gui& gui = *_gui;
  gui.edition = Edition::current();
  gui.layout = Layout::current();
  resetAll(gui, request);

  loadSheet("IngameMenu.plist");
  buildDisplay(gui);
  createQuickButton(gui);
  buildBoostRow(gui);
  buildSharedNodes(gui);
  if (key::recording.asBool()) pushRecord(gui);
  return true;
}

void gameGUI::onExit() {
  Gui& gui = *_gui;
  // Comes first, because callbacks of the recorder and of the controller search hold the layer and
  // can still arrive; they return early once this is set.
  gui.course.hasLeft = true;
  // `pushSearchController` is a toggle: without the check, leaving the level would start a search.
  if (gui.pause.SearchingForController) pushSearchController(gui);
  gui.shared.spinner->stopAnimating();
  resignSharedInstance();
  CCLayer::onExit();
}

void gameGUI::gameStarts() {
  shadeControls(*_gui);
  updateProgressBar(*_gui);
  startIntro(*_gui);
  schedule(SELECTOR(gameGUI, tick), 1.0 / 12);
}

void gameGUI::Update() {
  Gui& gui = *_gui;
  // Stands before the pause check, so the score goes on running up while the level is paused or
  // won.
  rollUpScore(gui);
  if (Pause() || gui.course.Gewonnen) return;
  updateCountdown(gui);
  // Must follow `updateCountdown`: the continue offer stands while `bGameOver` is set, and with an
  // earlier return its time would never run out.
  if (bGameOver()) return;
  updateProgressBar(gui);
  updateMiniGame(gui);
  updateQuickButton(gui);
  watchForKills(gui);
}

int gameGUI::iLevel() const { return _gui->run.iLevel; }
int gameGUI::tutorialLevel() const { return _gui->run.tutorialLevel; }
int gameGUI::iCheckpointEnabled() const { return _gui->run.iCheckpointEnabled; }
bool gameGUI::Pause() const { return _gui->course.Pause; }
bool gameGUI::Intro() const { return _gui->course.Intro; }
bool gameGUI::MultiPause() const { return _gui->course.MultiPause; }
bool gameGUI::bGameOver() const { return _gui->course.bGameOver; }
int gameGUI::iHerz() const { return _gui->counters.iHerz; }
int gameGUI::iZapfen() const { return _gui->counters.iZapfen; }
int gameGUI::iCoin() const { return _gui->counters.iCoin; }
int gameGUI::iTime() const { return _gui->counters.iTime; }
int gameGUI::iAllKills() const { return _gui->counters.iAllKills; }
CCSprite* gameGUI::mapFlagPole() const { return _gui->display.mapFlagPole; }
CCSprite* gameGUI::Balken_Green() const { return _gui->display.Balken_Green; }
CCSprite* gameGUI::Button_Left_Overlay() const { return _gui->controls.Button_Left_Overlay; }
CCSprite* gameGUI::Button_Right_Overlay() const { return _gui->controls.Button_Right_Overlay; }

void gameGUI::setILevel(int level) { _gui->run.iLevel = level; }
void gameGUI::speedLevel() { _gui->run.speedLevelVar = true; }
void gameGUI::setICheckpointEnabled(int reached) { _gui->run.iCheckpointEnabled = reached; }
void gameGUI::setPause(bool paused) { _gui->course.Pause = paused; }
void gameGUI::setBoostPopupOpen(bool open) { _gui->course.boostPopupOpen = open; }
void gameGUI::setIAllKills(int kills) { _gui->counters.iAllKills = kills; }
void gameGUI::addStone() { ++_gui->counters.blocksBroken; }
void gameGUI::addItem() { ++_gui->counters.itemsFound; }

// The `tib::` is needed where a member has the name of the free function, as the member would hide
// it. `buyBoost` and `tickClock` have no such namesake.
void gameGUI::startEffectOut() { tib::startEffectOut(*_gui); }
void gameGUI::startEffectIn() { tib::startEffectIn(*_gui); }
void gameGUI::gameOver() { tib::gameOver(*_gui); }
void gameGUI::gewonnen() { tib::gewonnen(*_gui); }
void gameGUI::saveToUserDefaults() { tib::saveToUserDefaults(*_gui); }
void gameGUI::pushBreak() { tib::pushBreak(*_gui); }
void gameGUI::stopRecordBreak() { tib::stopRecordBreak(*_gui); }
void gameGUI::buyBoostA(int count) { buyBoost(*_gui, Boost::A, count); }
void gameGUI::buyBoostB(int count) { buyBoost(*_gui, Boost::B, count); }
void gameGUI::buyBoostC(int count) { buyBoost(*_gui, Boost::C, count); }
void gameGUI::buyBoostD(int count) { buyBoost(*_gui, Boost::D, count); }
void gameGUI::tick() { tickClock(*_gui); }
void gameGUI::TimePoints() { tib::TimePoints(*_gui); }
void gameGUI::makeScreenForVideo() { tib::makeScreenForVideo(*_gui); }

}  // namespace tib
