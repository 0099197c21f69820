/*
 * Plays short effects frame by frame and clears them away. `playAt` makes sprites that belong to
 * the map alone and remove themselves, while effects in `itemArray` go through `playSoon` and
 * `AnimationCoin`, which also take them out of that list. `Loeschen2` does the same for sprites
 * whose tag names their list.
 */
#include "game/level/effects/Puffs.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayer.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/level/Tuning.h"
#include "game/level/effects/Cycle.h"
#include "game/level/state/World.h"

namespace tib {
namespace {

constexpr Cycle smoke{"SmokePoof", 8};
constexpr Cycle splash{"AcidSplash_", 6};
constexpr Cycle explosion{"Zombie_Explosion_", 8, 2};
constexpr Cycle sparkle{"Sparkle_", 6};

// The choice rests on the effect's `Type`, `slopy` and `ySpeed`, so these must be set before
// `AnimationCoin` runs.
Cycle cycleOf(const World& world, const CCSprite& effect) {
  if (effect.Type == kind::acidSplash) return splash.laterIf(effect.slopy);
  if (world.edition.dusk() && effect.ySpeed == 2) return explosion;
  return smoke.laterIf(world.edition.is(1));
}

CCSprite* playAt(World& world, const Cycle& cycle, Point onMap) {
  CCSprite* effect = place(*world.terrain.Level_1, frameSprite(cycle.frameName(0)), onMap, 6);
  effect->runAction(sequence(cycle.playOnce(tuning::puffFrameSeconds), removeSelf()));
  return effect;
}

}  // namespace

void AnimationCoin(World& world, CCSprite& effect) {
  // The effect has to leave both the list and its parent; otherwise `itemArray` would keep an
  // object that is no longer on the screen.
  const auto finish = [&world, &effect] {
    world.objects.itemArray.removeObject(&effect);
    effect.removeFromParent();
  };
  effect.runAction(sequence(cycleOf(world, effect).playOnce(tuning::puffFrameSeconds), call(finish)));
}

void Loeschen2(World& world, CCSprite& sprite) {
  // The list and the parent may hold the last references, so this one keeps the sprite alive until
  // the function ends.
  const Ref<CCSprite> held = &sprite;
  if (sprite.tag() == debrisTag) world.objects.stoneEffektArray.removeObject(&sprite);
  if (sprite.tag() == transientItemTag) world.objects.itemArray.removeObject(&sprite);
  sprite.removeFromParent();
}

CCSprite* puffSprite(const World& world) {
  CCSprite* puff = frameSprite(smoke.laterIf(world.edition.is(1)).frameName(0));
  puff->Type = kind::puff;
  return puff;
}

void playSoon(World& world, CCSprite& effect) {
  effect.help = 4;
  // The pictures are chosen when the delay ends, not now, so the caller may still change the
  // effect after this call.
  effect.runAction(sequence(delay(0.02), call([&world, &effect] { AnimationCoin(world, effect); })));
}

void addEffectItem(World& world, CCSprite* effect, Point position) {
  effect->goldtopf = 1;
  world.objects.itemArray.addObject(place(world.layer, effect, position, 5));
  playSoon(world, *effect);
}

void addDebris(World& world, CCSprite* piece, double seconds) {
  piece->setTag(debrisTag);
  // The piece is gone after `seconds` + 0.4. It gets no speed here, so it starts with whatever the
  // caller gave it.
  piece->runAction(
      sequence(delay(seconds), fadeOut(0.4), call([&world, piece] { Loeschen2(world, *piece); })));
  world.objects.stoneEffektArray.addObject(piece);
}

CCSprite* addPuff(World& world, Point onMap, float scale) {
  CCSprite* puff = playAt(world, smoke.laterIf(world.edition.is(1)), onMap);
  puff->setScale(scale);
  return puff;
}

void addSparkle(World& world, Point onMap) { playAt(world, sparkle, onMap); }

}  // namespace tib
