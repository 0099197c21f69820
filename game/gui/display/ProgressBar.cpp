#include <algorithm>

#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"
#include "game/gui/display/Display.h"

namespace tib {
namespace {

/// From the ends of the bar's picture to those of its track.
constexpr double trackInset = 8;
/// Below this width, in points over the tile factor, the bar would touch the run button and the quick boost
/// button.
constexpr double narrowWidth = 500;
constexpr float narrowScale = 0.85f;

Point onTrack(const Gui& gui, double fraction, double rise = 0) {
  const Size size = gui.display.progressBack->contentSize();
  const double inset = trackInset * gui.t();
  return {inset + fraction * (size.width - 2 * inset), size.height / 2 + rise * gui.t()};
}

void pushProgressEnabled(Gui& gui) {
  // The switch is still there, unseen, under the panels.
  if (gui.display.isOut) return;
  click();
  key::progressBar.set(!key::progressBar.asBool());
  slideTo(*gui.display.progressBack, progressBarHome(gui), 0.25);
  showControls(gui);
  createQuickButton(gui);
}

}  // namespace

void buildProgressBar(Gui& gui) {
  Gui::Display& display = gui.display;
  CCSprite& bar = *gui.add(frameSprite("progressBack.png"), progressBarHome(gui), 1);
  display.progressBack = &bar;
  if (gui.W() < narrowWidth * gui.t()) bar.setScale(narrowScale);
  bar.setCascadeOpacityEnabled(true);
  display.progressFill = place(bar, frameSprite("progressFill.png"), onTrack(gui, 0));
  display.progressFill->setAnchorPoint({0, 0.5});
  place(bar, frameSprite("progressFinish.png"), onTrack(gui, 1, 3), 1);
  display.progressFlag = place(bar, frameSprite("progressFlag.png"), onTrack(gui, 0, 9), 2);
  display.progressHead = place(bar, frameSprite(livesHead(gui)), onTrack(gui, 0, 2), 3);
  display.progressHead->setScale(
      static_cast<float>(19 * gui.t() / display.progressHead->contentSize().height));

  display.mapFlagPole = frameSprite("FlagPlanted.png");
  addSliding(gui, display.mapFlagPole, gui.fromTopLeft(72, 84), gui.scaled(0, 130));
  setVisible({display.progressFlag, display.mapFlagPole}, false);

  display.progressHide = button("progressHide.png", GUI_ACTION(gui, pushProgressEnabled));
  addButton(gui.layer, display.progressHide, {gui.W() / 2, 6 * gui.t() + gui.layout.iPhoneXOffsetHome}, 1);
}

Point progressBarHome(const Gui& gui) {
  const float inset = gui.layout.iPhoneXOffsetHome;
  const bool isShown = key::progressBar.asBool() || gui.layout.iPhoneX;
  return {gui.W() / 2, isShown ? (gui.dusk() ? 27 : 20) * gui.t() + inset : -20 * gui.t() + 0.75 * inset};
}

void updateProgressBar(const Gui& gui) {
  const Gui::Display& display = gui.display;
  const float mapX = gui.level().getLevelprogress();
  // The level is as good as won once its finish has scrolled into the window.
  const double way = gui.level().FinishPosition() - gui.W();
  // A map that has just begun to scroll can pass through the value that stands for a tower.
  const bool isTower = mapX == LevelControl::towerProgress && gui.course.Intro;
  if (isTower || way <= 0) return display.progressBack->setVisible(false);

  const double inPart = std::clamp(-mapX / way, 0.0, 1.0);
  const double fraction = (gui.run.currentPartGlobal - 1 + inPart) / gui.run.levelPartsGlobal;
  display.progressHead->setPosition(onTrack(gui, fraction, 2));
  display.progressFill->setScaleX(static_cast<float>(fraction));
}

void gameGUI::createLevelProgressParts(int parts, int currentPart) {
  Gui& gui = *_gui;
  gui.run.levelPartsGlobal = std::max(parts, 1);
  gui.run.currentPartGlobal = std::clamp(currentPart, 1, gui.run.levelPartsGlobal);
  for (int part = 1; part < parts; ++part) {
    place(*gui.display.progressBack, frameSprite("progressPart.png"), onTrack(gui, 1.0 * part / parts), 1);
  }
  if (currentPart > 1) gui.counters.iPunktetemp = gui.counters.saved.points = currentSlot().points.asInt();
}

void gameGUI::enableProgressFlag() {
  if (!_gui->dusk()) return;
  CCSprite& flag = *_gui->display.progressFlag;
  flag.setPosition({_gui->display.progressHead->position().x, flag.position().y});
  flag.setVisible(true);
}

}  // namespace tib
