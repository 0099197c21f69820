#include "game/level/Frame.h"

#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "game/common/Performance.h"
#include "game/gui/gameGUI.h"
#include "game/level/effects/Clouds.h"
#include "game/level/effects/Debris.h"
#include "game/level/effects/HeroAnimation.h"
#include "game/level/hero/Controls.h"
#include "game/level/hero/Fall.h"
#include "game/level/hero/Jump.h"
#include "game/level/hero/Pose.h"
#include "game/level/hero/Rope.h"
#include "game/level/hero/Run.h"
#include "game/level/hero/Slopes.h"
#include "game/level/pickups/CheckCoins.h"
#include "game/level/rules/AutoPause.h"
#include "game/level/rules/Boosts.h"
#include "game/level/rules/Outcome.h"
#include "game/level/rules/PlayOn.h"
#include "game/level/rules/Rewind.h"
#include "game/level/rules/TileContact.h"
#include "game/level/setup/Sheets.h"
#include "game/level/state/Level.h"
#include "game/level/view/Camera.h"
#include "game/level/view/Visibility.h"
#include "game/level/world/MoveItems.h"

namespace tib {
namespace {

template <class Number>
void countDown(Number& frames) {
  frames = frames > 0 ? frames - 1 : 0;
}

void endSuperCostume(World& world) {
  Outfit& outfit = world.hero.outfit;
  outfit.isSuperTib = outfit.beganAsSuperTib;
  swapSuperCostume(outfit, false);
  showPose(world, world.hero.Zustand);
}

void endMiniGame(const World& world) {
  for (CCSprite& prize : world.objects.animationArray) {
    if (prize.Type == prop::coin && prize.goldtopf == prop::miniGamePrize) prize.runAction(fadeOut(0.5));
  }
}

void runTimers(World& world) {
  Powers& powers = world.hero.powers;
  countDown(world.objects.miniGameTime);
  countDown(powers.magnetTime);
  countDown(powers.gravityTime);
  countDown(powers.immortal);
  countDown(powers.superTibTime);
  if (powers.superTibTime == 1) endSuperCostume(world);
  if (world.objects.miniGameTime == 1) endMiniGame(world);
}

void stepWorld(Level& level) {
  if (!level.gui().Pause()) {
    checkCoins(level);
    Gewonnen(level);
    if (level.hints.tutorialPause == 0 && !level.outcome.Gewonnen_) moveItems(level);
  }
  if (level.layout.Performance >= performance::middle) Wolken(level);
}

// A hint or a death may pause the level at any step, so each asks anew.
void stepHero(Level& level) {
  holdJump(level);
  if (!level.gui().Pause()) {
    Collision(level);
    Bewegen(level);
    Rutschen(level);
  }
  standIdle(level);
  if (!level.gui().Pause()) Beschleunigen(level);
  schraegeTiles(level);
  if (level.hero.bubbleForwardBoost) {
    BubbleControl(level);
  } else if (!level.isHalted()) {
    Jump(level);
    Fallen(level);
  }
}

void stepPictures(Level& level) {
  swimAnimation(level);
  schwingAnimation(level);
  calcStoneEffekt(level);
  wallFog(level);
  checkRope(level);
  checkVisibility(level);
  level.gui().bGameOver() ? hideRope(level) : calcSeil(level);
  tibAnimation(level);
}

}  // namespace

void runFrame(Level& level) {
  gameGUI& gui = level.gui();
  takeUpHeldFingers(level);
  if (level.edition.dusk()) gui.UpdateLetters();
  if (level.rewind.timeBackEnabled) checkVisibility(level);
  if (level.hero.swims()) ++level.hero.isSwimming;

  if (gui.bGameOver()) {
    if (level.edition.is(1)) gui.Update();
    return stayDead(level);
  }
  if (gui.Pause()) releaseControls(level);
  if (level.isHalted()) return;

  Camera(level);
  if (!gui.Pause() && !level.outcome.Gewonnen_ && !isAutoPaused(level)) gui.Update();
  countIdleFrame(level);
  if (level.edition.is(1) && gui.Pause()) gui.Update();
  if (isAutoPaused(level)) return showAutoPause(level);

  calculateTimeBackArray(level);
  if (level.rewind.timeBackEnabled) return Wolken(level);

  stepWorld(level);
  countDown(level.hero.powers.immortalKill);
  if (gui.bGameOver()) GameOver(level);
  resumeRunAfterCannon(level);
  runTimers(level);
  calcGhostEffect(level);
  stepHero(level);
  stepPictures(level);
  plantPendingFlag(level);
}

}  // namespace tib
