/*
 * Keeps the counters of a run and draws them. A change to hearts, pine cones, coins or pots is
 * followed by the show function that redraws it from gui.counters, while lives and gems are drawn
 * from stored keys. Two values arrive with a delay: points wait in iPunktetemp for rollUpScore,
 * and added seconds wait in timeToAdd for tickClock. The labels and icons must have been built
 * before any of this runs.
 */
#include <algorithm>

#include "game/common/Costumes.h"
#include "game/gui/Widgets.h"
#include "game/gui/display/Display.h"

namespace tib {
namespace {

constexpr int fullHearts = 3;
constexpr int fullBag = 50;
constexpr uint8_t emptyOpacity = 100;
// Pops and blinks share this tag, so showHearts can end them without stopping an icon's other
// actions.
constexpr int heartActionTag = 8002;

void pop(CCNode& icon) {
  icon.runAction(tagged(sequence(scaleTo(0.1, 1.45f), scaleTo(0.2, 1)), heartActionTag));
}

void gainHearts(Gui& gui, int hearts) {
  const int before = std::exchange(gui.counters.iHerz, hearts);
  // This comes before the pops because it stops tagged actions and resets the scale; afterwards it
  // would cancel them.
  showHearts(gui);
  for (int i = before; i < hearts; ++i) pop(*gui.display.Herz[i]);
}

int heartsWithoutHelmet(const Gui& gui) {
  return gui.dusk() && wornCostume() == Costume::robot ? fullHearts + 1 : fullHearts;
}

void setPineCones(Gui& gui, int count) {
  gui.counters.iZapfen = std::clamp(count, 0, mostPineCones());
  showPineCones(gui);
}

}  // namespace

int mostHearts(const Gui& gui) {
  return key::helmetItemEnabled.asBool() ? fullHearts + 1 : heartsWithoutHelmet(gui);
}

int mostPineCones() { return key::packItemEnabled.asBool() ? 99 : fullBag; }

void showHearts(Gui& gui) {
  for (int i = 0; i < std::ssize(gui.display.Herz); ++i) {
    CCSprite& heart = *gui.display.Herz[i];
    heart.stopActionByTag(heartActionTag);
    heart.setScale(1);
    // With a limit of 3 and 2 hearts held, two icons are opaque, the third is faint and any
    // further one is hidden. Taking the larger number keeps a held heart on view even if the limit
    // has dropped below the count.
    heart.setVisible(i < std::max(mostHearts(gui), gui.counters.iHerz));
    heart.setOpacity(i < gui.counters.iHerz ? 255 : emptyOpacity);
  }
}

void showLives(const Gui& gui) { gui.display.LifeLabel->setString(fmt::format("{:02}", key::lives.asInt())); }

void showTime(const Gui& gui) { gui.display.TimeLabel->setString(fmt::format("{:03}", gui.counters.iTime)); }

void showPineCones(const Gui& gui) {
  gui.display.ZapfenLabel->setString(fmt::format("{:02}", gui.counters.iZapfen));
  gui.controls.shoot->setVisible(gui.counters.iZapfen > 0);
}

void showCoins(const Gui& gui) {
  gui.display.CoinsLabel->setString(fmt::format("{:0{}}", gui.counters.iCoin, gui.dusk() ? 2 : 3));
}

void showGems(const Gui& gui) { gui.display.GemsLabel->setString(fmt::format("{:04}", key::gems.asInt())); }

void showPots(const Gui& gui) {
  for (size_t i = 0; i < gui.counters.Topf.size(); ++i) {
    showFrame(*gui.display.potMarks[i], gui.counters.Topf[i] ? "PotMark.png" : "PotMarkEmpty.png");
  }
}

void rollUpScore(Gui& gui) {
  const int gap = gui.counters.iPunktetemp - gui.counters.iPunkte;
  if (gap <= 0) return;
  // Each step is smaller than the gap that selects it, so the shown score cannot overshoot. A gap
  // of 600 takes 114, and the remaining 486 takes 52 on the next call.
  gui.counters.iPunkte += gap > 500 ? 114 : gap > 170 ? 52 : gap > 30 ? 11 : gap > 10 ? 2 : 1;
  gui.display.PunkteLabel->setString(fmt::format("{:06}", gui.counters.iPunkte));
}

void gameGUI::addHerz() {
  if (iHerz() >= mostHearts(*_gui)) return;
  playEffect("CollectingLife.caf");
  gainHearts(*_gui, iHerz() + 1);
}

// The helmet's extra heart is not refilled: with the helmet, 2 hearts become 3, while 4 stay 4.
void gameGUI::addAllHerz() { gainHearts(*_gui, std::max(iHerz(), heartsWithoutHelmet(*_gui))); }

int gameGUI::subHerz() {
  if (bGameOver() || iHerz() <= 0) return 0;
  const int left = --_gui->counters.iHerz;
  showHearts(*_gui);
  if (left == 0) return 0;
  playEffect("LooseShamrock.caf");
  // The range includes the heart just lost: going from 3 to 2, icons 0 to 2 blink. The closing
  // show() keeps an icon from ending in a hidden phase.
  for (int i = 0; i <= left; ++i) {
    _gui->display.Herz[i]->runAction(tagged(sequence(blink(0.6, 3), show()), heartActionTag));
  }
  return left;
}

void gameGUI::addZapfen() { setPineCones(*_gui, iZapfen() + 1); }

void gameGUI::addAllZapfen() {
  // Exactly a full bag, even with the pack: that is the count at which the level refuses another refill.
  if (!_gui->dusk()) return setPineCones(*_gui, std::max(iZapfen(), fullBag));
  // Together with addZapfen this gives 15, clamped at each step: 40 without the pack ends at 50.
  setPineCones(*_gui, iZapfen() + 14);
  addZapfen();
}

void gameGUI::subZapfen() { setPineCones(*_gui, iZapfen() - 1); }

void gameGUI::addCoin(int count) {
  _gui->counters.iCoin = truncated(static_cast<double>(iCoin()) + count);
  _gui->counters.coinsFound += count;
  showCoins(*_gui);
}

void gameGUI::addLife() { ++_gui->counters.iLife; }

void gameGUI::addPunkte(int points) {
  Gui& gui = *_gui;
  gui.counters.iPunktetemp += points;
  gui.course.noMoveNoLife = true;
  if (gui.run.request.state || gui.run.bonusLevelEnabled || gui.course.hasEnded()) return;
  tib::setVisible({gui.shared.minusHeart, gui.shared.minusHeartMain}, true);
}

void gameGUI::addTime(int seconds) {
  Gui::Counters& counters = _gui->counters;
  if (seconds > 0) {
    // tickClock moves one waiting second into iTime per running tick, so 36 seconds take 36 ticks,
    // about three seconds. A loss acts at once and stops at 0.
    counters.timeToAdd += seconds;
  } else {
    counters.iTime = std::max(counters.iTime + seconds, 0);
    showTime(*_gui);
  }
}

bool gameGUI::hasPot(int number) const {
  return number >= 1 && number <= 3 && _gui->counters.Topf[number - 1];
}

void gameGUI::addGoldTopf(int number) {
  playEffect("GoldCupCollecting.caf");
  if (number < 1 || number > 3) return;
  _gui->counters.Topf[number - 1] = true;
  showPots(*_gui);
  pop(*_gui->display.potMarks[number - 1]);
}

}  // namespace tib
