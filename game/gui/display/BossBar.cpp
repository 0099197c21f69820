/*
 * Draws the health bar of a boss fight from three stacked pictures and empties it hit by hit. The
 * horizontal scale of Balken_Green is the record of the boss's health, and its visible flag marks
 * a fight, which fadeBossBar and playTune both read. Fading out lowers only the opacity, so the
 * bar can be faded in again as long as enough health is left.
 */
#include <algorithm>

#include "game/gui/Widgets.h"
#include "game/gui/display/Display.h"

namespace tib {
namespace {

constexpr float beaten = 0.05f;
constexpr double fadeSeconds = 0.3;

std::array<CCSprite*, 3> partsOf(const Gui& gui) {
  return {gui.display.Balken_Red, gui.display.Balken_Green, gui.display.Balken_Rahmen};
}

}  // namespace

void buildBossBar(Gui& gui) {
  Gui::Display& display = gui.display;
  const Point middle(gui.W() / 2, gui.H() - 60 * gui.t());
  display.Balken_Red = gui.add(frameSprite("Balken_Red.png"), middle);
  const Point leftEnd = middle - Point(display.Balken_Red->contentSize().width / 2, 0);
  display.Balken_Green = gui.add(frameSprite("Balken_Green.png"), leftEnd);
  // Anchored at its left end, the green part shrinks towards the left as its scale falls.
  display.Balken_Green->setAnchorPoint({0, 0.5});
  display.Balken_Rahmen = gui.add(frameSprite("Balken_Rahmen.png"), middle);
  for (CCSprite* part : partsOf(gui)) part->setVisible(false);
}

void fadeBossBar(const Gui& gui, bool in) {
  const CCSprite& health = *gui.display.Balken_Green;
  if (!health.visible()) return;
  const bool shows = in && health.scaleX() > beaten;
  for (CCSprite* part : partsOf(gui)) {
    part->stopAllActions();
    part->runAction(fadeTo(fadeSeconds, shows ? 255 : 0));
  }
}

void gameGUI::addWizardBalken() {
  Gui& gui = *_gui;
  for (CCSprite* part : partsOf(gui)) {
    // The parts must be visible before fadeBossBar runs, since it ignores a hidden bar.
    part->setVisible(true);
    part->setOpacity(0);
  }
  fadeBossBar(gui, true);
  if (gui.dusk() || key::pineConeBoostUsed.asBool()) return;
  gui.counters.iZapfen = 1;
  showPineCones(gui);
}

void gameGUI::hitGuardian() {
  const Gui& gui = *_gui;
  const int fight = iLevel() / (gui.dusk() ? 10 : 20);
  const float hits = 2 + (gui.edition.is(2) ? static_cast<float>(iLevel()) / 8 : static_cast<float>(fight));
  CCSprite& health = *gui.display.Balken_Green;
  // With iLevel() at 40, and neither dusk nor edition 2, fight is 2, hits is 4 and each hit takes
  // a quarter. Comparing with beaten instead of 0 also covers a small remainder left by rounding.
  health.setScaleX(std::max(health.scaleX() - 1 / hits, 0.0f));
  if (health.scaleX() <= beaten) fadeBossBar(gui, false);
}

}  // namespace tib
