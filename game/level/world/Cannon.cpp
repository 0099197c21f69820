/*
 * Shoots the hero out of a cannon: it clears his jump and gravity state, puts him on the cannon as
 * a ball and looks up his speeds by the cannon's angle. `kanoneActivated` is set at once, and
 * meetHero fires a cannon just while that is 0, so one touch gives one shot.
 */
#include "engine/core/actions/Storyboard.h"
#include "game/common/Sounds.h"
#include "game/level/effects/Cycle.h"
#include "game/level/effects/Puffs.h"
#include "game/level/hero/Pose.h"
#include "game/level/state/World.h"
#include "game/level/world/Steps.h"
#include "platform/base/Numbers.h"

namespace tib {
namespace {

/// The sideways speeds are run-outs, and so negative.
constexpr struct Launch {
  int degrees;
  float jumpspeed;
  float left;
  float right;
} launches[] = {{0, 7, 0, -250}, {180, 7, -250, 0}, {225, 13, -130, 0}, {270, 16, 0, 0}, {315, 13, 0, -130}};

void showShot(World& world, CCSprite& cannon) {
  playEffect("ShotCannon.caf");
  if (!world.edition.dusk()) {
    constexpr int recoil[] = {1, 2, 3, 4, 3, 2, 1, 0};
    cannon.runAction(Cycle{"Cannon", 5, 2}.play(recoil, 0.05f));
  }
  CCSprite* puff = puffSprite(world);
  puff->setScale(2);
  addEffectItem(world, puff, cannon.position());
}

void launch(World& world, float rotation) {
  Hero& hero = world.hero;
  // A rotation of 630 counts as 270 and shoots him straight up with 16. The match is exact, so an
  // angle without a row leaves his speeds as they were.
  const int degrees = truncated(rotation > 360 ? rotation - 360 : rotation);
  if (const Launch* row = std::ranges::find(launches, degrees, &Launch::degrees); row != std::end(launches)) {
    hero.jumpspeed = row->jumpspeed;
    hero.left = row->left;
    hero.right = row->right;
  }
  if (!world.edition.is(3)) return;
  for (float* speed : {&hero.jumpspeed, &hero.left, &hero.right}) *speed = static_cast<float>(*speed * 1.025);
}

}  // namespace

void fireCannon(World& world, CCSprite& cannon) {
  Hero& hero = world.hero;
  hero.kanoneActivated = 1;
  // A longer time is a bought magnet's.
  if (hero.powers.magnetTime <= 999 && !world.edition.dusk()) hero.powers.magnetTime = 120;
  hero.powers.gravityTime = 0;
  hero.startRising(hero.jumpspeed);
  hero.secondJump = jumpState::second;
  hero.jumptime = 0;
  hero.fallspeed = 0;
  hero.pressJump = false;
  hero.jumpFaktor = 60;

  showShot(world, cannon);
  hero.Player->setPosition(cannon.position());
  takePose(world, pose::cannonBall);
  // Comes after startRising, so that the speeds of the table are the ones that stay.
  launch(world, cannon.rotation());
}

}  // namespace tib
