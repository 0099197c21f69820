/*
 * Shows the headline with an emblem that drops beside it, and can strew sparkles over a layer.
 * initWithLayout starts the slide-in, the drop and a repeating tick; when the drop ends,
 * HeadTwoEffekt sets the emblem swinging and throws up four puffs of fog. The counters live in the
 * sprites themselves: the emblem's tag counts ticks, and a puff's help counts its steps.
 */
#include "game/menu/title/Headline.h"

#include <fmt/core.h>

#include "engine/render/textures/CCTextureCache.h"
#include "game/common/Sounds.h"
#include "game/menu/title/MenuMotion.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

using menu::design;

constexpr int emblemFrames = 6;
// At 0.07 seconds a tick, a gleam comes every 3.5 seconds.
constexpr int ticksBetweenGleams = 50;
constexpr double dropHeight = 250;

struct Puff {
  Point shift;
  Point drift;  ///< Design units.
};
constexpr Puff puffs[] = {{{-16, 10}, {-8, -5}}, {{16, 8}, {8, -5}}, {{-8, 0}, {-2, 0}}, {{8, 5}, {2, 0}}};
constexpr double puffStep = 1.0 / 30;
constexpr int stepsPerPuffFrame = 3;
// 21 steps of a thirtieth last 0.7 seconds. Steps 1 to 20 show cells 0 to 6, since (20 - 1) / 3 is
// 6, and the last one removes the puff.
constexpr int puffSteps = 21;

constexpr int sparkleCell = 8;

Rect cell(int index, const Layout& layout) {
  return {index * layout.tileSize, 0, layout.tileSize, layout.tileSize};
}

}  // namespace

Headline* Headline::headline(const Layout& layout) { return TIB_CREATE(Headline, initWithLayout(layout)); }

bool Headline::initWithLayout(const Layout& menuLayout) {
  if (!initWithSpriteFrameName("Headline_text.png")) return false;
  layout = menuLayout;
  setPosition(design(-275, 280));
  setOpacity(0);
  runAction(fadeIn(0.5));
  runAction(moveBy(0.5, design(480, 0)));

  Headline_two = frameSprite("Headline_two_1.png");
  const Point corner{contentSize().width, Headline_two->contentSize().height / 2};
  place(*this, Headline_two.get(), corner + layout.scaled(45, dropHeight), 2);
  Headline_two->setRotation(-8);
  Headline_two->setTag(0);
  Headline_two->setScale(1.2f);
  // Waits until the text has slid in, then falls by the same height that was added to its place
  // above, and lands after one second.
  Headline_two->runAction(sequence(delay(0.5), moveBy(0.5, layout.scaled(0, -dropHeight)),
                                   call(this, SELECTOR(Headline, HeadTwoEffekt))));
  schedule(SELECTOR(Headline, AnimationUpdate), 0.07);
  return true;
}

void Headline::HeadTwoEffekt() {
  // Swings from -8 to 8 degrees and back. This loop and the next each add up to zero, so the
  // emblem doesn't drift.
  Headline_two->runAction(forever(sequence(rotateBy(1.4, 16), rotateBy(1.4, -16))));
  Headline_two->runAction(
      forever(sequence(easeInOut(moveBy(0.7, design(0, -3)), 2), easeInOut(moveBy(0.7, design(0, 3)), 2))));
  playEffect("2FallsDown.caf");

  CCTexture2D* fog = CCTextureCache::sharedTextureCache()->addImage("fog.png");
  const Point base = Point(contentSize().width, 0) + layout.scaled(42, -10);
  for (const auto& [shift, drift] : puffs) {
    CCSprite* puff = spriteWithTexture(fog, cell(0, layout));
    place(*this, puff, base + shift * layout.iPadFactor, 10);
    puff->help = 1;
    puff->setScale(1.3f);
    puff->setOpacity(0);
    puff->runAction(moveBy(0.85, designPointToScreen(drift)));
    puff->runAction(fadeIn(0.3));
    puff->runAction(sequence(delay(puffStep), callWithNode(this, SELECTOR(Headline, AnimationFog))));
  }
}

void Headline::AnimationFog(CCSprite* puff) {
  const int step = static_cast<int>(puff->help++);
  // Returning here also ends the chain, as each step is scheduled by the one before.
  if (step == puffSteps) return puff->removeFromParent();
  puff->setTextureRect(cell((step - 1) / stepsPerPuffFrame, layout));
  puff->runAction(sequence(delay(puffStep), callWithNode(this, SELECTOR(Headline, AnimationFog))));
}

void Headline::AnimationUpdate() {
  const int64_t tick = Headline_two->tag() + 1;
  Headline_two->setTag(tick % ticksBetweenGleams);
  // Ticks 1 to 5 show frames 2 to 6, tick 6 goes back to frame 1, and the others up to 50 leave it
  // there.
  if (tick <= emblemFrames) {
    tib::showFrame(*Headline_two, fmt::format("Headline_two_{}.png", tick % emblemFrames + 1));
  }
}

void addSparkles(CCNode& layer, CCTexture2D* coinSheet, const Layout& layout, bool narrow) {
  // Heights run from 260 to 309, or from 280 to 309 when narrow: the lift raises the lower limit
  // and shortens the range by as much.
  const int lift = narrow ? 20 : 0;
  for (int left = randomBelow(3) + 1; left > 0; --left) {
    const double x =
        20.0 + layout.iPhoneXOffset + randomBelow(static_cast<int>(440 - 2 * layout.iPhoneXOffset));
    const double y = 260 + lift + randomBelow(50 - lift);
    CCSprite* sparkle = CCSprite::spriteWithTexture(coinSheet, cell(sparkleCell, layout));
    place(layer, sparkle, design(x, y), 2);
    sparkle->setOpacity(0);
    sparkle->setScale(0);
    sparkle->runAction(rotateBy(4, static_cast<float>(-120 - randomBelow(80))));
    sparkle->runAction(sequence(fadeIn(2.5), fadeOut(1.5)));
    // The turning, the fading and the scaling all last 4 seconds, so the removal cuts none of them
    // short.
    sparkle->runAction(sequence(scaleTo(2.5, 1.9f), scaleTo(1.5, 0), removeSelf()));
  }
}

}  // namespace tib
