/*
 * Runs the fight against an end enemy as a set of phases, one tick at a time. A `Fighting` lives
 * for a single call; what must last is kept in `level.fight` and in the enemy's own fields. Each
 * tick first looks for a new hit, then lets the current phase act, and last reports through
 * `animationVar` how the enemy may be hit. Other code can end a stun early with `endGegnerHelp`.
 * After the death the phase is `over`, and outside edition 2 the next tick calls `winFight`.
 */
#include "game/level/fights/Fight.h"

#include <cmath>

#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayer.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/effects/Cycle.h"
#include "game/level/effects/Debris.h"
#include "game/level/effects/Puffs.h"
#include "game/level/fights/Fighters.h"
#include "game/level/pickups/PineCone.h"
#include "game/level/rules/Outcome.h"
#include "game/level/state/Level.h"
#include "game/level/world/Body.h"
#include "game/level/world/Shots.h"

// The walker step moves an end enemy by its `Move`, and the shot pass decides what is a hit. This decides
// what it does next: it idles, warns and attacks, runs, and idles again, until a hit stuns it.

namespace tib {
namespace {

using Phase = Fight::Phase;

/// What `animationVar` tells the other steps.
constexpr int openToHits = 0;
constexpr int guarded = 1;
constexpr int climbing = 51;
constexpr int spreadWide = 85;

// In ticks.
constexpr int ticksPerAttackFrame = 3;
// Tick 9 is the first one that shows the fourth of the six attack pictures; the attack ends at
// tick 18.
constexpr int strikeTick = 3 * ticksPerAttackFrame;
constexpr int attackTicks = 6 * ticksPerAttackFrame;
// This is an upper limit, for a stun that nothing else has ended by then.
constexpr int longestStun = 28;
// `signalToOtherSteps` lowers the count before it tests it, so 22 gives 21 guarded ticks.
constexpr int guardAfterHit = 22;
constexpr int dyingTicks = 24;
constexpr int ticksBetweenCones = 28;

// In tiles.
constexpr double roamingRange = 7;
constexpr double flyingHeight = 2.1;

class Fighting {
public:
  Fighting(Level& level, CCSprite& enemy)
      : _level(level),
        _fight(level.fight),
        _enemy(enemy),
        _fighter(fighterOf(level.edition, level.gui().iLevel())) {}

  void tick() {
    if (_fight.phase == Phase::waiting) return waitForHero();
    // A hero who died in the last moment wins when he is back.
    if (_fight.phase == Phase::over) return _level.edition.is(2) ? void() : winFight(_level);
    // The count rises before the phase acts, so a phase entered by a handler is first handled at
    // tick 1. One entered by `noticeHits` is handled in the same tick, at 0.
    ++_fight.ticks;
    noticeHits();
    switch (_fight.phase) {
      case Phase::takingOff: takeOff(); break;
      case Phase::idle: idle(); break;
      case Phase::running: run(); break;
      case Phase::attacking: attack(); break;
      case Phase::stunned: reel(); break;
      // Only `beaten` is left for this case. It returns, so a dying enemy sends no signal and
      // brings no cones.
      default: return die();
    }
    signalToOtherSteps();
    supplyCones();
  }

  // Takes back what the hit did to the sprite and sends it running. Both `reel` and
  // `endGegnerHelp` come here; the first call leaves the stun, and a second one finds another
  // phase and does nothing.
  void recover() {
    if (_fight.phase != Phase::stunned) return;
    // Only the height of the anchor is restored, from the value that `waitForHero` stored.
    _enemy.setAnchorPoint({_enemy.anchorPoint().x, _fight.anchorY});
    _enemy.slopy = false;
    _enemy.setOpacity(255);
    if (CCSprite* arm = _level.objects.GuardianArm) arm->setOpacity(255);
    // Below half the bar the wizard is in his second, faster phase.
    if (_fighter.flies && _fight.health <= 0.5f) _enemy.goldtopf = 1;
    _fight.guardTicks = guardAfterHit;
    startRun(1);
  }

private:
  Point onMap() const { return _enemy.position() - _level.terrain.scroll(); }
  /// 1 when it looks to the right.
  double facing() const { return _enemy.scaleX() < 0 ? 1 : -1; }
  // A direction of 0 counts as left.
  void face(double direction) { faceLeft(_enemy, direction <= 0); }

  // Entering a phase also stops the enemy, so a phase that moves has to set `Move` afterwards, as
  // `startRun` does.
  void enter(Phase phase) {
    _fight.phase = phase;
    _fight.ticks = 0;
    _enemy.Move = 0;
  }

  void show(std::string_view pose, int frames, int step) {
    // `Cycle` only views the formatted name, which lives until the end of this statement. The
    // cycle must therefore be used here and not kept.
    Cycle{fmt::format("{}{}_", _fighter.pictures, pose), frames}.show(_enemy, step);
  }

