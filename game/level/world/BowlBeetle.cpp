/*
 * Runs a bowl beetle's endless cycle of 320 frames, counted down in `help` from 160: it spins and
 * shrinks into its hole, waits there, and spins out again to full size.
 */
#include "engine/core/actions/Storyboard.h"
#include "game/common/Sounds.h"
#include "game/level/state/World.h"
#include "game/level/world/Steps.h"

namespace tib {
namespace {

constexpr float halfCycle = 160;
constexpr float goesIn = 105;
constexpr float comesOut = -40;
constexpr float hiddenScale = 0.2f;

void spinTo(CCSprite& beetle, float scale, std::string_view sound) {
  constexpr float seconds = 0.7f;
  beetle.runAction(orbit(seconds, 1, 100, 0, 360, 0, 0));
  beetle.runAction(scaleTo(seconds, scale));
  playEffect(sound);
}

}  // namespace

// `xSpeed` and `ySpeed` point out of its hole. Duskvale's has only its animation.
void stepBowlBeetle(World& world, CCSprite& beetle) {
  if (world.edition.dusk()) return;
  if (--beetle.help <= -halfCycle) beetle.help = halfCycle;
  if (beetle.help == goesIn) spinTo(beetle, hiddenScale, "BowlBeetleIn.caf");
  if (beetle.help == comesOut) {
    beetle.setScale(hiddenScale);
    spinTo(beetle, 1, "BowlBeetleOut.caf");
  }

  const Point outwards = Point(beetle.xSpeed, beetle.ySpeed) * beetle.Move;
  // Both windows last 49 frames, 104 to 56 and −31 to −79, so with an unchanged `Move` the beetle
  // ends each cycle where it began. Shorten one alone and it drifts.
  if (beetle.help > 55 && beetle.help < goesIn) shiftBy(beetle, -outwards);
  if (beetle.help > -80 && beetle.help < -30) shiftBy(beetle, outwards);
}

}  // namespace tib
