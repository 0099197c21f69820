/*
 * Shows the pots a finished level brought: a dim picture marks each place, and the collected pots
 * fly in over them one after another. flyInPots lays out the row and gives each flight its start
 * time; flyIn queues the flight as one delayed sequence, which sets off the sound, the coins and
 * the shake on its way. The medal, where there is a place for it, takes the turn after the last
 * pot. awardLeaguePoint serves the tally as well and keeps its count in gui.run.
 */
#include "game/gui/Widgets.h"
#include "game/gui/panels/Panels.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

struct PotPlace {
  double x;
  double shiftForMedal;
  double height;
  // Where the flight begins, as an offset from the resting place; flyIn multiplies it by gui.t().
  Point approach;
  // Degrees turned in flight. flyIn starts at the negative angle, so the pot comes to rest
  // upright.
  float duskvaleTurn;
};

constexpr PotPlace potPlaces[] = {
    {-70, -5, 193, {-100, 100}, 100}, {1, -15, 210, {0, 135}, 0}, {72, -25, 193, {100, 100}, -100}};

constexpr double flightSeconds = 0.3;

double startOfFlight(int potsBefore) { return 2.0 + 0.7 * potsBefore; }

// With a medal place the pots move left to -75, -14 and 47, which leaves room for the medal at
// 112.
bool hasMedalPlace(const Gui& gui) {
  return gui.dusk() && !gui.run.bonusLevelEnabled && gui.run.tutorialLevel == 0;
}

Point centreOf(const Gui& gui, const PotPlace& pot) {
  return gui.onPanel(pot.x + (hasMedalPlace(gui) ? pot.shiftForMedal : 0), pot.height);
}

// Edition 1 has the same picture for both states, so there only the dimming in flyInPots tells an
// empty place from a won pot.
std::string potPicture(const Gui& gui, int number, bool isFull) {
  if (gui.edition.is(1)) return fmt::format("CompleteGold_{}.png", number);
  if (gui.edition.is(2)) return isFull ? "CompleteGold.png" : "GoldtopfTrans.png";
  return gui.skinned(isFull ? "CompleteGold_1" : "CompleteGold_Dark");
}

void throwCoin(const Gui& gui, Point centre) {
  constexpr const char* coins[] = {"pickup_coin_01.png", "pickup_coin_04.png", "pickup_coin_10.png"};
  CCSprite* coin = frameSprite(gui.dusk() ? "CompleteGold_1A.png" : coins[randomBelow(3)]);
  const int x = randomBelow(20) - 10;
  const int y = randomBelow(10) - 5;
  gui.add(coin, centre + gui.scaled(x, y), 6);
  const auto size = static_cast<float>(randomBelow(100));
  coin->setScale(gui.dusk() ? size / 600 + 0.4f : size / 500 + 0.85f);
  const double wait = randomBelow(100) / 500.0 + 0.2;
  const int reach = gui.dusk() ? randomBelow(400) - 200 : randomBelow(250) - 125;
  appear({coin}, wait, 0.2);
  coin->runAction(sequence(
      delay(wait), jumpBy(gui.dusk() ? 1.5 : 2.0, gui.scaled(reach, -450), 270 * gui.t()), removeSelf()));
}

/// The steps add up to nothing, so shakes may overlap.
void shakeLevel(Gui& gui) {
  const auto step = [&gui](double x, double y) {
    return sequence(call([&gui, x, y] { nudge({gui.layer.parent()}, gui.scaled(x, y)); }), delay(0.06));
  };
  // GoldtopfSound runs as the pot sets off, so the shake first waits out the flight and starts on
  // landing.
  gui.layer.runAction(
      sequence(delay(flightSeconds), step(-0.5, -1.5), step(1.5, 2.5), step(0.5, -2.5), step(-1.5, 1.5)));
}

void GoldtopfSound(Gui& gui, const PotPlace& pot) {
  playEffect("GoldCupLevelComplete.caf");
  // Below 3 no pot earns a point. startLeagueCounter opens the count at 3 or 7.
  if (gui.run.newTibEloNumberValue >= 3) awardLeaguePoint(gui);
  for (int i = 0; i < 12; ++i) throwCoin(gui, centreOf(gui, pot));
  shakeLevel(gui);
}

void flyIn(Gui& gui, int index, Point rest, double wait) {
  const PotPlace& pot = potPlaces[index];
  const float turn = gui.dusk() ? pot.duskvaleTurn : 0;
  CCSprite* gold = gui.add(frameSprite(potPicture(gui, index + 1, true)), rest + pot.approach * gui.t(), 5);
  gold->setOpacity(0);
  gold->setScale(1.75f);
  gold->setRotation(-turn);
  // The reference to pot survives the wait because potPlaces has static storage.
  gold->runAction(sequence(delay(wait), call([&gui, &pot] { GoldtopfSound(gui, pot); }),
                           spawn(fadeIn(flightSeconds), moveTo(flightSeconds, rest),
                                 scaleTo(flightSeconds, 1), rotateBy(flightSeconds, turn))));
}

void addMedal(const Gui& gui, double wait) {
  const Point spot = gui.onPanel(112, 213);
  appearDimly({gui.add(fileSprite("pushLevelMedalDark.png"), spot, 5)}, 200);
  if (!key::tempMedal.asBool()) return;
  CCSprite* medal = gui.add(fileSprite("pushLevelMedal.png"), spot, 7);
  medal->setScale(0.5f);
  appear({medal}, wait, 0.3);
  medal->runAction(sequence(delay(wait), scaleTo(0.45, 1.45f), scaleTo(0.25, 1)));
}

}  // namespace

int flyInPots(Gui& gui) {
  int found = 0;
  for (int i = 0; i < std::ssize(potPlaces); ++i) {
    const Point rest = centreOf(gui, potPlaces[i]) + gui.scaled(0, gui.dusk() ? 7.5 : 0);
    appearDimly({gui.add(frameSprite(potPicture(gui, i + 1, false)), rest, 5)},
                gui.edition.is(1) ? 100 : 200);
    if (gui.counters.Topf[i]) flyIn(gui, i, rest, startOfFlight(found++));
  }
  if (hasMedalPlace(gui)) addMedal(gui, startOfFlight(found));
  return found;
}

void awardLeaguePoint(Gui& gui) {
  ++gui.run.newTibEloNumberValue;
  playEffect("BirdCollect.caf");
  CCLabelBMFont* label = gui.won.newTibEloNumber;
  // The count has already gone up, so the point is kept even when no label shows it.
  if (!label) return;
  label->setString(std::to_string(gui.run.newTibEloNumberValue));
  label->setRotation(static_cast<float>(randomBelow(10) - 5));
  label->stopAllActions();
  label->setScale(1.25f);
  label->runAction(scaleTo(0.1, 1));
}

}  // namespace tib
