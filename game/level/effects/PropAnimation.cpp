/*
 * Picks the current picture of props and scenery from a running tick count. `animateProp` serves
 * one prop and hands it to a helper by its `Type`, while `animateScenery` walks the portals, the
 * checkpoint flag and the wall decor. Most pictures follow from the step alone, so nothing has to
 * be stored or reset. Opening doors and blinking eyes are different: they count in a field of
 * their own sprite and advance with each call.
 */
#include <fmt/core.h>

#include <cmath>

#include "game/common/Nodes.h"
#include "game/level/effects/AnimationSteps.h"
#include "game/level/effects/Cycle.h"
#include "game/level/state/Level.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

/// Edition 1's water and candles are cells of a strip, side by side.
void showCell(CCSprite& sprite, int cell) {
  // The cell's size is that of the rectangle now shown, so the sprite must already show exactly
  // one cell. At a width of 32, cell 3 starts at x = 96.
  const Size size = sprite.textureRect().size;
  sprite.setTextureRect({{cell * size.width, 0}, size});
}

/// Plays six frames, and then rests on the first.
int glint(int step) { return step % 28 < 6 ? step % 28 : 0; }

// The special coins are tested first, and each returns before the common spin at the end.
void animateCoin(const World& world, CCSprite& coin, int step) {
  const bool dusk = world.edition.dusk();
  // Twelve steps of 30 degrees make one full turn.
  if (coin.kreisSaw) return coin.setRotation(static_cast<float>(step % 12 * 30));
  if (coin.Type == prop::coin && coin.taubenVar == prop::timeAsCoin) {
    return showFrame(coin, powerUpFrame(world.edition, powerUp::extraTime, step));
  }
  if (coin.goldtopf == prop::miniGamePrize) {
    if (!dusk) Cycle{"MiniGame_Bird_fly_", 6}.show(coin, step);
    return;
  }
  // The 5 belongs to the prefix: step 0 gives "pickup_coin_501.png" with `slopy`, and
  // "pickup_coin_01.png" without.
  Cycle{coin.slopy ? "pickup_coin_5" : "pickup_coin_", 12, 2}.laterIf(dusk).show(coin, step);
}

void animateDoor(const World& world, CCSprite& door, int step) {
  // `taubenVar` counts the colours from 1, and 0 means no colour, hence the `- 1`.
  const char* suffix = door.taubenVar != 0    ? colourWords[door.taubenVar - 1]
                       : world.edition.dusk() ? "a"
                                              : "";
  const Cycle opening{"MiniGame_Door_Open", 4, 2, suffix};
  if (door.itemVar == 0) return Cycle{"MiniGame_Door_Shine", 6, 2, suffix}.show(door, glint(step));
  // The door opens once. `animationVar` runs from 0 to 3 and stops at 4, which leaves the last
  // picture standing; without the limit the cycle would wrap and the door would shut again.
  if (door.itemVar == block::doorOpening && door.animationVar < opening.frames)
    opening.show(door, door.animationVar++);
}

void animateItemBlock(const World& world, CCSprite& block, int step) {
  if (block.help == block::door) return animateDoor(world, block, step);
  if (block.help == block::random)
    return Cycle{"Item_block_Random_", 6, 2}.laterIf(world.edition.dusk()).show(block, glint(step));
  // Normal blocks glint only while `itemVar` is 0; otherwise they keep the picture they have. The
  // random block above does not ask for it.
  if (block.itemVar == 0) Cycle{"Item_block_normal_", 6, 2}.show(block, glint(step));
}

void animateCandle(const World& world, CCSprite& candle, int step) {
  if (world.edition.is(2)) return Cycle{"Candle_", 6, 1}.show(candle, step);
  // A candelabra has loose flames; a candle of the terrain, one step nearer, is a whole picture.
  if (candle.zOrder() == 0) return Cycle{"FD3_Lvl07_CandleFlame_Frames", 6, 2}.show(candle, step);
  showCell(candle, step % 6);
}