  void waitForHero() {
    _enemy.Move = 0;
    if (!_level.outcome.bossFight || !_enemy.visible()) return;
    // The starting place is stored once. `run` measures its range from the x, and the flying
    // height is measured from the y.
    _fight.homeX = onMap().x;
    _fight.homeY = onMap().y;
    _fight.anchorY = _enemy.anchorPoint().y;
    enter(_fighter.flies ? Phase::takingOff : Phase::idle);
  }

  void noticeHits() {
    // The width of the green bar is the enemy's health. A hit is noticed as a drop since the last
    // one, so two hits between two ticks cause a single stun.
    const float health = _level.gui().Balken_Green()->scaleX();
    if (_fight.phase == Phase::beaten || health >= _fight.health) return;
    _fight.health = health;
    const float pace = _enemy.Move;
    enter(_enemy.help >= endEnemyBeaten ? Phase::beaten : Phase::stunned);
    // Whether a hit stops the wizard is the shot pass's decision.
    if (_fighter.flies && _fight.phase == Phase::stunned) _enemy.Move = pace;
  }

  void takeOff() {
    constexpr int frames = 6;
    // Six pictures of two ticks each end at tick 12, and the limit holds the last one.
    show("liftoff", frames, std::min(_fight.ticks / 2, frames - 1));
    if (_fight.ticks < 2 * frames) return;
    // Far enough for the walker step to let go of the ground.
    shiftBy(_enemy, {0, 0.5 * _level.ts()});
    enter(Phase::idle);
  }

  void idle() {
    _level.objects.GuardianArm ? showFrame(_enemy, "Guardian_Idle.png") : show("Idle", 6, _fight.ticks);
    if (_fight.ticks < _fighter.idleTicks) return;
    // The turn comes before the attack, because a rolling shot flies the way the enemy looks.
    if (_fighter.facesHero) face(_level.hero.position().x - _enemy.position().x);
    enter(Phase::attacking);
  }

  void startRun(float pace) {
    enter(Phase::running);
    const float fury = _fighter.flies && _enemy.goldtopf != 0 ? 1.4f : 1;
    // A negative `Move` goes to the right, hence the minus before `facing()`.
    _enemy.Move = static_cast<float>(-facing()) * pace * fury * _fighter.speed * _level.tf();
  }

  void run() {
    show(_fighter.flies ? "Idle" : "Run", 6, _fight.ticks);
    // Multiplying by `facing()` counts only the distance in the direction of the run. At 7.2 tiles
    // to the right the enemy turns; on the next tick the product is negative, so it walks home
    // instead of turning again and again.
    if ((onMap().x - _fight.homeX) * facing() > roamingRange * _level.ts()) {
      face(-facing());
      _enemy.Move = -_enemy.Move;
    }
    if (_fight.ticks >= _fighter.runTicks) enter(Phase::idle);
  }

  void attack() {
    if (_fight.ticks >= attackTicks) return startRun(_fighter.attack == Attack::charge ? 2 : 1);
    show("Attack", 6, _fight.ticks / ticksPerAttackFrame);
    // The test for equality lets the strike happen once per attack.
    if (_fight.ticks != strikeTick) return;
    playEffect(_fighter.attack == Attack::aim ? "WizardThunderbolt.caf" : "PhysicSound.caf");
    if (isOneOf(_fighter.attack, Attack::roll, Attack::aim)) shoot();
  }

  void shoot() {
    const bool aims = _fighter.attack == Attack::aim;
    const Point muzzle = _enemy.position() + _level.layout.scaled(30 * facing(), aims ? 50 : 8);
    const Point toHero = _level.hero.position() + _level.layout.scaled(0, 20) - muzzle;
    // An aimed shot has the same speed in every direction: (30, 40) has the length 50 and becomes
    // (1.44, 1.92). The lower bound of 1 prevents a division by zero when the hero stands at the
    // muzzle.
    const Point speed =
        aims ? toHero / std::max(std::hypot(toHero.x, toHero.y), 1.0) * 2.4 : Point(2.8 * facing(), 0);

    const std::string pictures = fmt::format("{}Shot_", _fighter.pictures);
    const Cycle flight{pictures, 4};
    CCSprite* shot = frameSprite(flight.frameName(0));
    addProjectile(_level, shot, muzzle, speed * _level.tf(), 3);
    shot->runAction(forever(flight.playOnce(0.07f)));
  }

  // The hit's own reaction ends the stun. Where it plays frames, it runs beside the wait for that end.
  void reel() {
    if (_enemy.numberOfRunningActions() < 2) show("Hit", 2, _fight.ticks / 2);
    if (_fight.ticks >= longestStun) recover();
  }

