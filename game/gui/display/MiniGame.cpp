/*
 * Runs the medal hunt, a row of dark pictures that are covered by bright ones as medals are
 * collected. gui.miniGame holds the whole state: a set row means a hunt is on, framesLeft counts
 * it down in updateMiniGame, and prizes holds the collected sprites. addMedal opens the row itself
 * if needed, and endMiniGame resets everything.
 */
#include <algorithm>
#include <cmath>

#include "game/gui/Widgets.h"
#include "game/gui/display/Display.h"

namespace tib {
namespace {

constexpr int framesOfGame = 720;
constexpr int duskvaleFramesOfGame = 540;
constexpr int framesOfTriumph = 120;

// Index 2 lies at the row's centre; index 0 is 54 to its left.
Point slotPlace(const Gui& gui, int index) { return gui.scaled(27 * (index - 2), 0); }

std::string prizePicture(const Gui& gui, int index) {
  return gui.dusk() ? fmt::format("MedalLetter_{}.png", index + 1) : "MedalBird.png";
}

}  // namespace

void updateMiniGame(Gui& gui) {
  // The hunt's own clock stands still while a rewind plays, and the row must not run ahead of it.
  if (!gui.miniGame.row || gui.level().timeBackEnabled()) return;
  if (--gui.miniGame.framesLeft < 0) endMiniGame(gui);
}

void endMiniGame(Gui& gui) {
  if (gui.miniGame.row) gui.miniGame.row->runAction(sequence(fadeOut(0.4), removeSelf()));
  // The old row fades out and removes itself as a child of its parent, so the state can be cleared
  // at once and a new hunt may start meanwhile.
  gui.miniGame = {};
}

void gameGUI::addMedalGUI() {
  Gui& gui = *_gui;
  Gui::MiniGame& game = gui.miniGame;
  // A hunt in progress keeps its remaining frames; calling this again does not prolong it.
  if (game.row) return;
  game.framesLeft = gui.dusk() ? duskvaleFramesOfGame : framesOfGame;
  game.row = gui.add(CCNodeRGBA::node(), {gui.W() / 2, gui.H() - 62 * gui.t()});
  game.row->setCascadeOpacityEnabled(true);
  for (int i = 0; i < std::ssize(game.prizes); ++i) {
    place(*game.row, frameSprite(prizePicture(gui, i)), slotPlace(gui, i))->setColor({70, 60, 80});
  }
  appear({game.row}, 0, 0.4);
}

bool gameGUI::addMedal(int letter) {
  addMedalGUI();
  Gui& gui = *_gui;
  auto& prizes = gui.miniGame.prizes;
  const auto isFree = [](const Gui::Sprite& prize) { return !prize; };
  const auto index =
      letter > 0 ? letter - 1 : static_cast<int>(std::ranges::find_if(prizes, isFree) - prizes.begin());
  // With no free slot the search yields the size of the array, which is refused here, as is a
  // letter already collected.
  if (index >= std::ssize(prizes) || prizes[index]) return false;

  prizes[index] = place(*gui.miniGame.row, frameSprite(prizePicture(gui, index)), slotPlace(gui, index), 1);
  prizes[index]->setScale(2);
  prizes[index]->runAction(scaleTo(0.25, 1));
  if (std::ranges::any_of(prizes, isFree)) return false;

  // This replaces the time left, so the full row stays for 120 more frames. Later calls find their
  // slot taken, so true is returned once per hunt.
  gui.miniGame.framesLeft = framesOfTriumph;
  if (gui.dusk()) key::tempMedal.set(true);
  return true;
}

void gameGUI::UpdateLetters() {
  const Gui& gui = *_gui;
  for (int i = 0; i < std::ssize(gui.miniGame.prizes); ++i) {
    // The phase comes from framesLeft, so the wave freezes whenever the countdown does; adding i
    // puts neighbours one radian apart.
    const double wave = std::sin(gui.miniGame.framesLeft * 0.12 + i);
    if (CCSprite* prize = gui.miniGame.prizes[i]) prize->setPosition(slotPlace(gui, i) + gui.scaled(0, wave));
  }
}

}  // namespace tib
