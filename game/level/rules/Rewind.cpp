/*
 * Keeps a trail of where the map and the hero have been and, after a death, plays it backwards to
 * a place he can go on from. calculateTimeBackArray records a frame or, once buytimeBack has set
 * `timeBackEnabled`, steps back through the records. `timeBackArrayCount` is both the end of the
 * trail and the playback position, so a rewind uses up what it passes. At a suitable record
 * playBack calls resumePlay, which clears the flag, and the next recorded frame takes the tape
 * bands away.
 */
#include "game/level/rules/Rewind.h"

#include <cmath>

#include "engine/core/actions/Storyboard.h"
#include "engine/world/sound/SimpleAudioEngine.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/effects/Debris.h"
#include "game/level/hero/CrumblingStones.h"
#include "game/level/hero/Motion.h"
#include "game/level/hero/Pose.h"
#include "game/level/hero/Probes.h"
#include "game/level/objects/gamePlatform.h"
#include "game/level/rules/Revival.h"
#include "game/level/state/Level.h"
#include "game/level/state/Pacing.h"
#include "game/level/view/WorldShift.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

/// Outside duskvale a rewind goes back at least this many records, to give the player room.
constexpr int fewestSteps = 31;
/// How many of the oldest records a full trail gives up at a time.
constexpr int recordsReused = 1000;

// Recording.

/// Ground that may give way or hurts is no place to come back to. Spikes stand on the ground in the row of
/// his feet, or are the tile he stands on, and after a hit he may stand among them for as long as he blinks.
bool isOnSafeGround(const World& world) {
  const auto isSpiked = [](Gid gid) { return isOneOf(gid, gid::floorSpikes, gid::ceilingSpikes); };
  const auto lasts = [&](Gid gid) {
    return !isSpiked(gid) &&
           !isOneOf(gid, 0, gid::stone, gid::itemBlock, gid::randomBlock, gid::miniGameDoor);
  };
  const Probes& feet = world.hero.probes;
  const TileLayer& items = world.terrain.itemLayer;
  return !world.hero.isAirborne() && !world.hero.OnPlatForm &&
         std::ranges::all_of(tilesUnderStance(world), lasts) && !isSpiked(items.at(feet.pos1)) &&
         !isSpiked(items.at(feet.pos3));
}

Point whole(Point point) { return {std::trunc(point.x), std::trunc(point.y)}; }

// Expects the new record, already whole, as `a`; markTrailStart stores fractions, so `b` is
// truncated here. A new x of 101 against 100.9 leaves a gap of 1 and is no difference, but 102 is.
// A change of pose or direction alone adds no record.
bool differs(const timeBackRecord& a, const timeBackRecord& b) {
  const auto isApart = [](Point gap) { return std::abs(gap.x) > 1 || std::abs(gap.y) > 1; };
  return a.timeBackAvailable != b.timeBackAvailable || isApart(a.levelPoint - whole(b.levelPoint)) ||
         isApart(a.playerPoint - whole(b.playerPoint));
}

void append(Rewind& rewind, const timeBackRecord& record) {
  std::vector<timeBackRecord>& trail = rewind.timeBackArray;
  int& count = rewind.timeBackArrayCount;
  // Index 0 is reserved for the trail's start. With a count of at least 1 no recorded frame
  // overwrites it, even after a rewind that went all the way down to 0.
  count = std::max(count, 1);
  if (!differs(record, trail[count - 1])) return;
  if (count == Rewind::mostRecords) {
    // Drops records 1 to 1000 but keeps record 0, so a full rewind still ends at the start.
    std::shift_left(trail.begin() + 1, trail.end(), recordsReused);
    count -= recordsReused;
  }
  trail[count++] = record;
}

void removeBands(Rewind& rewind) {
  audio().stopEffect(rewind.rewindEffekt);
  audio().resumeBackgroundMusic();
  rewind.rewind1->removeFromParent();
  rewind.rewind2->removeFromParent();
  rewind.rewind1 = rewind.rewind2 = nullptr;
}

// Duskvale returns to its checkpoint: only the first safe moment after a flag counts.
void record(Level& level) {
  const Hero& hero = level.hero;
  bool& flagUsed = level.checkpoints.flagUsed;
  if (!level.edition.dusk()) flagUsed = true;
  // Worked out before the flag is cleared below, so duskvale marks one record per flag. A change
  // of this value counts as a difference, so the marked record is stored even if he has not moved
  // since an unmarked one.
  const bool isSafe = flagUsed && isOnSafeGround(level);
  // Only the sign of the scale is kept, since a twirl may be halfway through a turn.
  append(level.rewind, {.levelPoint = whole(level.terrain.scroll()),
                        .playerPoint = whole(hero.position()),
                        .timeBackAvailable = isSafe,
                        .TibScale = std::copysign(1.0f, hero.Player->scaleX()),
                        .Zustand = hero.Zustand,
                        .isSwimmingVar = hero.isSwimming});
  if (!level.outcome.Gewonnen_) hero.playersHat->setOpacity(255);
  level.rewind.timeBackAnzahl = 0;

  if (level.edition.dusk() && isSafe) {
    flagUsed = false;
    level.gui().enableProgressFlag();
  }
  if (level.rewind.rewind1) removeBands(level.rewind);
}

