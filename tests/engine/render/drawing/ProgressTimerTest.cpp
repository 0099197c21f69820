/*
 * Checks how much of a sprite a progress timer draws, by sampling the finished frame, and how
 * actions move its percentage. The sprite is fitted to a fixed square, which is then read back as
 * rows of # and dots, so an expected string is a small drawing of the result.
 */
#include "engine/core/actions/CCActionProgress.h"
#include "engine/render/sprites/CCSprite.h"
#include "engine/render/sprites/CCSpriteFrame.h"
#include "engine/render/textures/CCTextureCache.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

class ProgressTimerTest : public EngineTest {
protected:
  /// Covers the square from (100, 100) to (200, 200).
  static CCProgressTimer* show(CCSprite* sprite) {
    scene()->removeAllChildren();
    CCProgressTimer* timer = add(CCProgressTimer::progressWithSprite(sprite));
    timer->setPosition({150, 150});
    // A sprite 8 wide is scaled by 12.5 and one 16 wide by 6.25, so the same sample points serve
    // both.
    timer->setScale(static_cast<float>(100 / sprite->contentSize().width));
    return timer;
  }

  CCSprite* whiteSprite() {
    return CCSprite::spriteWithFile(writeResource("white.png", solidImage(8, 8, {255, 255, 255, 255})));
  }

  /// Four rows of four samples, from the top.
  std::string picture() {
    runFrames();
    std::string cells;
    for (const double y : {188, 162, 138, 112}) {
      for (const double x : {110, 140, 160, 190}) cells += pixelAt({x, y}).r > 100 ? '#' : '.';
      cells += ' ';
    }
    return cells;
  }
};

TEST_F(ProgressTimerTest, CoversItsShareOfThePicture) {
  using enum ProgressType;
  // Radial cases start at the top and go clockwise unless reversed: 25 covers the upper right
  // quarter. Bars grow from the midpoint: 30 reaches x = 130, past the sample at 110 but short of
  // 140. A percentage of 140 looks like 100, and a midpoint of 7 like the top edge.
  const struct {
    ProgressType type;
    bool reversed;
    Point midpoint, changeRate;
    float percentage;
    const char* picture;
  } cases[] = {
      {radial, false, {0.5, 0.5}, {}, 0, ".... .... .... .... "},
      {radial, false, {0.5, 0.5}, {}, 8, "..#. .... .... .... "},
      {radial, false, {0.5, 0.5}, {}, 25, "..## ..## .... .... "},
      {radial, false, {0.5, 0.5}, {}, 92, "#.## #### #### #### "},
      {radial, false, {0.5, 0.5}, {}, 140, "#### #### #### #### "},
      {radial, true, {0.5, 0.5}, {}, 75, "##.. ##.. #### #### "},
      {radial, false, {0.25, 0.25}, {}, 25, ".### .### .### .... "},
      {bar, false, {0, 0.5}, {1, 0}, 30, "#... #... #... #... "},
      {bar, true, {0, 0.5}, {1, 0}, 30, ".### .### .### .### "},
      {bar, false, {0.5, 0.5}, {1, 1}, 50, ".... .##. .##. .... "},
      {bar, false, {0.5, 7}, {0, 1}, 50, "#### #### .... .... "},
  };
  for (const auto& [type, reversed, midpoint, changeRate, percentage, expected] : cases) {
    CCProgressTimer* timer = show(whiteSprite());
    timer->setType(type);
    timer->setReverseDirection(reversed);
    timer->setMidpoint(midpoint);
    timer->setBarChangeRate(changeRate);
    // Going through 60 first means that parts left over from an earlier shape would show in the
    // picture.
    timer->setPercentage(60);
    timer->setPercentage(percentage);
    EXPECT_EQ(picture(), expected) << percentage;
  }
}

TEST_F(ProgressTimerTest, AFullTimerLooksLikeItsRotatedSprite) {
  Image image = solidImage(16, 16, {0, 0, 0, 255});
  // Whitens the top 4 of 16 rows. The frame is stored rotated, so shown upright they become the
  // left quarter, x up to 125, which takes in the samples at 110.
  std::fill_n(image.pixels.begin(), 16 * 4 * 4, 255);
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(writeResource("edge.png", image));
  CCSprite* sprite = CCSprite::spriteWithSpriteFrame(
      CCSpriteFrame::frameWithTexture(texture, {0, 0, 16, 16}, true, {}, {16, 16}));
  CCProgressTimer* timer = show(sprite);
  timer->setPercentage(100);
  EXPECT_EQ(picture(), "#... #... #... #... ");
  timer->setOpacity(50);
  EXPECT_EQ(picture(), ".... .... .... .... ");
  timer->setSprite(whiteSprite());
  EXPECT_EQ(timer->vertexDataCount(), 0);
}

TEST_F(ProgressTimerTest, ActionsDriveThePercentage) {
  CCProgressTimer* timer = CCProgressTimer::node();
  // The percentage is set before the start because the action may begin from it: from 60 to 100, a
  // quarter of the way is 70. A timer already at 100 starts over from 0, giving 25, and the
  // reversed action goes from 80 towards 20, giving 65.
  const auto atQuarter = [&](float before, CCAction* action) {
    timer->setPercentage(before);
    action->startWithTarget(timer);
    action->update(0.25);
    return timer->percentage();
  };
  EXPECT_EQ(atQuarter(60, CCProgressTo::actionWithDuration(1, 100)), 70);
  EXPECT_EQ(atQuarter(100, CCProgressTo::actionWithDuration(1, 100)->copy()), 25);
  EXPECT_EQ(atQuarter(0, CCProgressFromTo::actionWithDuration(1, 20, 80)->reverse()), 65);
}

}  // namespace
}  // namespace tib
