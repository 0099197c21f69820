/*
 * Assembles the scenery behind a level from its look, its edition and the performance setting.
 * buildBackdrop adds a far picture and two near halves, and then clouds, wall decor or, in
 * duskvale, specks. The halves must exist before the decor, since hangPair makes its sprites their
 * children. Clouds, decor and specks all end up in `cloudArray`, along with any timer or speed set
 * on them here.
 */
#include "game/level/setup/Backdrop.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayer.h"
#include "engine/render/sprites/CCSpriteBatchNode.h"
#include "game/common/Nodes.h"
#include "game/common/Performance.h"
#include "game/level/state/World.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

/// The scale at which the pictures fill the window.
Point backdropScale(const World& world) {
  const LevelLayout& layout = world.layout;
  // Other editions than 2 take the picture as 499 by 320 times `tf()`: with a `tf()` of 2, a
  // window 998 wide gives a scale of 1.
  if (!world.edition.is(2))
    return {layout.ScreenWidth / (499 * world.tf()), layout.ScreenHeight / (320 * world.tf())};
  return layout.isTablet ? Point(1, 1.2) : Point(layout.ScreenWidth / 480, layout.ScreenHeight / 320);
}

/// `halfWidths` from the window's left edge to the picture's middle.
CCSprite* makeBackground(World& world, std::string_view frame, int halfWidths, double lift) {
  const Point scale = backdropScale(world);
  CCSprite* picture = frameSprite(frame);
  picture->setScaleX(static_cast<float>(scale.x));
  picture->setScaleY(static_cast<float>(scale.y));
  // Odd numbers set pictures side by side. One that is 480 wide at scale 1 has its middle at 240
  // for 1 and at 720 for 3, so the second starts where the first ends.
  picture->setPosition(
      {halfWidths * picture->contentSize().width * 0.5 * scale.x, world.layout.ScreenHeight * 0.5 + lift});
  return picture;
}

void addFarBackground(World& world) {
  CCSprite* far = makeBackground(world, "Background_2.png", 1, 0);
  far->setBlendFunc(blendOff);
  // Replaces both scales, so it has to come before the daily challenge multiplies its extra tenth
  // in.
  if (world.edition.is(2) && world.layout.isTablet) far->setScale(1.2f);
  if (world.run.dailyChallengeAvailable) {
    far->setScaleX(far->scaleX() * 1.1f);
    far->setScaleY(far->scaleY() * 1.1f);
  }
  world.edition.dusk() ? world.layer.addChild(far, -11) : world.batches.worldBatch->addChild(far, -10);
  world.backdrop.BG_1 = far;
}

void addNearBackground(World& world) {
  Backdrop& backdrop = world.backdrop;
  const double lift = world.run.levelType == look::snow ? -10 : -12;
  backdrop.BG_2a = makeBackground(world, "Background_1_1a.png", 1, lift);
  backdrop.BG_2b = makeBackground(world, "Background_1_1b.png", 3, lift);
  // The halves overlap by a little, or a seam would flicker between them.
  shiftBy(*backdrop.BG_2b, {-0.5, 0});
  world.batches.worldBatch->addChild(backdrop.BG_2a, -10);
  world.batches.worldBatch->addChild(backdrop.BG_2b, -10);
  // Built even when they stay hidden, since hangPair needs them as parents.
  setVisible({backdrop.BG_2a, backdrop.BG_2b}, isOneOf(world.layout.Performance, 3, 4));
}

/// Hangs one on each half of the near background.
void hangPair(World& world, std::string_view frame, Point onFirst, Point onSecond, auto&& prepare) {
  for (const auto& [half, position] :
       {std::pair(world.backdrop.BG_2a.get(), onFirst), {world.backdrop.BG_2b, onSecond}}) {
    CCSprite* sprite = frameSprite(frame);
    prepare(*sprite);
    world.backdrop.cloudArray.addObject(place(*half, sprite, position * world.tf()));
  }
}

