/*
 * Carries out the marks that set up a level: its start, finish and checkpoint, camera limits,
 * signs, cannons, rope points and the wasp swarm. Each step tests the current cell and does
 * nothing unless it holds the step's own mark, so the walk over the map can call them all for each
 * cell. Some steps add nodes, others write positions into the level's run, view, hero or
 * checkpoints for later use. Where a level takes only one of a thing, a flag in the level records
 * that it has been placed.
 */
#include <cmath>
#include <numbers>

#include "engine/core/actions/Storyboard.h"
#include "engine/render/sprites/CCAnimation.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/gui/gameGUI.h"
#include "game/level/build/Steps.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

void placeDuskvaleFinish(const Site& site, CCSprite& rainbow) {
  const bool isLast = site.level.run.isLastPart();
  const bool isTablet = site.level.layout.isTablet;
  rainbow.setPosition(site.at(isLast ? (isTablet ? 1 : 1.5) : (isTablet ? -1.5 : -0.5), -1));
  rainbow.setAnchorPoint({isLast ? 1 : 0.5, 0});
  rainbow.setScale(1);
  // The anchor is at the rainbow's foot, so the pulse to 1.04 of its height grows upwards and
  // leaves the foot in place.
  rainbow.runAction(forever(sequence(scaleTo(1, 1, 1.04f), scaleTo(1, 1, 1))));
}

CCAction* cannonIdling() {
  std::vector<CCSpriteFrame*> frames;
  // Frame 3 is listed three times to hold it. One round is six frames of 0.13 s, or 0.78 s.
  for (const int number : {2, 3, 3, 3, 2, 1}) {
    const std::string name = fmt::format("Cannon0{}A.png", number);
    frames.push_back(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name));
  }
  return forever(animate(CCAnimation::animationWithSpriteFrames(frames, 0.13f)));
}

void placeCannon(const Site& site, int dx, int dy) {
  CCSprite* cannon = site.make(site.edition.picture("Cannon01", "A"), kind::cannon, site.at(-0.5, -0.5));
  // Turns the step towards the aim into clockwise degrees, with dy counting downwards: an aim to
  // the right gives 0, below 90, to the left 180, above 270, and to the lower right 45.
  cannon->setRotation(static_cast<float>(std::round(180 - std::atan2(dy, -dx) * 180 / std::numbers::pi)));
  if (site.dusk()) {
    cannon->runAction(cannonIdling());
    cannon->setScale(0.8f);
  }
  site.addItem(cannon, 4);
}

void addZone(Site& site) {
  // Tested before the write, because `zones` is the index of the next free setting. Zones past the
  // limit are logged and dropped; the walk goes by columns, so these are the rightmost.
  if (site.zones == LevelView::mostZones) {
    return logError("The camera zone in column {} is ignored: a level holds at most {}", site.cell.x,
                    LevelView::mostZones);
  }
  const bool follows = site.info == mark::followingZone;
  const double floor = follows && site.dusk() ? (site.level.layout.isTablet ? -2 : -1.25) : -1;
  site.level.view.newCameraSetting[site.zones++] = {
      .Position = site.at(0.5, floor), .YSide = follows, .init = true};
}

void placeHelicopterSign(const Site& site) {
  const LevelLayout& layout = site.level.layout;
  // Each further sign overwrites this target, so the last one visited decides it.
  site.level.hero.goToCanonBoost = site.at(-5, 0);
  logProgress("create Checkpoint?");
  CCSprite* sign =
      place(*site.terrain.Level_1, fileSprite("SignHeli.png"), site.centre() + layout.scaled(0, 38.5), -1);
  shiftBy(*addRays(*sign, 1, {.scale = 0.65f, .opacity = 180, .z = -2}), layout.scaled(0, 6));
}

}  // namespace

void markRocketLevel(const Site& site) {
  if (site.info != mark::rocketLevel || !site.dusk()) return;
  site.level.objects.specialRocketLevel = 1;
  logProgress("Rocketlevel?");
}

void placeHelpSign(const Site& site) {
  if (site.info != mark::helpSign || site.level.gui().tutorialLevel() != 1) return;
  place(*site.terrain.Level_1, fileSprite("ZombieHelpTut.png"), site.at(0.5, 0.38) + Point(0, 23 * site.tf()),
        1);
}

void placeFinish(const Site& site) {
  if (site.item != gid::finish) return;
  Level& level = site.level;
  CCSprite& rainbow = *level.objects.EndRainbow;
  if (site.dusk()) {
    placeDuskvaleFinish(site, rainbow);
  } else {
    const bool followsGround = site.edition.is(1) && level.run.dailyChallengeAvailable;
    // Only the x follows the finish cell as a rule; the rainbow keeps the height it already had,
    // except in the daily challenge of edition 1.
    rainbow.setPosition({site.at(0, 0).x, followsGround ? site.at(0, 4).y : rainbow.position().y});
  }
  // Must come after the rainbow has been moved, since it reads the new position.
  level.run.FinishPosition = static_cast<float>(rainbow.position().x + (site.dusk() ? 0 : 100 * site.tf()));
  // Falls as the finish moves right: in column 100 it is -85.9 tiles, or -84.9 in edition 1.
  level.view.rightboarder =
      static_cast<float>((14.1 - site.cell.x + (site.edition.is(1) ? 1 : 0)) * site.ts());
  // The tile is made transparent, not cleared, so its gid stays in the layer.
  if (CCSprite* marker = site.terrain.itemLayer.tileAt(site.cell)) marker->setOpacity(0);
}