// Playing back.

void placeBand(const World& world, CCSprite& band, double jitter, double height) {
  band.setPosition({band.contentSize().width / 2 + (jitter - 20) * world.layout.iPadFactor,
                    height * world.layout.ScreenHeight});
}

CCSprite* makeBand(const World& world, double height) {
  CCSprite* band = place(world.layer, fileSprite("rewind.png"), {}, 10);
  placeBand(world, *band, 0, height);
  band->setOpacity(0);
  band->runAction(fadeTo(0.25, 110));
  return band;
}

void flickerLikeTape(Level& level) {
  Rewind& rewind = level.rewind;
  for (CCSprite* shamrock : {level.hero.companions.Herz_2.get(), level.hero.companions.Herz_3.get()}) {
    shamrock->setVisible(false);
    shamrock->setPosition({shamrock->position().x, 1.4 * level.layout.ScreenHeight});
  }
  // From the second step on the bands are only shaken. The first step creates them, pauses the
  // music and starts the sound, all of which removeBands undoes.
  if (rewind.rewind1) {
    placeBand(level, *rewind.rewind1, randomBelow(10), 0.75);
    placeBand(level, *rewind.rewind2, randomBelow(10), 0.25);
    return;
  }
  audio().pauseBackgroundMusic();
  rewind.rewind1 = makeBand(level, 0.725);
  rewind.rewind2 = makeBand(level, 0.4375);
  rewind.rewindEffekt = playEffect("rewind.caf");
}

/// Edition 1 guesses the picture from the way he moved.
int poseAt(Level& level, int index) {
  constexpr int lastRunPicture = pose::firstRun + 3;
  const timeBackRecord& record = level.rewind.timeBackArray[index];
  if (level.edition.hasHeroFrames())
    return record.Zustand == pose::cannonBall ? pose::lastRun : record.Zustand;
  if (index == 0) return lastRunPicture;
  const double climb = record.playerPoint.y - level.rewind.timeBackArray[index - 1].playerPoint.y;
  // Slightly lopsided: a climb of 2 gives 2.2 and shows him falling, while a drop of 2 gives 1.8
  // and he still runs.
  if (std::abs(climb + 0.2) > 2) return pose::falling;

  float& stride = level.hero.image_walk;
  // Six steps a picture: a stride of 1 to 6 gives picture 0, 7 to 12 gives 1, and 24 gives 3
  // before it wraps. A stride of 0 would give -1, hence the clamp.
  const int picture = std::clamp(truncated(std::ceil(stride / 6)) - 1, 0, 3);
  stride = stride >= 24 ? 0 : stride + 1;
  return pose::firstRun + picture;
}

// playBack calls this after the new pose is shown and before he is moved, so the ghost stays where
// he was one step ago.
void leaveTrace(const World& world) {
  const CCSprite& hero = *world.hero.Player;
  CCSprite* trace = place(world.layer, CCSprite::spriteWithSpriteFrame(hero.displayFrame()), hero.position(),
                          hero.zOrder());
  trace->setAnchorPoint(hero.anchorPoint());
  trace->setScaleX(hero.scaleX());
  trace->setScaleY(hero.scaleY());
  trace->setOpacity(75);
  trace->runAction(sequence(fadeTo(0.2, 0), removeSelf()));
}

void rewindWorld(World& world, Point mapPosition) {
  const Point offset = mapPosition - world.terrain.scroll();
  scrollWorld(world, offset);
  // He lands by this number, so it must not drift from the map's y by the record's lost fraction.
  world.view.offSetPlayer = static_cast<float>(mapPosition.y);
  for (CCSprite& platform : world.objects.movingArray) {
    // `ySpeed` serves as the platform's height on the map here, not as a speed, so y is set
    // outright instead of being shifted step by step.
    if (platform.ySpeed != 0) platform.setPosition({platform.position().x, mapPosition.y + platform.ySpeed});
  }
  restoreStones(world);

  const uint32_t look = world.run.levelType;
  const bool dusk = world.edition.dusk();
  if (!dusk && isOneOf(look, look::castle, look::cave, look::sky, look::swamp)) return;
  // The backgrounds follow by a fraction, which gives depth: a sideways shift of 100 moves the far
  // one by 1.7 and the near one by 10, or by 5 in edition 1.
  shiftFarBackground(world, offset.x, 0.017);
  world.backdrop.shiftNear(
      {(world.edition.is(1) ? 0.05 : 0.1) * offset.x, dusk && look == look::water ? 0 : 0.27 * offset.y});
}

