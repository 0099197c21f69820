/*
 * Builds a pine cone in front of the hero, hands it to `shootArray` and dresses it up by edition.
 * The cone is a child of the level layer, while the ejected cartridge hangs on the map, so the two
 * use different coordinates. Direction comes from the sign of the hero's horizontal scale.
 */
#include "game/level/hero/Shoot.h"

#include <fmt/core.h>

#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayer.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "engine/world/tilemap/CCTMXTiledMap.h"
#include "game/common/Nodes.h"
#include "game/common/Sounds.h"
#include "game/level/effects/Puffs.h"
#include "game/level/state/World.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

// Expects the hero's `scaleX` to be exactly 1 or -1, since speed and rotation compare against
// those values. In water the cone flies at 65%: 4.55 instead of 7, times the tile factor.
CCSprite* makeCone(World& world) {
  Hero& hero = world.hero;
  const float facing = hero.Player->scaleX();
  CCSprite* cone = CCSprite::spriteWithTexture(world.batches.TannenzapfenSheet->texture(),
                                               Rect(0, 0, world.ts(), world.ts()));
  cone->Type = 1;
  cone->help = 1;
  cone->Move = (facing == 1 ? 7 : -7) * world.tf() * (hero.swims() ? 0.65f : 1);
  cone->setScale(0.75f);
  cone->setRotation(facing == -1 ? -90 : 90);
  if (hero.swims()) cone->setOpacity(200);
  // The counter moves on with each cone, so successive cones carry different tags.
  cone->setTag(hero.BulletTag++);
  return cone;
}

void addStreak(const World& world, CCSprite& cone) {
  // The streak is a child placed below the cone's own lower edge. The cone's quarter turn makes
  // that the trailing side in both directions.
  CCSprite* streak = place(cone, fileSprite("bulletStreif.png"), {world.ts() / 2, -10 * world.tf()}, -1);
  streak->setOpacity(0);
  streak->setRotation(-90);
  streak->setScaleY(world.edition.dusk() ? 0.75f : 0.55f);
  streak->runAction(fadeTo(0.4, 150));
}

void ejectCartridge(World& world, Point muzzle) {
  const float facing = world.hero.Player->scaleX() > 0 ? 1 : -1;
  CCSprite* cartridge = fileSprite("bulletcase.png");
  cartridge->setScale(0.85f);
  cartridge->Type = 1;
  // The case flies backwards, against the throw, at 0.8 to about 1.13 tile factors, and upwards at
  // 2.5 to 3.3.
  cartridge->xSpeed = -facing * (0.8f + static_cast<float>(randomBelow(5)) / 12) * world.tf();
  cartridge->ySpeed = (2.5f + static_cast<float>(randomBelow(5)) / 5) * world.tf();
  // Taking off the scroll turns the layer position into a map position, as the case becomes a
  // child of `Level_1`.
  const Point onMap = muzzle - world.terrain.scroll() + world.layout.scaled(12 * facing, 12);
  addDebris(world, place(*world.terrain.Level_1, cartridge, onMap, 5), 5);
}

}  // namespace

void throwPineCone(World& world) {
  const Outfit& outfit = world.hero.outfit;
  const bool dusk = world.edition.dusk();
  playEffect(dusk ? fmt::format("Shoot{}.caf", 1 + randomBelow(3)) : "Shoot.caf");
  CCSprite* cone =
      place(world.layer, makeCone(world), world.hero.position() + world.layout.scaled(0, dusk ? 14 : 24), 2);
  world.objects.shootArray.addObject(cone);
  if (!world.edition.is(1)) addStreak(world, *cone);
  if (!dusk) return;

  // The rotation is 90 or -90, so the quotient is 1 or -1 and puts the puff ahead of the cone.
  addEffectItem(world, puffSprite(world),
                cone->position() + world.layout.scaled(20 * cone->rotation() / 90, 0));
  if (outfit.characterType == Costume::super) cone->slopy = randomBelow(100) >= 50;
  if (outfit.bulletcaseEnabled) ejectCartridge(world, cone->position());
}

}  // namespace tib
