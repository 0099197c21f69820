/*
 * Turns the state of a level into one Input per frame. Each call of nextInput plays the next
 * scripted input if there is one; otherwise it finds the hero's footing and hands over to fight,
 * fly, swing, swim or stand. These set the direction and queue jump frames, of which nextInput
 * uses one per frame. The target chosen by aimAt on a footing outlasts the take-off, and fly
 * steers by it until he lands. All chance comes from the one seeded generator.
 */
#include "tools/playtest/autoplay/Pilot.h"

#include "game/gui/gameGUI.h"

namespace tib {
namespace {

using Hold = Atlas::Hold;

// How long the jump button is held, in frames. Longer than `highJump` uses up the second jump.
constexpr int lowJump = 4;
constexpr int highJump = 20;
constexpr int duskHighJump = 14;
constexpr int fullJump = 30;

bool isHarmless(const CCSprite& item) {
  return !item.visible() || item.Type >= kind::onItsBack ||
         isOneOf(item.Type, kind::inert, kind::puff, kind::cannon, kind::plunger);
}

}  // namespace

Pilot::Pilot(const Level& level, const Quest& quest, uint64_t seed, double wildness)
    : _level(level), _quest(quest), _atlas(quest.atlas()), _random(seed), _wildness(wildness) {
  // Until a footing gives him a link to follow, he heads for a point three tiles to his right.
  _target = heroOnMap(level) + Point(tiles(3), 0);
  _wariness = 1.5 + 2 * _random.unit();
  if (!chance(wildness)) return;
  for (int count = between(1, 3); count > 0; --count) doSomethingWild();
}

Input Pilot::nextInput() {
  _feet = heroOnMap(_level);
  // _input still holds the last frame here. A shot at a threat is not pressed right after another,
  // so the button comes up in between.
  const bool wasShooting = std::exchange(_input.shoots, false);
  if (_script.empty() && chance(_wildness / 150)) doSomethingWild();
  if (!_script.empty()) {
    // A script overrides planned jumps, so none may be left to go off when it ends. Storing the
    // scripted input in _input lets planJump know afterwards whether the button was down.
    _jumps.clear();
    _input = _script.front();
    _script.pop_front();
    return _input;
  }

  const int footing = _atlas.footingOf(_level);
  if (footing != Atlas::nowhere) _lastFooting = footing;
  // With a pot taken in mid-air, he needs somewhere to land.
  const bool hasNewGoal = std::exchange(_route, &_quest.route()) != &_quest.route();
  // The route's address changes when a target has been taken and the quest moves on to its next
  // leg. In the air no footing would renew the aim, so it is taken from the last one he stood on.
  if (hasNewGoal && _lastFooting != Atlas::nowhere) aimAt(_route->next[_lastFooting]);
  if (_quest.isFighting()) {
    fight();
  } else if (footing == Atlas::nowhere) {
    fly();
  } else if (_level.hero.rope.Schwingen) {
    swing(footing);
  } else if (_level.hero.isSwimming != 0) {
    swim(footing);
  } else {
    stand(footing);
  }
  if (_level.gui().iZapfen() > 0 && !wasShooting && threatAhead(8) && chance(0.15)) _input.shoots = true;
  _input.jumps = !_jumps.empty() && _jumps.front();
  if (!_jumps.empty()) _jumps.pop_front();
  return _input;
}

void Pilot::doSomethingWild() {
  // Either he idles, for 5 to 60 or 5 to 240 frames, or he keeps one direction for up to 30 frames
  // and then for up to two jumps. Direction 0 makes him jump on the spot.
  const auto direction = static_cast<int8_t>(between(-1, 1));
  if (chance(0.3)) return void(_script.insert(_script.end(), between(5, chance(0.5) ? 60 : 240), Input()));
  _script.insert(_script.end(), between(1, 30), Input{direction});
  for (int jumps = between(0, 2); jumps > 0; --jumps) {
    _script.insert(_script.end(), between(lowJump, highJump), Input{direction, true});
    _script.insert(_script.end(), between(1, 14), Input{direction});
  }
}

void Pilot::planJump(int frames) {
  if (!_jumps.empty()) return;
  // A press counts as new only after a release. If the button was down in the last frame,
  // planJump(4) therefore queues one frame up and then four down. A plan that is still pending is
  // never replaced.
  if (_input.jumps) _jumps.push_back(false);
  _jumps.insert(_jumps.end(), frames, true);
}

int8_t Pilot::directionTo(double x, double slack) const {
  return x > _feet.x + slack ? 1 : x < _feet.x - slack ? -1 : 0;
}

void Pilot::aimAt(const Atlas::Link& link) {
  const Atlas::Route& route = _quest.route();
  _targetFooting = link.to;
  _targetHold = link.to == Atlas::nowhere ? Hold::ground : _atlas[link.to].hold;
  _target = link.to == Atlas::nowhere ? route.goal - Point(0, tiles(1)) : _atlas[link.to].aim;
  // Where the way runs on, there is no need to land on its first tile.
  bool runsOn = false;
  // Looks up to two links further while they are walked, not leapt. With his feet at x 0, the
  // target at 3 and the next footing at 5, (5 - 3) * (3 - 0) is positive and the target moves on
  // to 5. Where the way turns back the product is negative and the target stays.
  for (int step = 0, at = link.to; step < 2 && at != Atlas::nowhere && _targetHold == Hold::ground; ++step) {
    const Atlas::Link& onward = route.next[at];
    if (onward.isLeap || onward.to == Atlas::nowhere) break;
    at = onward.to;
    runsOn = (_atlas[at].aim.x - _target.x) * (_target.x - _feet.x) > 0;
    if (runsOn) _target = _atlas[at].aim;
  }
  const bool isPrecise = !runsOn && !_level.run.SpeedLevel && isOneOf(_targetHold, Hold::ground, Hold::ride);
  _brakingDistance = isPrecise ? tiles(1.6 * _random.unit()) : 0;
}

const CCSprite* Pilot::platformNear(Point onMap, double mostTiles) const {
  const CCSprite* nearest = nullptr;
  // The limit is also the first distance to beat, so a platform at or beyond it is never chosen
  // and the answer is null if none is nearer.
  double least = tiles(mostTiles);
  for (const CCSprite& platform : _level.objects.movingArray) {
    const Point offset = platform.position() - _level.terrain.scroll() + Point(0, tiles(0.5)) - onMap;
    const double distance = std::hypot(offset.x, offset.y);
    if (platform.help == platform::sceneryOnly || distance >= least) continue;
    least = distance;
    nearest = &platform;
  }
  return nearest;
}

Point Pilot::liveTarget() const {
  // The atlas holds one fixed aim for a ride, but the platform moves. The one nearest to that aim
  // is followed instead, and the aim itself serves when none is within six tiles.
  const CCSprite* platform = _targetHold == Hold::ride ? platformNear(_target, 6) : nullptr;
  return platform ? platform->position() - _level.terrain.scroll() + Point(0, tiles(0.5)) : _target;
}

// He needs a few tiles to stop.
bool Pilot::mustWaitForPlatform(int from) const {
  // Finds the first leap among the next three links. He waits only if it ends on a ride and no
  // platform is now within _wariness tiles of where it should land.
  for (int step = 0; step < 3 && from != Atlas::nowhere; ++step) {
    const Atlas::Link& link = _quest.route().next[from];
    if (link.isLeap) {
      return link.to != Atlas::nowhere && _atlas[link.to].hold == Hold::ride &&
             !platformNear(_atlas[link.to].aim, _wariness);
    }
    from = link.to;
  }
  return false;
}

const CCSprite* Pilot::threatAhead(double mostTiles, double tilesAround) const {
  const double facing = _level.hero.Player->scaleX() < 0 ? -1 : 1;
  const auto isAhead = [&](Point offset) {
    const double ahead = offset.x * facing;
    return ahead > 0 && ahead < tiles(mostTiles) && std::abs(offset.y) < tiles(tilesAround);
  };
  // Items are compared with the hero's own position and riders with _feet, because only the riders
  // are placed in map coordinates. The first match is returned, which need not be the nearest.
  for (const CCSprite& item : _level.objects.itemArray) {
    if (isAhead(item.position() - _level.hero.position()) && !isHarmless(item)) return &item;
  }
  for (const CCSprite& rider : _level.objects.animationArray) {
    if (rider.kreisSaw && isAhead(rider.position() - _feet)) return &rider;
  }
  return nullptr;
}

void Pilot::stand(int footing) {
  const Hero& hero = _level.hero;
  const Atlas::Link& link = _quest.route().next[footing];
  // If the press has gone out and he still stands, the rest of it is dropped, so that a new jump
  // can be planned. On a wall the plan goes on.
  if (!hero.ridesWall() && _jumps.size() > 0 && _jumps.front() && _input.jumps) _jumps.clear();
  aimAt(link);
  _risesFirst = false;
  _patience = 0;
  _input.direction = directionTo(_target.x, 2);

  const bool isRiding = hero.OnPlatForm && _atlas[footing].hold == Hold::ride;
  // On a platform he stays near its middle until his leap can start, and lets go of the direction
  // while he moves faster than 6.
  if (isRiding && (!link.isLeap || mustWaitForPlatform(footing))) {
    const CCSprite* platform = platformNear(_feet, 3);
    const double middle = platform ? platform->position().x - _level.terrain.scroll().x : _feet.x;
    _input.direction = hero.right > 6 || hero.left > 6 ? 0 : directionTo(middle, tiles(0.6));
  } else if (!hero.ridesWall() && mustWaitForPlatform(footing) && !_level.run.SpeedLevel) {
    _input.direction = 0;
  } else if (link.isLeap) {
    leap(link);
  }
  if (threatAhead(_wariness) && _jumps.empty()) {
    planJump(between(lowJump, highJump));
    // The shifted target matters once he is in the air, as aimAt sets it afresh on the next
    // footing. It carries him up to three tiles past the threat.
    _target.x += tiles(between(0, 3)) * _input.direction;
    _wariness = 1.5 + 2 * _random.unit();
  }
}

void Pilot::leap(const Atlas::Link& link) {
  const Point way = (liveTarget() - _feet) / _level.ts();
  // A link that costs little for its depth needs no jump: he just walks off the edge. Two tiles
  // down, the limit is 4 + 1.4 + 0.4 = 5.8. Now and then he jumps all the same.
  const bool isDrop = way.y < -0.5 && link.cost < 4 - 0.7 * way.y + 0.4;
  if (isDrop && !_level.hero.ridesWall() && !chance(0.03)) return;
  // Drawn again in each frame on the footing, so the take-off point varies from try to try.
  if (!chance(0.45)) return;
  const int high = _level.edition.dusk() ? duskHighJump : highJump;
  // Three tiles across and two up add up to 5, which is short and gets the low jump. Four across
  // and two up make 6 and get the high one.
  const bool isShort = way.y < 2.2 && std::abs(way.x) + way.y < 5.5;
  planJump(chance(0.15 + _wildness / 3) ? between(lowJump, fullJump) : isShort ? lowJump : high);
  _risesFirst = way.y > 1.5 && std::abs(way.x) < 3.5 && _targetHold != Hold::wall && chance(0.4);
  _patience = way.y > 2 ? 0 : 6 * _random.unit();
}

void Pilot::fly() {
  const Hero& hero = _level.hero;
  // He never stands on a cannon or a portal, so being shot or carried counts as arriving, and the
  // next link is taken from there.
  const bool hasPassed = (_targetHold == Hold::cannon && hero.Zustand == pose::cannonBall) ||
                         (_targetHold == Hold::portal && hero.isInPortal);
  if (hasPassed) aimAt(_quest.route().next[_targetFooting]);
  const Point target = liveTarget();
  const double speed =
      std::min(std::max(hero.right, hero.left) + std::max(-hero.right, -hero.left) / 2 + 4, 22.0f);
  // The faster he is, the earlier he lets go: a full braking distance before the target at speed
  // 22, a little over a third of it at 8 or less.
  _input.direction = directionTo(target.x, 2 + _brakingDistance * std::max(speed, 8.0) / 22);
  if (_risesFirst && hero.isJumping && _feet.y < target.y - tiles(1)) _input.direction = 0;

  if (hero.rope.selectedRope >= 0) {
    const Point ring = _level.objects.ropePointArray[hero.rope.selectedRope].position();
    if (_targetHold == Hold::rope && std::abs(ring.x - target.x) < tiles(1) && chance(0.25)) {
      // planJump does nothing while a plan is pending, so leftovers are cleared first, unless the
      // button is down.
      if (!_input.jumps) _jumps.clear();
      planJump(2);
    }
    return;
  }
  const double across = std::abs(target.x - _feet.x);
  // Compares his height with a sloping line that ends at the target. Four tiles away he must be 4
  // * 0.45 - 0.3 = 1.5 tiles above it; if he is lower while falling, he spends the second jump,
  // once he falls as fast as _patience asks.
  const bool fallsShort = _feet.y < target.y + 0.45 * across - tiles(0.3);
  if (hero.isFalling && fallsShort && -hero.fallspeed >= _patience && hero.secondJump == jumpState::first)
    planJump(lowJump);
}

void Pilot::swim(int footing) {
  const Atlas::Link* link = &_quest.route().next[footing];
  const auto lookFurther = [&](int steps) {
    for (; steps > 0 && !link->isLeap && link->to != Atlas::nowhere; --steps)
      link = &_quest.route().next[link->to];
    aimAt(*link);
  };
  // He sinks slowly, and so keeps swimming on towards what lies further ahead.
  lookFurther(1);
  const bool wantsUp = _target.y + tiles(link->isLeap ? 1 : 0.1) > _feet.y;
  const bool isFarBelow = _target.y > _feet.y + tiles(1.5);
  lookFurther(static_cast<int>(2 * _wariness) - 2);
  _input.direction = directionTo(_target.x, 4);
  if (!link->isLeap && swimRoundThreat()) return;
  if (wantsUp && (!_level.hero.isJumping || isFarBelow))
    planJump(link->isLeap ? between(lowJump, fullJump) : lowJump);
}

// Over it or under it, whichever is nearer, and no closer until he is clear of it.
bool Pilot::swimRoundThreat() {
  const CCSprite* threat = threatAhead(2 + _wariness, 2.5);
  if (!threat || threat->Type == kind::spikePlant || _wariness < 1.7) return false;
  const Point offset = (threat->position() - _level.hero.position()) / _level.ts();
  const Terrain& terrain = _level.terrain;
  const auto isBarred = [&](double tilesUp) {
    return terrain.isSolid(terrain.cellAt(threat->position() + Point(0, tiles(tilesUp))));
  };
  // Ground close below the threat forces him over it. Otherwise he goes over only if it is less
  // than 0.8 tiles above him and there is room on top. Going under takes no stroke: he sinks, and
  // the true answer keeps swim from planning one.
  const bool goesOver = isBarred(-1) || isBarred(-2) || (offset.y < 0.8 && !isBarred(2.5));
  if (goesOver && offset.y > -1.2 && !_level.hero.isJumping) planJump(lowJump);
  if (std::abs(offset.x) < 2.5 && offset.y > -0.7 && offset.y < 2) _input.direction = 0;
  return true;
}

void Pilot::swing(int footing) {
  aimAt(_quest.route().next[footing]);
  const double ring = _atlas[footing].aim.x;
  _input.direction = _target.x > ring ? 1 : -1;
  // He pushes towards the target throughout and lets go only on its side of the ring, more than a
  // tile past the bottom of the swing.
  const bool isPastBottom = (_feet.x - ring) * _input.direction > tiles(1);
  if (++_framesOnRope > 6 && isPastBottom && _level.hero.isJumping && chance(0.1)) {
    planJump(2);
    _framesOnRope = 0;
    _patience = 3 * _random.unit();
  }
}

void Pilot::fight() {
  const Point scroll = _level.terrain.scroll();
  std::optional<Point> enemy, prize;
  for (const CCSprite& item : _level.objects.itemArray) {
    if (item.Type == kind::endEnemy && _level.fight.phase != Fight::Phase::over)
      enemy = item.position() - scroll;
  }
  const bool isArmed = _level.gui().iZapfen() > 0;
  for (const CCSprite& piece : _level.objects.stoneEffektArray) {
    const bool isWanted = piece.Type == prop::gem || (piece.Type == prop::pineCone && !isArmed);
    // A prize goes before the enemy, and a later piece in the array replaces an earlier one. Pine
    // cones are wanted only while he has none.
    if (isWanted && std::abs(piece.position().x - _feet.x) < tiles(20)) prize = piece.position();
  }

  _input.direction = 0;
  if (prize) {
    _input.direction = directionTo(prize->x, 4);
    if (prize->y > _feet.y + tiles(2) && chance(0.05)) planJump(highJump);
  } else if (enemy) {
    const int8_t towards = directionTo(enemy->x, 0);
    const bool facesAway = _level.hero.Player->scaleX() * towards < 0;
    if (facesAway || std::abs(enemy->x - _feet.x) > tiles(4 + _wariness)) _input.direction = towards;
    if (isArmed && _level.hero.isOnGround() && chance(0.04)) planJump(between(lowJump, highJump));
    _input.shoots = isArmed && !facesAway && chance(_level.hero.isAirborne() ? 0.1 : 0.01);
  }
  if (threatAhead(_wariness + 1) && _level.hero.isOnGround() && chance(0.3)) {
    const int8_t over = _level.hero.Player->scaleX() < 0 ? -1 : 1;
    // The button state alternates, starting from an empty script: 19 frames down, 4 up, 4 down, 30
    // up. That is a double jump over the threat, and for these 57 frames he reacts to nothing
    // else.
    for (const int frames : {highJump - 1, 4, lowJump, 30})
      _script.insert(_script.end(), frames, Input{over, _script.empty() || !_script.back().jumps});
  }
}

}  // namespace tib
