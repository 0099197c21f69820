/*
 * Ends a run, by death or by reaching the finish. GameOver plays the death at once, while stayDead
 * handles the frames of a finished run and makes up for a death that was not yet played. Gewonnen
 * tests the finish and leads either to the boss arena or to win, which records the result and
 * calls WonEnd. The flags isDead, Gewonnen_ and bossFight keep these endings from starting twice
 * or overlapping.
 */
#include "game/level/rules/Outcome.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Performance.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/effects/HeroAnimation.h"
#include "game/level/hero/Pose.h"
#include "game/level/rules/BossArena.h"
#include "game/level/rules/Missions.h"
#include "game/level/rules/Revival.h"
#include "game/level/state/Level.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

// Does nothing without a controller, and a request to show banners is ignored in the first
// tutorial.
void showBanners(bool shown) {
  MyNavigationController* controller = MyNavigationController::sharedInstance();
  if (!controller) return;
  if (!shown) return controller->disableAds();
  if (!isInFirstTutorial()) controller->enableAds();
}

bool isDailyRun(const Level& level) {
  return level.edition.hasTournament() && level.run.dailyChallengeAvailable;
}

void stopLevel(const Level& level) {
  level.layer.stopAllActions();
  audio().stopBackgroundMusic();
}

void hopOffScreen(const World& world) {
  world.hero.Player->runAction(tagged(jumpBy(1.5, {0, -300 * world.tf()}, 200 * world.tf()), deathHopTag));
}

void poseDead(Level& level) {
  level.hero.isDead = true;
  takePose(level, pose::dead);
  showHat(level, level.gui().iHerz(), "Dead");
  tibAnimation(level);
  // GameOver may have stopped the blink from a hit while he was hidden, so he is made visible
  // again.
  level.hero.Player->setVisible(true);
}

Rect finishBox(const Level& level) {
  const CCSprite& rainbow = *level.objects.EndRainbow;
  // Measures in tiles from the rainbow's position, over its full height. With tiles of 27,
  // tiles(-3, 5) reaches from 81 left of it to 54 right of it.
  const auto tiles = [&](double from, double width) {
    const double height = rainbow.contentSize().height;
    return Rect(rainbow.position() + Point(from * level.ts(), -height / 2), Size(width * level.ts(), height));
  };
  if (level.edition.dusk()) return level.run.isLastPart() ? tiles(-4, 7) : tiles(2, 3);
  return tiles(level.edition.is(1) ? -3 : 0, 5);
}

/// He slides on into the rainbow.
void takeAwayControls(Level& level) {
  Hero& hero = level.hero;
  hero.left = 0;
  // Turns a positive speed negative and doubles it: 3 becomes -6. A speed that is already negative
  // stays as it is.
  if (hero.right > 0) hero.right *= -2;
  hero.pressJump = hero.TouchJump = false;
  level.layer.setTouchEnabled(false);
}

void reachBoss(Level& level) {
  if (level.edition.dusk()) audio().stopBackgroundMusic();
  // He can go on touching the finish while the screen fades, and must not open the fight again.
  if (level.outcome.bossFight) return;
  // Doubles a negative speed here because takeAwayControls only changes positive ones: -2 becomes
  // -4.
  if (level.hero.right < 0) level.hero.right *= 2;
  takeAwayControls(level);
  fadeToArena(level);
}

void vanish(const Hero& hero) {
  hero.Player->runAction(fadeTo(0.5, 0));
  hero.playersHat->runAction(fadeTo(0.5, 0));
  // Hides all three once the bubble's fade has ended, as the fades beside it take the same half
  // second.
  hero.bubble->runAction(sequence(fadeTo(0.5, 0), call([&hero] {
                                    setVisible({hero.Player, hero.playersHat, hero.bubble}, false);
                                  })));
}

void win(Level& level) {
  const Hero& hero = level.hero;
  const bool dusk = level.edition.dusk();
  // From here on isUntouchable, GameOver and Gewonnen all refuse, so a late touch can neither kill
  // him nor win twice.
  level.outcome.Gewonnen_ = true;
  key::potsInThisParts.set(level.outcome.potsInThisParts);
  // Only a remainder above 60 is carried over; anything less is stored as 0, which also clears an
  // older value.
  key::immortalTime.set(dusk && hero.powers.immortal > 60 ? hero.powers.immortal : 0);
  if (dusk) {
    hero.companions.Herz_2->runAction(fadeOut(0.5));
    hero.companions.Herz_3->runAction(fadeOut(0.5));
  }
  WonEnd(level);
  vanish(hero);
  takeAwayControls(level);
  if (level.edition.hasTournament()) countWin(level);
}

}  // namespace

void GameOver(Level& level) {
  if (level.hero.isDead || level.outcome.Gewonnen_) return;
  stopLevel(level);
  // Stopping the layer's actions does not stop the hero's own. This has to come before the hop,
  // which it would otherwise cancel.
  level.hero.Player->stopAllActions();
  hopOffScreen(level);
  poseDead(level);
  showBanners(!isDailyRun(level));
  level.gui().startEffectOut();
  level.gui().gameOver();
}

void stayDead(Level& level) {
  // poseDead sets isDead below, so this block runs on the first such frame only.
  if (!level.hero.isDead) {
    stopLevel(level);
    logProgress("stop Player Action! 2");
    if (!level.edition.dusk()) level.hero.Player->stopAllActions();
    if (!level.edition.dusk() && level.layout.Performance != performance::veryStrong) hopOffScreen(level);
    if (isDailyRun(level)) showBanners(false);
  }
  // Takes the pose again if something has changed it since, so he stays dead on later frames.
  if (!level.hero.isDead || level.hero.Zustand != pose::dead) poseDead(level);
}

void Gewonnen(Level& level) {
  Hero& hero = level.hero;
  if (level.endsByClock() || level.outcome.Gewonnen_ || hero.isDead) return;
  // Reading bubbleWon also clears it. When it was set he wins without touching the finish;
  // otherwise his box has to overlap it.
  if (!std::exchange(hero.bubbleWon, false) && !hero.Player->boundingBox().intersects(finishBox(level)))
    return;
  level.edition.isBossLevel(level.gui().iLevel()) ? reachBoss(level) : win(level);
}

void WonEnd(Level& level) {
  level.layer.setTouchEnabled(false);
  stopLevel(level);
  playEffect(level.edition.dusk() && !level.run.isLastPart() ? "GetALife.caf" : "Complete.caf");
  // A swimming hero keeps his pose; only one on foot is put back to the first running picture.
  if (!level.hero.swims()) {
    if (level.edition.hasHeroFrames()) takeRunStartPose(level);
    level.hero.Zustand = pose::firstRun;
    level.hero.image_walk = 0;
    tibAnimation(level);
  }
  showBanners(true);
  level.gui().gewonnen();
}

}  // namespace tib
