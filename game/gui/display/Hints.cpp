/*
 * Opens and closes a hint bubble with its button and, for a boost, a pointing finger.
 * hint.tutorialPause holds the number of the open hint, or 0 for none, and the clock stands still
 * while it is set. The button and a second call of startTutorial both end in closeHint, which
 * clears the number, dismisses the nodes and tells the level.
 */
#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/gui/display/Display.h"

namespace tib {
namespace {

constexpr int firstBoostHint = 2;
constexpr int colourSwitchHint = 6;
constexpr int hintZ = 20;

void pushSkip(Gui& gui) {
  playEffect("CloseTutorial.caf");
  closeHint(gui);
}

void pointAtBoost(Gui& gui, Boost boost) {
  const Point below = boostButton(gui, boost).position() - gui.scaled(0, 44);
  gui.hint.globalFinger = gui.add(fileSprite("finger.png"), below, hintZ);
  // The two moves are relative and cancel out, 8 down and 8 up, so the endless loop does not
  // drift.
  gui.hint.globalFinger->runAction(
      forever(sequence(moveBy(0.4, gui.scaled(0, -8)), moveBy(0.3, gui.scaled(0, 8)))));
}

}  // namespace

void closeHint(Gui& gui) {
  gui.hint.tutorialPause = 0;
  dismiss(gui.hint.globalFinger, gui.hint.tutorialBubble, gui.hint.skipMenu);
  gui.level().stopTutPause();
}

void gameGUI::startTutorial(int hint) {
  Gui& gui = *_gui;
  if (gui.hint.tutorialPause != 0) return closeHint(gui);
  if (hint < firstBoostHint || hint > colourSwitchHint) return;

  gui.hint.tutorialPause = hint;
  key::tutorial.set(true);
  playEffect("OpenTutorial.caf");
  const std::string picture = translated(gui, fmt::format("tutorialBubble{}", hint));
  gui.hint.tutorialBubble = gui.add(fileSprite(picture), gui.fromCentre(20, 10), hintZ);
  appear({gui.hint.tutorialBubble}, 0, 0.3);

  const bool isAboutBoost = hint != colourSwitchHint;
  CCMenuItemSprite* skip =
      button(isAboutBoost ? "ButtonSkip.png" : "ButtonHintDone.png", GUI_ACTION(gui, pushSkip));
  gui.hint.skipMenu = addButton(*this, skip, gui.fromCentre(125, -38), hintZ);
  // Hints 2 to 5 stand for boosts 1 to 4: hint 2 gives 2 - 2 + 1 = 1.
  if (isAboutBoost) return pointAtBoost(gui, static_cast<Boost>(hint - firstBoostHint + 1));

  // Any touch will do, once the player's thumbs have had time to stop.
  const Rect everywhere({-gui.W(), -gui.H()}, gui.layout.size() * 2);
  // The larger area is set only after 0.8 seconds. It runs from -W to W and from -H to H, so it
  // spans the window when measured from any point inside it.
  skip->runAction(sequence(delay(0.8), call([skip, everywhere] { skip->setActiveArea(everywhere); })));
}

}  // namespace tib