void addWallDecor(World& world) {
  const auto addTorch = [&](CCSprite& flame) {
    place(flame, frameSprite("FD3_Lvl07_Torch.png"), world.layout.scaled(77, -27));
  };
  // Each sprite draws its own count, from 12 to 51.
  const auto setBlinkTimer = [](CCSprite& eyes) { eyes.help = static_cast<float>(12 + randomBelow(40)); };
  switch (world.run.levelType) {
    case look::castle:
      if (!world.edition.is(1)) hangPair(world, "FD3_Lvl07_Flame_01.png", {331, 220}, {499, 220}, addTorch);
      return;
    case look::water: return hangPair(world, "eyes_01.png", {34, 116}, {330, 16}, setBlinkTimer);
    case look::swamp: return hangPair(world, "eyes_01.png", {312, 100}, {240, 145}, setBlinkTimer);
    case look::iceCave:
      return hangPair(world, "world08_snowflake.png", {312, 100}, {240, 145},
                      [](CCSprite& flake) { flake.setOpacity(0); });
  }
}

void addCloud(World& world, Point position, double scale) {
  const bool dusk = world.edition.dusk();
  CCSprite* cloud = frameSprite(fmt::format("Cloud_{}.png", 1 + randomBelow(dusk ? 4 : 3)));
  cloud->setScale(static_cast<float>(scale));
  // In duskvale this is behind the near halves, which are at -10, and elsewhere in front of them.
  world.backdrop.cloudArray.addObject(place(*world.batches.worldBatch, cloud, position, dusk ? -11 : -2));
}

void addClouds(World& world) {
  const auto [width, height] = world.layout.size();
  if (world.edition.is(3)) {
    // Shares of the window's height that also set the size: 0.72 gives a scale of 0.64, and 1.5
    // gives 2.2. Those above 1 place the cloud over the top edge.
    for (const double share : {0.72, 0.78, 0.75, 0.94, 0.94, 1.08, 1.2, 1.35, 1.5}) {
      addCloud(world, Point(randomBelow(truncated(width)), share * height), 2 * (share - 0.4));
    }
  } else if (world.run.levelType != look::sky) {
    for (int i = 0; const double offset : {30, 50, 40, 50}) {
      // Spread by thirds of the width: at 480 wide and a `tf()` of 1 the second cloud is at 160 +
      // 50 = 210, and the fourth lies beyond the right edge.
      const double x = width / 3 * i++ + offset * (world.edition.is(1) ? world.tf() : 1);
      const double y = 0.7 * height + randomBelow(truncated(0.3 * height));
      // Higher clouds are bigger. At a y of 240 in a window 480 wide this is 240 / 384 + 0.4,
      // about 1.03.
      addCloud(world, {x, y}, y / (0.8 * width) + (world.edition.is(2) ? 0.1 : 0.4));
    }
  }
}

void addSpeck(World& world) {
  CCSprite* speck = frameSprite("CityBGFrameAnimation.png");
  const int x = randomBelow(truncated(world.layout.ScreenWidth));
  const int y = randomBelow(truncated(world.layout.ScreenHeight));
  speck->setScale(0.5f + static_cast<float>(randomBelow(10)) / 35);
  if (world.run.levelType == look::cave) speck->setColor({100, 100, 100});
  if (world.run.levelType == look::sky) speck->setColor({200, 225, 255});
  speck->setOpacity(0);
  speck->xSpeed = (0.2f + static_cast<float>(randomBelow(50)) / 150) * world.tf();
  speck->ySpeed = static_cast<float>(15 + randomBelow(15)) * world.tf();

  // Drawn once per speck, so each repeats a cycle of its own: under 6 seconds dark, one to fade
  // in, 3 to 7 lit and one to fade out.
  const double dark = randomBelow(600) / 100.0;
  const double lit = 3 + randomBelow(400) / 100.0;
  speck->runAction(forever(sequence(delay(dark), fadeTo(1, 100), delay(lit), fadeTo(1, 0))));
  world.backdrop.cloudArray.addObject(place(world.layer, speck, Point(x, y), -9));
}

}  // namespace

void buildBackdrop(World& world) {
  world.backdrop.BackgroundFactor = static_cast<float>(backdropScale(world).x);
  addFarBackground(world);
  addNearBackground(world);

  const uint32_t look = world.run.levelType;
  const bool dusk = world.edition.dusk();
  const bool hasClouds =
      dusk ? look == look::desert : isOneOf(look, look::meadow, look::snow, look::desert, look::sky);
  if (hasClouds && world.layout.Performance > performance::middle) addClouds(world);
  if (!dusk) addWallDecor(world);
  // `hasClouds` goes by the look alone, so duskvale's desert gets no specks even when the
  // performance setting leaves its clouds out.
  for (int i = 0; dusk && !hasClouds && i < 30; ++i) addSpeck(world);
}

}  // namespace tib
