/*
 * Applies the four boosts: refilled hearts, refilled pine cones, a spell of immortality and a
 * checkpoint flag. Each activate function first tests whether the boost may be used and returns
 * false without spending anything, so a caller can rely on the answer. The first three then
 * celebrate with a shower of pieces and a badge on the hero. The flag depends on the ground under
 * him, and one that is owed is retried through plantPendingFlag until it can stand.
 */
#include "game/level/rules/Boosts.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/gui/gameGUI.h"
#include "game/level/hero/Probes.h"
#include "game/level/state/Level.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

Point headOnMap(const World& world) {
  return world.heroOnMap() + Point(0, world.hero.Player->contentSize().height / 2);
}

/// Pieces leap from the hero's head one after the other, wherever he has got to.
void shower(World& world, int count, float smallestScale, auto&& makePiece) {
  for (int i = 0; i < count; ++i) {
    CCSprite* piece = place(*world.terrain.Level_1, makePiece(), headOnMap(world), 2);
    // Adds 0 to 0.198 to the smallest scale: with 0.65 and a draw of 50 the piece gets 0.75.
    piece->setScale(smallestScale + static_cast<float>(randomBelow(100)) / 500);
    piece->setOpacity(0);
    const double wait = randomBelow(100) / 250.0;
    // Up to 75 units to either side and 450 down, so the pieces fan out and fall.
    const Point way = world.layout.scaled(randomBelow(150) - 75, -450);
    piece->runAction(sequence(delay(wait), fadeIn(0.2)));
    // Runs beside the fade with the same wait. The position is set again after it because the hero
    // has moved since the piece was made. The world is captured by reference and has to outlive
    // the action.
    piece->runAction(sequence(delay(wait), call([&world, piece] { piece->setPosition(headOnMap(world)); }),
                              jumpBy(2.5, way, 220 * world.layout.iPadFactor), removeSelf()));
  }
}

void flashBadge(const World& world, CCSprite* badge, float peakScale) {
  CCSprite& hero = *world.hero.Player;
  // As a child of the hero the badge follows him; it starts at scale 0 and grows from his centre.
  place(hero, badge, hero.contentSize().centre())->setScale(0);
  badge->runAction(sequence(scaleTo(0.65, peakScale), scaleTo(0.65, 0), removeSelf()));
}

Rect oneTile(const World& world) { return {0, 0, world.ts(), world.ts()}; }

CCSprite* makeHeart(const World& world) {
  CCSprite* heart = fileSprite("Pilz.png");
  if (world.edition.is(2)) heart->setTextureRect(oneTile(world));
  return heart;
}

// A flag is refused while the delay from the last one is above 0, during a boss fight, on dusk's
// boss levels and during a bubble flight.
bool isFlagForbidden(const Level& level) {
  const bool isBossLevel = level.edition.dusk() && level.edition.isBossLevel(level.gui().iLevel());
  return level.checkpoints.flagDelay > 0 || level.outcome.bossFight || isBossLevel ||
         level.hero.bubbleForwardBoostStart || level.hero.bubbleForwardBoost;
}

void sayNoFlagHere(const Level& level) {
  const LevelLayout& layout = level.layout;
  if (level.edition.dusk()) playEffect("heroEnableDisable.caf");
  logProgress("pushBoostC not available");
  CCSprite* notice = place(level.layer, fileSprite("noFlagText.png"),
                           Point(layout.ScreenWidth, 0) + layout.scaled(-140, 20), 100);
  notice->setOpacity(0);
  notice->runAction(moveBy(1, layout.scaled(0, 25)));
  notice->runAction(sequence(fadeIn(0.25), delay(0.5), fadeOut(0.25), removeSelf()));
}

void raisePole(const Level& level) {
  CCSprite* pole = level.checkpoints.mapFlagPole;
  if (!pole) return;
  pole->setPosition(poleFoot(level));
  pole->setVisible(true);
  pole->setOpacity(0);
  pole->runAction(fadeIn(1));
}

void plantFlag(Level& level) {
  const bool dusk = level.edition.dusk();
  // Blocks another flag through isFlagForbidden for as long as it stays above 0.
  level.checkpoints.flagDelay = 100;
  level.checkpoints.flagUsed = true;
  logProgress("activateBoostD");
  playEffect(dusk ? "use_boost_d.caf" : "use_boost.caf");
  // The hero's position is relative to the screen, so the map's scroll has to be stored with it;
  // neither gives the place on the map alone.
  key::checkpointPlayerX.set(level.hero.position().x);
  key::checkpointPlayerY.set(level.hero.position().y);
  key::checkpointMapX.set(level.terrain.scroll().x);
  key::checkpointMapY.set(level.terrain.scroll().y);
  raisePole(level);
  level.gui().mapFlagPole()->setVisible(true);
  if (!dusk) playEffect("checkpoint1.caf", 0.8f, 0.5f, 0.3f);
}

}  // namespace

