/*
 * Presses a touched plunger in, step by step, and runs the mini game that it starts. The first
 * frame starts the clock, opens the boxes and, for a colour switch, turns the colour on. The last
 * one starts the clock again and, for any other plunger, lets the prizes jump out. In between it
 * only sinks, and once `help` has reached `plungerPressed` nothing more happens.
 */
#include <cmath>

#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayer.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/effects/Puffs.h"
#include "game/level/state/Level.h"
#include "game/level/world/Steps.h"

// `help` is 0 until the hero touches it, and then counts the frames of its way in.

namespace tib {
namespace {

bool isColourSwitch(const World& world, const CCSprite& plunger) {
  return world.edition.dusk() && plunger.taubenVar != 0;
}

void pressIn(const World& world, CCSprite& plunger) {
  const float degrees = plunger.rotation();
  // It moves against the way it points: right at −90, left at 90, up at 180 and down at any other
  // rotation.
  Point way = degrees == -90 ? Point(1, 0) : degrees == 90 ? Point(-1, 0) : Point(0, degrees == 180 ? 1 : -1);
  // An upright colour switch thus sinks by an eighth of a tile per frame instead of a sixteenth.
  if (isColourSwitch(world, plunger)) way.y -= 1;
  shiftBy(plunger, way * world.ts() / 16);
}

void startClock(Level& level) {
  level.objects.miniGameTime = level.edition.dusk() ? 540 : 720;
  playEffect("StartMiniGame.caf");
  if (level.edition.dusk()) return;
  audio().pauseBackgroundMusic();
  // Under the pause menu it stays silent, until that resumes it.
  level.layer.runAction(sequence(delay(3), call([&level] {
                                   if (!level.gui().Pause()) audio().resumeBackgroundMusic();
                                 })));
}

void openBoxes(World& world) {
  for (CCSprite& box : world.objects.animationArray) {
    if (box.Type != prop::itemBlock || box.help != block::door) continue;
    box.itemVar = block::doorOpening;
    CCSprite* puff = place(*world.terrain.Level_1, puffSprite(world), box.position(), 10);
    puff->setScale(1.2f);
    playSoon(world, *puff);
  }
}

void jumpOut(const World& world, CCSprite& prize, const CCSprite& plunger) {
  // The prize waits at the place where it is to land, so this is read before it is moved to the
  // plunger.
  const Point home = prize.position();
  const Point start = plunger.position() - world.terrain.scroll();
  const double height = 50 * world.tf();
  const double distance = std::hypot(home.x - start.x, home.y - start.y + height);
  // Longer ways are flown faster: at `tf()` 1 a distance of 200 takes about 1.18 seconds, and 250
  // takes 1.
  const double seconds = distance / (distance <= 200 ? 170 : 250) / world.tf();

  prize.setPosition(start);
  prize.runAction(fadeIn(0.1));
  // A bird faces its flight; a letter would be unreadable.
  if (home.x < start.x && !world.edition.dusk()) prize.setScaleX(-std::abs(prize.scaleX()));
  if (world.edition.dusk() && plunger.slopy) {
    prize.setColor({150, 0, 150});
    prize.slopy = true;
  }
  // The rotation says that it has landed and can be taken.
  prize.runAction(sequence(jumpTo(seconds, home, height), call([&prize] { prize.setRotation(1); })));
}

void releasePrizes(Level& level, const CCSprite& plunger) {
  for (CCSprite& prize : level.objects.animationArray) {
    if (prize.Type != prop::coin || prize.goldtopf != prop::miniGamePrize) continue;
    // The display gets one medal per prize, so both counts agree.
    level.gui().addMedalGUI();
    jumpOut(level, prize, plunger);
  }
}

}  // namespace

void stepPlunger(Level& level, CCSprite& plunger) {
  // Whoever starts it must set `help` to 1, or the first frame's work below is missed.
  if (plunger.help <= 0 || plunger.help >= plungerPressed) return;
  pressIn(level, plunger);
  // Compares the value before counting up, while the test for `plungerPressed` sees the new one.
  const bool isFirstFrame = plunger.help++ == 1;
  if (isFirstFrame) {
    startClock(level);
    openBoxes(level);
    if (isColourSwitch(level, plunger)) switchColourOn(level, plunger);
  } else if (plunger.help == plungerPressed) {
    // The time counts in full from here, whatever the way in has used up.
    startClock(level);
    if (!isColourSwitch(level, plunger)) releasePrizes(level, plunger);
  }
}

}  // namespace tib