void animateLiquid(const World& world, CCSprite& surface) {
  if (surface.batchNode()) return showCell(surface, world.ticks % 8);
  Cycle{"lava_surface_", 8, 2}
      .laterIf(world.edition.is(1) || world.edition.dusk())
      .show(surface, world.ticks);
}

// `help` counts down to the next blink.
void blinkEyes(CCSprite& eyes) {
  // The eyes are shut at 1 and at 0, because the scale is set before the refill. After a refill of
  // 12 they stay open for ten calls, from 11 down to 2, and shut for two.
  --eyes.help;
  eyes.setScaleY(eyes.help < 2 ? 0.15f : 1);
  if (eyes.help <= 0) eyes.help = static_cast<float>(12 + randomBelow(40));
}

void animateWallDecor(const World& world, CCSprite& decor, int step) {
  if (world.run.levelType == look::castle) {
    decor.setScaleY(1 + 0.06f * static_cast<float>(step % 3));
  } else if (world.run.levelType == look::iceCave) {
    // Only the upper half of the wave shows. One wave takes about 42 steps, so the decor glows for
    // some 21 of them and is invisible for the rest.
    decor.setOpacity(lowByte(255 * std::max(0.0, std::sin(step * 0.15))));
  } else {
    blinkEyes(decor);
  }
}

}  // namespace

// `variant` counts from 1, so 0 must not be passed.
std::string powerUpFrame(Edition edition, int variant, int step) {
  const bool isLater =
      variant != powerUp::key && (edition.dusk() || (edition.is(1) && variant == powerUp::shamrock));
  const std::string prefix = fmt::format("pickup_{}_", powerUp::names[variant - 1]);
  // `Cycle` only views `prefix`. The name is built into its own string before `prefix` goes out of
  // scope.
  return Cycle{prefix, 6, 2}.laterIf(isLater).frameName(step);
}

void animateProp(World& world, CCSprite& prop) {
  // A transparent prop is skipped altogether, so an opening door does not advance either.
  if (prop.opacity() == 0) return;
  // Neighbours are one step apart, so that a row of coins ripples.
  const int step = world.ticks + truncated(std::abs(prop.position().x) / world.ts()) % 1000;
  switch (truncated(prop.Type)) {
    case prop::coin:
    // With `aufPfad` set, the coin's x has no influence on its picture.
    case prop::circlingCoin: return animateCoin(world, prop, prop.aufPfad ? world.ticks : step);
    case prop::itemBlock: return animateItemBlock(world, prop, step);
    case prop::pot:
      return Cycle{"pickup_potogold_", 6, 2}
          .laterIf(world.edition.is(1) || world.edition.dusk())
          .show(prop, step);
    case prop::powerUp: return showFrame(prop, powerUpFrame(world.edition, prop.itemVar, step));
    case prop::gem: return Cycle{"pickup_gem_", 6, 2}.show(prop, step);
    case prop::candle: return animateCandle(world, prop, step);
    case prop::liquid: return animateLiquid(world, prop);
  }
}

void animateScenery(Level& level) {
  for (CCSprite& portal : level.objects.portalArray) {
    if (portal.visible())
      Cycle{portal.goldtopf == 1 ? "Portal_Red_" : "Portal_Blue_", 8}.show(portal, level.ticks);
  }
  if (CCSprite* flag = level.checkpoints.CheckFlag) {
    Cycle{level.edition.dusk() ? "Checkpoint_Flag_" : "Flag", 6, 2}.show(*flag, level.ticks);
  }
  for (CCSprite& decor : level.backdrop.cloudArray) {
    // The second layer runs 20 steps ahead. In the ice cave that is 20 * 0.15 = 3, nearly half a
    // wave, so one layer lights up as the other goes dark.
    const bool onFirst = decor.parent() == level.backdrop.BG_2a;
    if (onFirst || decor.parent() == level.backdrop.BG_2b)
      animateWallDecor(level, decor, level.ticks + (onFirst ? 0 : 20));
  }
}

}  // namespace tib