void rewindHero(World& world, const timeBackRecord& record) {
  Hero& hero = world.hero;
  hero.Player->setPosition(record.playerPoint);
  hero.Player->setScaleX(record.TibScale);
  hero.isSwimming = record.isSwimmingVar;
  const bool isSubmerged = hero.swims() && world.run.levelType != look::water;
  world.layer.reorderChild(hero.Player, isSubmerged ? behindWater : inFrontOfWater);
}

void resetPlatforms(const World& world) {
  for (CCSprite& object : world.objects.movingArray) {
    if (object.Type == platform::falling && object.help != 0) object.help = std::copysign(30.0f, object.help);
    if (object.Type == platform::floating) {
      object.Move = gamePlatform::floatingFrames;
      object.help = 0;
    }
    auto* onPath = dynamic_cast<gamePlatform*>(&object);
    if (world.edition.dusk() && onPath && object.Type == platform::path && object.ySpeed != 0) {
      onPath->setPlatformAufStart();
      // The start is stored relative to the map, so rewindWorld must have scrolled the map first.
      object.setPosition(world.terrain.scroll() + Point(object.xSpeed + world.ts(), object.ySpeed));
    }
  }
}

void clearEnemies(Level& level) {
  for (CCSprite& item : level.objects.itemArray) {
    if (!isCloseToHero(level, item) || isFixture(item) || item.Type == kind::spikePlant) continue;
    unmaskFish(item);
    if (level.edition.dusk())
      enemydead(level, item.position(), Burst::fromAbove, truncated(item.Type), item.help);
    // Parts further on in the array are no longer close once parked, so the loop skips them and
    // they do not burst again.
    parkWithItsParts(level, item);
  }
}

void resumePlay(Level& level) {
  Hero& hero = level.hero;
  const bool dusk = level.edition.dusk();
  // The count already points at the record just played, so outside duskvale the next recorded
  // frame replaces it, unless it is record 0.
  level.rewind.timeBackEnabled = false;
  // The checkpoint's record stays in the trail, for the next death.
  if (dusk) ++level.rewind.timeBackArrayCount;
  resetPlatforms(level);

  // Tops up his protection without cutting a longer one short.
  hero.powers.immortal = std::max(hero.powers.immortal, 50);
  hero.rope.Schwingen = false;
  hero.left = hero.right = 0;
  hero.startFalling();
  shiftBy(*hero.Player, {0, (dusk ? 0.5 : 1) * level.ts()});
  showPose(level, dusk ? pose::falling : pose::idle);
  hero.Zustand = pose::falling;
  hero.Player->setVisible(true);
  level.view.cameraLeftRightEnabled = 0;
  level.gui().startBGSound();
  clearEnemies(level);
}

void playBack(Level& level) {
  Rewind& rewind = level.rewind;
  if (level.edition.dusk()) flickerLikeTape(level);
  rewind.timeBackAnzahl = level.edition.dusk() ? fewestSteps : rewind.timeBackAnzahl + 1;
  --rewind.timeBackMinimumFrames;
  const int index = rewind.timeBackArrayCount = std::max(rewind.timeBackArrayCount - 1, 0);
  const timeBackRecord& record = rewind.timeBackArray[index];

  level.hero.playersHat->setOpacity(0);
  showPose(level, poseAt(level, index));
  leaveTrace(level);
  rewindWorld(level, record.levelPoint);
  rewindHero(level, record);

  const bool isSafe = record.timeBackAvailable || level.run.levelType == look::water;
  // With 500 records the first step plays index 499. The minimum of 8 is used up on the eighth
  // step, index 492, the earliest stop in duskvale, where the step count is filled at once.
  // Elsewhere 31 steps are needed, so the earliest is 469.
  const bool isFarEnough = rewind.timeBackMinimumFrames <= 0 && rewind.timeBackAnzahl >= fewestSteps;
  if (index == 0 || (isSafe && isFarEnough)) resumePlay(level);
}

}  // namespace

void markTrailStart(Level& level) {
  level.rewind.timeBackArray[0] = {.levelPoint = level.terrain.scroll(),
                                   .playerPoint = level.hero.position(),
                                   .timeBackAvailable = true,
                                   .TibScale = level.hero.Player->scaleX()};
}

void buytimeBack(Level& level) {
  logProgress("Buy time Back");
  revive(level.hero);
  level.hero.isFalling = false;
  level.hero.probes.pos1.y = 5;
  level.rewind.timeBackEnabled = true;
  level.rewind.timeBackMinimumFrames = 8;
}

void calculateTimeBackArray(Level& level) {
  if (!level.rewind.timeBackEnabled) return record(level);
  playBack(level);
  // Lets duskvale play two records in one call: from a counter of 1 the first step makes it 2 and
  // calls again, and the second makes it 3 and stops. If the first one ends the rewind, the inner
  // call records a frame instead.
  if (level.edition.dusk() && ++pacing.rewindSteps % 2 == 0) calculateTimeBackArray(level);
}

}  // namespace tib