void placeSignPost(const Site& site) {
  if (std::ranges::count(gid::hintSigns, site.item) == 0) return;
  const Point position = site.at(0.5, site.edition.is(2) ? 0.33 : 0.38);
  site.addProp(site.make(site.edition.picture("Tutorial_SignPost"), prop::signPost, position), 1);
  setVisible({site.terrain.itemLayer.tileAt(site.cell)}, false);
}

// Places one cannon for each aim mark among the eight neighbours. Two aims give two cannons on the
// same spot, turned differently; without an aim there is none.
void placeCannons(const Site& site) {
  if (site.info != mark::cannon) return;
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (site.infoAt(dx, dy) == mark::cannonAim) placeCannon(site, dx, dy);
    }
  }
}

void markCamera(Site& site) {
  if (isOneOf(site.info, mark::fixedZone, mark::followingZone)) addZone(site);
  // A level keeps one shadow point and one camera top, so a later mark replaces an earlier one.
  if (site.info == mark::shadowPoint) site.level.run.ShadowPunkt = site.at(0, -0.5);
  if (site.info == mark::cameraTop) {
    const double top = site.dusk() ? (site.level.layout.isTablet ? -0.6 : -0.1) : -1;
    site.level.view.kameraOben = static_cast<float>(site.at(0, top).y);
  }
}

void placeSwarm(const Site& site) {
  Level& level = site.level;
  // SpeedLevel also guards against a second swarm: further marks of this kind find it set.
  if (site.info != mark::speedLevel || level.run.SpeedLevel) return;
  level.hero.right = 1;
  level.run.SpeedLevel = true;
  level.gui().speedLevel();

  for (int row = 0; row < 20; ++row) {
    for (int column = 0; column < 2; ++column) {
      // The 40 wasps are placed in layout units, not relative to the marked cell. Rows run from
      // 400 down to -94, and the second column lies 40 to the right of the first.
      const Point position = level.layout.scaled(-10 - randomBelow(80) + 40 * column, 400 - 26 * row);
      CCSprite* wasp = site.make("Wasp_0001.png", kind::wasp, position);
      wasp->setAnchorPoint({0.5, 0.1});
      wasp->Move = -3.7f * site.tf();
      wasp->setScale((1 + static_cast<float>(randomBelow(10)) / 30) *
                     (site.edition.is(1) || site.dusk() ? 1.15f : 1));
      // Mirrors the wasp. This has to follow setScale, which sets both axes and would undo the
      // flip.
      wasp->setScaleX(-wasp->scaleX());
      site.addBatchedItem(wasp, 2);
    }
  }
}

void placeRopePoint(const Site& site) {
  if (site.item != gid::ropePoint || !site.edition.hasRopes()) return;
  CCSprite* ring = frameSprite(site.edition.picture("ropeCircle"));
  ring->setScale(1.3f);
  // The ring starts invisible; the array is what makes it known as a rope point.
  ring->setOpacity(0);
  ring->setTag(1);
  CCNode& map = *site.terrain.Level_1;
  place(site.edition.isPlainThird() ? *site.level.batches.assetsBatch : map, ring, site.centre(), 10);
  site.level.objects.ropePointArray.addObject(ring);
}

void placeHero(const Site& site) {
  if (site.info != mark::start) return;
  Level& level = site.level;
  const Point feet = site.at(-1, -0.95);
  level.hero.Player->setPosition(feet);

  const auto placeRainbow = [&](Point tiles) {
    // The height counts from the hero's feet, but the x counts from the left edge of the map,
    // wherever the hero starts.
    level.objects.Rainbow->setPosition(tiles * site.ts() + Point(0, feet.y));
  };
  if (site.edition.is(1) && level.run.dailyChallengeAvailable) placeRainbow({3.5, 4.75});
  if (site.dusk()) placeRainbow(level.run.selectedPart == 1 ? Point(3.9, 1.75) : Point(2.1, 2.95));
}

void placeCheckpoint(const Site& site) {
  if (site.info != mark::checkpoint) return;
  if (site.dusk()) return placeHelicopterSign(site);

  Checkpoints& checkpoints = site.level.checkpoints;
  // The flag itself shows that a checkpoint exists, so the first mark wins: the leftmost, and in
  // one column the lowest.
  if (checkpoints.CheckFlag || !site.level.run.isPlainVariant()) return;
  checkpoints.Checkpoint = site.centre();
  checkpoints.CheckFlag =
      place(*site.terrain.Level_1, frameSprite("Flag01.png"), site.centre() + Point(22 * site.tf(), 0), -1);
  checkpoints.CheckFlag->Type = 3;
}

}  // namespace tib
