/*
 * Builds the coin and gem counters and lends the gem counter to panels, shops and the restart
 * popup. The same sprites serve everywhere: the place functions stop their actions and move them,
 * and returnPurse restores position, scale, opacity and visibility for play. It finds the
 * positions in display.slides, so the counters must be registered with addSliding first.
 */
#include "game/gui/Widgets.h"
#include "game/gui/display/Display.h"

namespace tib {
namespace {

/// Above the shops, which show no balance of their own over a level.
constexpr int gemsZ = 101;

void placeGems(const Gui& gui, Point icon, Point figure) {
  const Gui::Display& display = gui.display;
  // A slide or fade still running would go on changing the position or opacity set below.
  stopActions({display.GemAnimation, display.GemsLabel});
  setVisible({display.GemAnimation, display.GemsLabel}, true);
  setOpacity({display.GemAnimation, display.GemsLabel}, 255);
  // Mirrored about its anchor, the gem comes to lie on the figure's left.
  setScaleXY(*display.GemAnimation, -1, 1);
  display.GemAnimation->setPosition(icon - gui.scaled(17, 0));
  display.GemsLabel->setScale(1);
  display.GemsLabel->setPosition(figure);
}

void placeGemsAtTop(const Gui& gui, double height) {
  // At height 140 the icon's point is (-28, 140) and the figure starts at (-6, 133), both from the
  // centre.
  placeGems(gui, gui.fromCentre(-28, height), gui.fromCentre(-6, height - 7));
}

}  // namespace

void buildPurse(Gui& gui) {
  Gui::Display& display = gui.display;
  const Point corner(gui.W() - 0.7 * gui.o(), gui.H());
  display.CoinAnimation = frameSprite("CoinGui_1.png");
  display.CoinAnimation->setAnchorPoint({0.1, 0.6});
  addSliding(gui, display.CoinAnimation, corner - gui.scaled(33, 15), dp(120, 120));
  display.CoinsLabel = numberLabel("0");
  display.CoinsLabel->setAnchorPoint({0.5, 0.3});
  addSliding(gui, display.CoinsLabel, corner - gui.scaled(gui.dusk() ? 46 : 53.75, 22), dp(100, 120));

  // Duskvale keeps the gems out of sight during play.
  const Point gemCorner = corner + Point(0, gui.dusk() ? gui.H() : 0);
  display.GemAnimation = frameSprite("GemGui.png");
  display.GemAnimation->setAnchorPoint({1, 0.5});
  addSliding(gui, display.GemAnimation, gemCorner - gui.scaled(13, 75), dp(220, 100), gemsZ);
  display.GemsLabel = numberLabel("0");
  display.GemsLabel->setAnchorPoint({0, 0.32});
  addSliding(gui, display.GemsLabel, gemCorner - gui.scaled(75, 78), dp(220, 100), gemsZ);

  returnPurse(gui);
  showCoins(gui);
  showGems(gui);
}

void returnPurse(const Gui& gui) {
  const Gui::Display& display = gui.display;
  const NodeList purse = {display.CoinAnimation, display.CoinsLabel, display.GemAnimation, display.GemsLabel};
  for (CCNode* node : purse) {
    returnToDisplay(gui, *node);
    // Setting one scale for both axes also undoes the mirroring from placeGems. The coin gets its
    // own larger scale after the loop, which would otherwise overwrite it.
    node->setScale(0.8f);
  }
  display.CoinAnimation->setScale(0.9f);
  setVisible(purse, true);
  setOpacity(purse, 255);
  showClockAndPots(gui, true);
}

void showPurseOnPanel(const Gui& gui) {
  const Gui::Display& display = gui.display;
  stopActions({display.CoinAnimation, display.CoinsLabel});
  setVisible({display.CoinAnimation, display.CoinsLabel}, false);
  placeGemsAtTop(gui, !gui.layout.isTablet ? 140 : gui.dusk() ? 160 : 170);
  // This has to follow placeGems, which stops actions and sets full opacity and would cancel the
  // fade.
  appear({display.GemAnimation, display.GemsLabel}, 2.0, 0.5);
}

void placeGemsOnPanel(const Gui& gui) { placeGemsAtTop(gui, gui.layout.isTablet ? 170 : 140); }

void placeGemsOverShop(const Gui& gui) {
  placeGemsAtTop(gui, 140);
  // The clock and pots stay hidden until showClockAndPots is called with true, as returnPurse
  // does.
  showClockAndPots(gui, false);
}

void placeGemsInRestartPopup(const Gui& gui) {
  placeGems(gui, gui.fromCentre(-95, 72), gui.fromCentre(-70, 65));
}

}  // namespace tib