Point poleFoot(const Level& level) {
  const Edition edition = level.edition;
  const bool isShort = level.hero.outfit.isKidTib || edition.dusk();
  // The 8 comes off only outside edition 1, as the subtraction belongs to the last branch. Edition
  // 2 gives 13, or 5 for a short hero; edition 1 gives 5 for both.
  const int soles = edition.is(1) ? 5 : (edition.is(2) ? 13 : 19) - (isShort ? 8 : 0);
  return level.heroOnMap() - Point(0, level.hero.Player->contentSize().height / 2) +
         level.layout.scaled(0, soles);
}

bool activateBoostA(Level& level) {
  logProgress("activateBoostA");
  // With three hearts or more there is nothing to refill, so the boost is not used up.
  if (level.hero.bubbleForwardBoostStart || level.gui().iHerz() > 2) return false;
  playEffect(level.edition.dusk() ? "use_boost_a.caf" : "use_boost.caf");
  level.gui().addAllHerz();
  shower(level, 12, 0.65f, [&] { return makeHeart(level); });
  flashBadge(level, makeHeart(level), 1.15f);
  return true;
}

bool activateBoostB(Level& level) {
  if (level.hero.bubbleForwardBoostStart) return false;
  logProgress("activateBoostB");
  const int cones = level.gui().iZapfen();
  if (level.edition.dusk() ? cones >= 36 : cones == 50) return false;
  level.gui().addAllZapfen();
  playEffect(level.edition.dusk() ? "use_boost_b.caf" : "use_boost.caf");
  shower(level, 12, 0.65f, [&] {
    return CCSprite::spriteWithTexture(level.batches.TannenzapfenSheet->texture(), oneTile(level));
  });
  flashBadge(level, fileSprite("Boost2.png"), 0.65f);
  key::pineConeBoostUsed.set(true);
  return true;
}

bool activateBoostC(Level& level) {
  int& immortal = level.hero.powers.immortal;
  // A remainder of 60 or less may be renewed. That includes the 59 that Getroffen grants after a
  // hit, so being hurt does not lock the boost out.
  if (level.hero.bubbleForwardBoostStart || immortal > 60) return false;
  logProgress("activateBoostC");
  immortal = level.gui().tutorialLevel() != 0 ? 1200 : 840;
  playEffect(level.edition.dusk() ? "use_boost_c.caf" : "CollectItem.caf");
  shower(level, 10, 0.3f, [] { return fileSprite("Boost3.png"); });
  flashBadge(level, fileSprite("Boost3.png"), 0.65f);
  return true;
}

bool activateBoostD(Level& level) {
  const Hero& hero = level.hero;
  if (isFlagForbidden(level)) return false;
  hero.Player->setVisible(true);

  const auto canBreak = [](Gid gid) {
    return isOneOf(gid, gid::stone, gid::itemBlock, gid::damagedStone, gid::randomBlock);
  };
  const auto [right, left] = tilesUnderStance(level);
  // No ground at all, or a breakable tile under either foot, could leave the pole standing on
  // nothing.
  if ((right == 0 && left == 0) || canBreak(right) || canBreak(left)) {
    // An owed flag is tried again and again, so its refusals stay silent; otherwise each attempt
    // would put up another notice.
    if (!level.checkpoints.makeBoostDasap) sayNoFlagHere(level);
    return false;
  }
  // Both feet need solid map tiles. A moving platform does not count, since the checkpoint is a
  // fixed place.
  if (hero.isAirborne() || right == 0 || left == 0 || hero.OnPlatForm) return false;
  plantFlag(level);
  return true;
}

void plantPendingFlag(Level& level) {
  // The debt is cleared only after a flag was planted, so a failed attempt leaves it for the next
  // call. The rope from activateBoostE goes at the same moment.
  if (!level.checkpoints.makeBoostDasap || !activateBoostD(level)) return;
  level.checkpoints.makeBoostDasap = false;
  level.hero.Player->removeChildByTag(childTag::helicopterRope);
}

}  // namespace tib
