/*
 * Decides what a harmful touch does to the hero. Getroffen ignores it while he is untouchable;
 * otherwise it takes a heart and either ends the run or grants a short immortality with a blink.
 */
#include "game/level/rules/Hit.h"

#include "engine/core/actions/Storyboard.h"
#include "game/common/Nodes.h"
#include "game/gui/gameGUI.h"
#include "game/level/hero/Pose.h"
#include "game/level/rules/Outcome.h"
#include "game/level/state/Level.h"

namespace tib {
namespace {

bool isUntouchable(const Level& level) {
  const Hero& hero = level.hero;
  const gameGUI& gui = level.gui();
  // The boss counts as beaten once his green bar is scaled below 0.05.
  const bool isBossBeaten =
      level.edition.dusk() && level.edition.isBossLevel(gui.iLevel()) && gui.Balken_Green()->scaleX() < 0.05f;
  const bool fliesFromCannon = hero.Zustand == pose::cannonBall && hero.fieberMode < 120;
  return hero.bubbleForwardBoost || isBossBeaten || level.outcome.Gewonnen_ || hero.powers.immortal != 0 ||
         fliesFromCannon;
}

void flashScreen(const World& world) {
  CCSprite* flash = place(world.layer, fileSprite("hitEffectZombie.png"), world.layout.centre(), 5);
  flash->setOpacity(0);
  // Each axis has its own factor, so the picture fills the screen whatever its proportions: 480
  // points over a 240-point picture give 2.
  flash->setScaleX(static_cast<float>(world.layout.ScreenWidth / flash->contentSize().width));
  flash->setScaleY(static_cast<float>(world.layout.ScreenHeight / flash->contentSize().height));
  flash->runAction(sequence(fadeIn(0.15), fadeOut(0.15), removeSelf()));
}

}  // namespace

void Getroffen(Level& level) {
  Hero& hero = level.hero;
  if (isUntouchable(level)) return;
  if (level.edition.dusk()) {
    hero.right = std::min(hero.right, 1.5f);
    hero.left = std::min(hero.left, 1.5f);
    hero.powers.immortalKill = 29;
  }
  if (level.gui().subHerz() <= 0) return GameOver(level);

  if (level.edition.dusk()) flashScreen(level);
  // Any value but 0 makes isUntouchable ignore further hits, so one touch cannot drain several
  // hearts. At 59 it also stays under the limit of 60 that activateBoostC and win test for.
  hero.powers.immortal = 59;
  hero.Player->runAction(blink(1, 5));
  showHat(level, level.gui().iHerz());
}

}  // namespace tib