  void die() {
    // `noticeHits` is the only way into this phase, so tick 0 is seen exactly once.
    if (_fight.ticks == 0) {
      if (!_fighter.flies) playEffect("KillGuardian.caf");
      setVisible({_level.objects.GuardianArm}, false);
      sendHelpersAway();
    }
    // `signalToOtherSteps` is not reached from here, so a guard and its tint must be cleared by
    // hand.
    _enemy.animationVar = openToHits;
    _enemy.setColor(ccWHITE);
    show("Dead", 2, std::min(_fight.ticks / 4, 1));
    if (_fight.ticks < dyingTicks) return;

    enter(Phase::over);
    // The place has to be read before the enemy is parked, since the puff and the gem appear
    // there.
    const Point middle = onMap() + _level.layout.scaled(0, 30);
    addPuff(_level, middle, 3);
    _enemy.setPosition(parkingPlace);
    if (_level.edition.is(2)) dropGem(middle);
  }

  void sendHelpersAway() {
    for (CCSprite& shot : _level.objects.shootArray) {
      if (shot.goldtopf != 0) shot.setVisible(false);
    }
    for (CCSprite& beetle : _level.objects.itemArray) {
      if (beetle.Type != kind::stingBeetle || !beetle.visible()) continue;
      // The burst needs the beetle's position, so parking comes second.
      enemydead(_level, beetle.position(), Burst::fromAbove, kind::stingBeetle, beetle.help);
      beetle.setPosition(parkingPlace);
    }
    _level.outcome.lastBossEnemyCount = 0;
  }

  void dropGem(Point position) {
    playEffect("GemOutOfGuardian.caf");
    CCSprite* gem = frameSprite("pickup_gem_01.png");
    gem->Type = prop::gem;
    addGlow(*gem, {.scale = 0.5f});
    dropPickup(_level, gem, position, {0, 6});
  }

  void signalToOtherSteps() {
    if (_fighter.flies) {
      // With a home height of 100 and a `ts()` of 32, the enemy climbs while it is below 167.2.
      const bool isLow = onMap().y < _fight.homeY + flyingHeight * _level.ts();
      _enemy.animationVar = isLow && _fight.phase != Phase::takingOff ? climbing : guarded;
      return;
    }
    _fight.guardTicks = std::max(_fight.guardTicks - 1, 0);
    const bool isGuarded = !_level.edition.is(2) && _fight.guardTicks > 0;
    const bool isWide =
        _fighter.attack == Attack::spread && _fight.phase == Phase::attacking && _fight.ticks >= strikeTick;
    // Spreading wide takes precedence over the guard. It lasts from tick 9 until the attack ends.
    _enemy.animationVar = isWide                                        ? spreadWide
                          : isGuarded || _fight.phase == Phase::stunned ? guarded
                                                                        : openToHits;
    _enemy.setColor(isGuarded ? ccColor3B{170, 170, 200} : ccWHITE);
  }

  // Cones are the only weapon, so one drops near a hero who has run out.
  void supplyCones() {
    const auto isCone = [](const CCSprite& piece) {
      return piece.Type == prop::pineCone && piece.visible() && piece.position().y > 0;
    };
    bool hasSupply = _level.gui().iZapfen() > 0;
    for (const CCSprite& piece : _level.objects.stoneEffektArray) hasSupply |= isCone(piece);
    // Only an unbroken lack of cones counts: one in hand, or a visible one above the map's zero
    // line, sets the count back to 0.
    _fight.supplyTicks = hasSupply ? 0 : _fight.supplyTicks + 1;
    if (_fight.supplyTicks < ticksBetweenCones) return;

    const Point above = _level.hero.position() - _level.terrain.scroll() + Point(0, 3 * _level.ts());
    const bool hasRoom = !_level.terrain.isSolid(_level.terrain.cellAt(above + _level.terrain.scroll()));
    // The count is kept, so the drop is tried again on the next tick, when the hero may stand
    // elsewhere.
    if (!hasRoom) return;
    for (const double drift : {-1.0, 1.0}) {
      dropPickup(_level, pineConePickup(_level), above, {drift, 2});
    }
    addSparkle(_level, above);
  }

  Level& _level;
  Fight& _fight;
  CCSprite& _enemy;
  const Fighter& _fighter;
};

}  // namespace

void calcEndGegner(Level& level, CCSprite& enemy) { Fighting(level, enemy).tick(); }

void endGegnerHelp(Level& level, CCSprite& enemy) { Fighting(level, enemy).recover(); }

void winFight(Level& level) {
  // The `over` phase asks on each tick, so the first success must block the later calls. While the
  // game is over nothing is changed, and a later tick can still win.
  if (level.outcome.Gewonnen_ || level.gui().bGameOver()) return;
  level.outcome.Gewonnen_ = true;
  key::potsInThisParts.set(level.outcome.potsInThisParts);
  key::immortalTime.set(0);
  // The hero's input is cleared, so that he does not run or jump on after the win.
  level.hero.right = level.hero.left = 0;
  level.hero.pressJump = level.hero.TouchJump = false;
  WonEnd(level);
}

}  // namespace tib
