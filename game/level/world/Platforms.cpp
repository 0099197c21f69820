/*
 * Moves the platforms for a frame and keeps the hero on the one that carries him. The hero's
 * `OnPlatForm` and `platformMove` are cleared at the start and set again by the platform whose top
 * strip meets his feet. Each platform looks for the hero and for terrain before it updates itself,
 * because `updatePlatform` needs both answers and returns its motion. Some returned motions are
 * not distances but signals that the platform breaks, which ends the pass for this frame.
 */
#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayer.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/level/hero/Pose.h"
#include "game/level/objects/gamePlatform.h"
#include "game/level/rules/Hit.h"
#include "game/level/state/Level.h"
#include "game/level/world/Body.h"
#include "game/level/world/Steps.h"
#include "platform/base/Log.h"

// How the hero and the terrain meet the platforms. They know their own tracks.

namespace tib {
namespace {

/// A faster fall than this is heard, and makes the platform dip.
constexpr float hardLanding = -3;

/// Duskvale's falling platform of one tile.
bool isNarrow(const World& world, const gamePlatform& platform) {
  return world.edition.dusk() && platform.Type == platform::falling && platform.help < 0;
}

/// A strip up the hero's middle, from just under his feet.
Rect heroStrip(const World& world, double height) {
  const double tf = world.tf();
  // With a tile of 27 points it starts 10 − 13.5 = −3.5 points from the middle, so its width of 7
  // is centred.
  return {world.hero.position() + Point(10 * tf - 0.5 * world.ts(), -5 * tf), Size(7, height) * tf};
}

void swingFlail(Level& level, const gamePlatform& flail) {
  Hero& hero = level.hero;
  const Rect ball(flail.position() - Point(0.75, 0.2) * level.ts(), Size(1.5, 1.5) * level.ts());
  if (hero.powers.immortal != 0 || !ball.intersects(heroStrip(level, 25))) return;
  // A jump is ended before the hit, so that he drops away from the flail, more slowly in water.
  if (hero.isJumping) {
    hero.startFalling();
    hero.jumpspeed = 0;
    hero.fallspeed = hero.isSwimming != 0 ? -0.5f : -2;
  }
  Getroffen(level);
}

bool catchesHero(const World& world, const gamePlatform& platform) {
  const Hero& hero = world.hero;
  // A jumping hero passes through from below; a platform that has faded out and a flail carry
  // nobody.
  if (hero.isJumping || hero.bubbleForwardBoost || platform.opacity() == 0 || platform.morgenStern)
    return false;
  const double ts = world.ts(), tf = world.tf();
  // The strip is only 7 points high and is tested against the hero from 5 points below his feet to
  // 5 above, so his body alone is not caught.
  Rect top = isNarrow(world, platform) ? Rect(-0.5 * ts, 0.5 * ts, ts, 7 * tf)
                                       : Rect(-1.4 * ts, 7 * tf, 2.8 * ts, 7 * tf);
  top.origin += platform.position();
  return top.intersects(heroStrip(world, 10));
}

void land(World& world, gamePlatform& platform, bool wasOnPlatform) {
  Hero& hero = world.hero;
  const bool isLily = world.edition.dusk() && platform.Type == platform::sinkingLily;
  // Read before `fallspeed` is set to 0 below; the same goes for `isFalling` in the test for the
  // sound.
  const bool isHard = hero.fallspeed < hardLanding;
  if (hero.right == 0 && hero.left == 0 && !hero.rope.Schwingen) takePose(world, pose::idle);
  if (hero.isFalling && (isLily || isHard))
    playEffect(isLily ? "landWaterWoodPlatform.caf" : "LandPlatform.caf");
  // A hero who already stood on a platform in the last frame does not make it dip again.
  if (!wasOnPlatform && isHard) platform.gelandet();

  hero.OnPlatForm = true;
  hero.isFalling = false;
  hero.secondJump = jumpState::grounded;
  hero.fallspeed = hero.jumpspeed = hero.yMove = 0;
  hero.isSwimming = 0;
  world.layer.reorderChild(hero.Player, isLily ? -2 : 3);
}

bool isBlocked(const World& world, const gamePlatform& platform) {
  const auto stopsAt = [&](double dx, double dy) {
    return isBarrier(world, probeGid(world, platform.position() + Point(dx, dy)));
  };
  // One probe under the middle is enough for one tile; the wider ones are also probed a tile to
  // either side.
  if (isNarrow(world, platform)) return stopsAt(0, -0.5 * world.ts());
  const double below = -5 * world.tf();
  return stopsAt(0, below) || stopsAt(world.ts(), below) || stopsAt(-world.ts(), below);
}

void comeToRest(const World& world, gamePlatform& platform) {
  // Slowed almost to a stop but not to 0, so `wouldPushIntoWall` still takes a path platform for a
  // falling one.
  if (platform.fliegtRunter > 0.25f) platform.fliegtRunter = 0.01f;
  if (!isNarrow(world, platform)) return;
  const double tiles = (platform.position().y - world.terrain.scroll().y) / world.ts();
  // The fraction of a tile cancels out: with tiles of 27 points, heights of 7.3 and 7.6 tiles both
  // end 13.2 points above the tile's lower edge, so repeating this moves it no further up or down.
  shiftBy(platform, {-platform.Move, 10.5 * world.tf() - world.ts() * (tiles - std::trunc(tiles) - 0.1)});
}

bool wouldPushIntoWall(const World& world, const gamePlatform& platform) {
  const double ts = world.ts(), tf = world.tf();
  const bool isFalling = platform.Type == platform::path && platform.fliegtRunter != 0;
  // Looks half a tile to either side of him, normally 23 points up for a tile of 27, but 18 points
  // down while a path platform falls.
  const Point probe = world.hero.position() + Point(0, isFalling ? 9 * tf - ts : ts - 4 * tf);
  return world.terrain.isSolid(probeCell(world, probe + Point(0.5 * ts, 0))) ||
         world.terrain.isSolid(probeCell(world, probe - Point(0.5 * ts, 0)));
}

/// From the platform's middle up to the feet of a hero who stands on it.
double standingHeight(const World& world, const gamePlatform& platform) {
  constexpr int thinKind = 2;
  // The narrow platform is asked first, as it is also of the falling type. With a tile of 27
  // points the feet stand 15.5 above the middle there, 13.5 in the first edition, and otherwise
  // 8.5 or 9.5.
  const double lift = isNarrow(world, platform)                             ? 2
                      : world.edition.is(1)                                 ? 0
                      : isOneOf(platform.Type, thinKind, platform::falling) ? -5
                                                                            : -4;
  return 0.5 * world.ts() + lift * world.tf();
}

/// `side` is −1 for the left half and 1 for the right one. Each swings down about its outer end.
void dropHalf(const World& world, Point middle, bool isLily, float side) {
  const bool isLater = world.edition.dusk() || (!isLily && world.edition.is(2));
  const std::string frame =
      fmt::format("Platform{}_{}{}.png", isLily ? 7 : 2, side < 0 ? 1 : 2, isLater ? "a" : "");
  CCSprite* half =
      place(*world.terrain.Level_1, frameSprite(frame), middle + Point(side * 1.35 * world.ts(), 0), 3);
  // The left half turns about 0.1 of its width and the right one about 0.9.
  half->setAnchorPoint({0.5 + 0.4 * side, 0.5});

  const auto swing = [&](float degrees) {
    // The swings last as long as the fade, 2 × 0.5 = 1 second for the lily and 5 × 0.35 = 1.75 for
    // wood, so a half is removed when it has become invisible.
    return easeInOut(rotateBy(isLily ? 0.5 : 0.35, -side * degrees), 2);
  };
  half->runAction(fadeOut(isLily ? 1 : 1.75));
  if (isLily) {
    half->runAction(moveBy(1, {0, -2 * world.ts()}));
    half->runAction(sequence(swing(120), swing(-60), removeSelf()));
  } else {
    half->runAction(sequence(swing(120), swing(-60), swing(45), swing(-20), swing(15), removeSelf()));
  }
}

void breakInTwo(World& world, gamePlatform& platform, bool isLily) {
  playEffect("PlatformBreaks.caf");
  // The halves take their place from the platform, so this must come before it is moved away.
  for (const float side : {-1.0f, 1.0f})
    dropHalf(world, platform.position() - world.terrain.scroll(), isLily, side);
  // It stays in `movingArray`, only far out of reach.
  platform.setPosition({platform.position().x, 20000 * world.layout.iPadFactor});
  logProgress("setze auf 20000");
  // `platformMove` has just received the signal for breaking, which must not carry the hero
  // anywhere.
  world.hero.platformMove = {};
}

/// Answers whether it has broken.
bool movePlatform(Level& level, gamePlatform& platform, bool wasOnPlatform) {
  Hero& hero = level.hero;
  if (platform.morgenStern) swingFlail(level, platform);
  const bool carries = catchesHero(level, platform);
  if (carries) {
    land(level, platform, wasOnPlatform);
  } else if (level.edition.dusk() && hero.isSwimming == 0) {
    level.layer.reorderChild(hero.Player, 2);
  }

  const bool blocked = isBlocked(level, platform);
  if (blocked) comeToRest(level, platform);
  const Point motion = platform.updatePlatform(carries, blocked);
  if (carries) hero.platformMove = motion;
  if (wouldPushIntoWall(level, platform)) hero.platformMove = {};

  if (motion == gamePlatform::lilyBreaks || motion == gamePlatform::woodBreaks) {
    breakInTwo(level, platform, motion == gamePlatform::lilyBreaks);
    return true;
  }
  // Set after the platform has moved, so that he keeps his height above it; the sideways part is
  // left to `platformMove`.
  if (carries)
    hero.Player->setPosition({hero.position().x, platform.position().y + standingHeight(level, platform)});
  return false;
}

}  // namespace

void movePlatforms(Level& level) {
  // Keeps last frame's answer for `land` while the flag starts afresh.
  const bool wasOnPlatform = std::exchange(level.hero.OnPlatForm, false);
  level.hero.platformMove = {};
  for (CCSprite& entry : level.objects.movingArray) {
    if (entry.help == platform::sceneryOnly || (!entry.visible() && !level.edition.is(3))) continue;
    // Every entry that gets this far must be a `gamePlatform`, as the cast throws otherwise. After
    // a break the remaining platforms wait for the next frame.
    if (movePlatform(level, dynamic_cast<gamePlatform&>(entry), wasOnPlatform)) return;
  }
}

}  // namespace tib
