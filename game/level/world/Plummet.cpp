#include "game/level/world/Plummet.h"

namespace tib {
namespace {

constexpr int climbing = 100;
constexpr int cycleEnd = 200;
/// It starts to move this many frames before a rest ends.
constexpr int headStart = 2;

bool touches(const World& world, const CCSprite& body, Point probe) {
  const Gid tile = probeGid(world, body.position() + probe);
  return world.terrain.gidCollision(tile) || tile == gid::ledge;
}

void rise(CCSprite& body, double speed) { shiftBy(body, {0, speed * body.Move}); }

// `xSpeed` remembers the first touch of the ground; it rests after the second.
bool fall(const World& world, CCSprite& body, const Plummet& plummet) {
  const bool isOnGround =
      std::ranges::any_of(plummet.feet, [&](Point foot) { return touches(world, body, foot); });
  rise(body, -plummet.falling);
  if (!isOnGround) return false;
  const bool isFirstTouch = std::exchange(body.xSpeed, 1.0f) == 0;
  if (!isFirstTouch) body.help = 1;
  return isFirstTouch;
}

/// Answers whether this is the frame in which it starts to move.
bool rest(CCSprite& body, float end, double speed) {
  if (++body.help >= end - headStart) rise(body, speed);
  return body.help == end - headStart;
}

}  // namespace

Plummet narrowPlummet(const World& world, double feetDepth, double height) {
  const Point left = Point(-2.5, -feetDepth) * world.tf();
  const Point right(-left.x, left.y);
  return {.feet = {left, right, right, right, right}, .top = {left.x, height * world.tf()}};
}

PlummetEvent stepPlummet(const World& world, CCSprite& body, const Plummet& plummet) {
  if (body.help == plummeting) {
    if (fall(world, body, plummet)) return PlummetEvent::lands;
  } else if (body.help < climbing) {
    body.animationVar = 0;
    if (rest(body, climbing, plummet.liftingOff)) return PlummetEvent::liftsOff;
  } else if (body.help == climbing) {
    if (touches(world, body, plummet.top)) ++body.help;
    rise(body, world.edition.dusk() ? 1.0 / 3 : 0.5);
  } else if (body.help < cycleEnd) {
    if (rest(body, cycleEnd, -plummet.settingOff)) return PlummetEvent::setsOff;
  } else {
    body.help = plummeting;
    body.xSpeed = 0;
  }
  return PlummetEvent::none;
}

}  // namespace tib
