/*
 * Lays out the display and moves it in and out as a whole. addSliding records a node in
 * display.slides with its home and an offset; slideDisplay walks that list to send the nodes away
 * or home, and returnToDisplay uses it to put a single node back at once. display.isOut tells
 * which of the two places is current. The quick boost button and the mini game's row are not taken
 * from that list, so slideDisplay handles them by themselves.
 */
#include "game/gui/display/Display.h"

#include <algorithm>

#include "game/common/Costumes.h"
#include "game/gui/Widgets.h"
#include "game/gui/boosts/BoostButtons.h"

namespace tib {
namespace {

Point upwards(const Gui& gui) { return gui.scaled(0, 130); }

CCSprite* addIcon(Gui& gui, std::string_view name, Point home, float scale = 1) {
  CCSprite* icon = frameSprite(name);
  icon->setScale(scale);
  addSliding(gui, icon, home, upwards(gui));
  return icon;
}

CCLabelBMFont* addFigure(Gui& gui, Point home, float scale) {
  CCLabelBMFont* label = scaledLabel("0", scale);
  addSliding(gui, label, home, upwards(gui));
  return label;
}

void buildLeftColumn(Gui& gui) {
  Gui::Display& display = gui.display;
  display.BreakLeiste = addIcon(gui, "BreakLeiste.png", gui.fromTopLeft(19, 23));
  for (size_t i = 0; i < display.Herz.size(); ++i) {
    // An icon after the third stands for the extra heart, which showHearts hides unless the limit
    // or the count reaches it.
    const char* picture = i < 3 ? "Herz.png" : "HerzHelm.png";
    display.Herz[i] = addIcon(gui, picture, gui.fromTopLeft(18 + 23.0 * static_cast<double>(i), 57));
  }
  display.LifeAnimation = addIcon(gui, livesHead(gui), gui.fromTopLeft(18, 84));
  // Dividing by the picture's own height makes every head equally tall: at a tile factor of 1, a
  // picture 52 high gets a scale of 0.5.
  display.LifeAnimation->setScale(
      static_cast<float>(26 * gui.t() / display.LifeAnimation->contentSize().height));
  display.LifeLabel = addFigure(gui, gui.fromTopLeft(44, 85), 0.75f);
}

void buildMiddle(Gui& gui) {
  Gui::Display& display = gui.display;
  const Point top(gui.W() / 2, gui.H());
  display.TimeAnimation = addIcon(gui, "Clock_1.png", top + gui.scaled(-22, -17));
  display.TimeLabel = addFigure(gui, top + gui.scaled(0, -19), 0.9f);
  // Anchored at a quarter of its width, a figure 40 wide reaches 10 to the left and 30 to the
  // right, so a change of width shifts its left edge less than its right.
  display.TimeLabel->setAnchorPoint({0.25, 0.42});
  display.PunkteLabel = addFigure(gui, top + gui.scaled(-3, -38), 0.5f);
  for (size_t i = 0; i < display.potMarks.size(); ++i) {
    display.potMarks[i] =
        addIcon(gui, "PotMark.png", top + gui.scaled(54 + 23.0 * static_cast<double>(i), -17));
  }
  showClockAndPots(gui, true);
}

void buildPineCones(Gui& gui) {
  const Point corner(gui.W() - 0.7 * gui.o(), gui.H());
  gui.display.ZapfenAnimation = addIcon(gui, "ZapfenGui.png", corner - gui.scaled(24, 46));
  gui.display.ZapfenLabel = addFigure(gui, corner - gui.scaled(53, 48), 0.8f);
  gui.display.ZapfenLabel->setAnchorPoint({0.25, 0.42});
}

void slideDisplay(Gui& gui, bool out) {
  Gui::Display& display = gui.display;
  // The flag changes as the slide starts, so a node returned in the middle of it jumps to where
  // the slide is heading.
  display.isOut = out;
  for (const Gui::Slide& slide : display.slides) {
    // When the time runs out, the panel has already taken these.
    const CCNode* const purse[] = {display.CoinAnimation, display.CoinsLabel, display.GemAnimation,
                                   display.GemsLabel};
    if (gui.course.bGameOver && std::ranges::count(purse, slide.node.get()) > 0) continue;
    slideTo(*slide.node, out ? slide.home + slide.out : slide.home);
  }
  slideTo(*gui.boosts.ButtonBoostQuick, quickButtonPlace(gui));
  if (gui.miniGame.row) gui.miniGame.row->setVisible(!out);
}

}  // namespace

void buildDisplay(Gui& gui) {
  // The order matters: returnPurse, called by buildPurse, switches the clock and pots made in
  // buildMiddle, and showPineCones needs the shoot button from buildControls.
  buildLeftColumn(gui);
  buildMiddle(gui);
  buildPineCones(gui);
  buildPurse(gui);
  buildProgressBar(gui);
  buildBossBar(gui);
  buildControls(gui);

  showHearts(gui);
  showLives(gui);
  showTime(gui);
  showPineCones(gui);
  showPots(gui);
  // Written directly because rollUpScore sets this label only when points are waiting.
  gui.display.PunkteLabel->setString("000000");
}

void addSliding(Gui& gui, CCNode* node, Point home, Point out, int64_t z) {
  node->setPosition(home);
  // A node that already has a parent is only placed and registered. `out` is an offset from home,
  // not a position.
  if (!node->parent()) gui.layer.addChild(node, z);
  gui.display.slides.push_back({node, home, out});
}

void startEffectOut(Gui& gui) { slideDisplay(gui, true); }

void startEffectIn(Gui& gui) { slideDisplay(gui, false); }

void returnToDisplay(const Gui& gui, CCNode& node) {
  node.stopAllActions();
  for (const Gui::Slide& slide : gui.display.slides) {
    // A node that was never registered only loses its actions and stays where it is.
    if (slide.node.get() == &node) node.setPosition(gui.display.isOut ? slide.home + slide.out : slide.home);
  }
}

void showClockAndPots(const Gui& gui, bool shown) {
  const Gui::Display& display = gui.display;
  setVisible({display.TimeAnimation, display.TimeLabel}, shown);
  const bool hasPots = !gui.run.bonusLevelEnabled || gui.dusk();
  for (CCSprite* mark : display.potMarks) mark->setVisible(shown && hasPots);
}

std::string livesHead(const Gui& gui) {
  struct Heads {
    const char* letter;
    const char* name;
  };
  // In the order of `Costume`.
  constexpr Heads heads[] = {{"", ""},      {"D", "_kid"},   {"C", "_Colleen"}, {"B", "_Heroic"},
                             {"E", "_Sam"}, {"F", "_Angel"}, {"G", "_Zombie"},  {"H", "_Pirat"}};
  const Costume worn = wornCostume().value_or(Costume::pirate);
  // The table counts from 0 and the costumes from 1, so value 2 reads the second entry and gives
  // LifeD.png or LifeCounterHead_kid.png. A costume added to the enum needs an entry here too, or
  // the index runs past the end.
  const Heads& head = heads[static_cast<int>(worn) - 1];
  const bool byLetter = gui.edition.is(2) || (gui.dusk() && worn <= Costume::super);
  return byLetter ? fmt::format("Life{}.png", head.letter) : fmt::format("LifeCounterHead{}.png", head.name);
}

}  // namespace tib
