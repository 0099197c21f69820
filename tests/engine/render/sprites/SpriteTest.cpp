/*
 * Checks what a single sprite shows: texture coordinates, trimmed and rotated frames, flipping,
 * colour with opacity, and the lookup of frames by name. Some tests read the sprite's quad or
 * sizes directly, others run a frame and read pixels back. A trimmed frame is a smaller rectangle
 * placed inside a larger untrimmed size, and many of the expected numbers follow from centring one
 * in the other and adding the offset.
 */
#include <cstring>

#include "engine/render/sprites/CCAnimationCache.h"
#include "engine/render/sprites/CCSpriteFrameCache.h"
#include "tests/engine/render/sprites/SpriteFixture.h"

namespace tib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SpriteTest = SpriteFixture;

// Makes a new frame on every call, so a match in isFrameDisplayed rests on the contents and not on
// the object.
CCSpriteFrame* trimmedFrame() {
  return CCSpriteFrame::frameWithTextureFilename("white.png", {10, 20, 30, 40}, false, {3, -2}, {50, 60});
}

TEST_F(SpriteTest, TextureCoordinatesStayHalfATexelInside) {
  const auto& quad = CCSprite::spriteWithFile("white.png", {10, 20, 30, 40})->quad();
  // On a texture of 256 the left edge is (10 + 0.5) / 256 = 21 / 512 and the right edge (40 - 0.5)
  // / 256 = 79 / 512. Staying half a texel inside keeps neighbours in the sheet from bleeding in.
  EXPECT_EQ(quad.tl.texCoords, (ccTex2F{21.0f / 512, 41.0f / 512}));
  EXPECT_EQ(quad.br.texCoords, (ccTex2F{79.0f / 512, 119.0f / 512}));
}

TEST_F(SpriteTest, RotatedTrimmedFrameLooksLikeItsUprightTwin) {
  // Four differently coloured quarters of a 12 by 8 picture: upright at (0, 0), turned clockwise at (16, 0).
  const ccColor4B quarters[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
  Image sheet = Image::blank(32, 16);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 12; ++x) {
      // Row 0 or 1 times two, plus column 0 or 1: the pixel (7, 5) gives 1 * 2 + 1 = 3, yellow.
      const ccColor4B& color = quarters[y / 4 * 2 + x / 6];
      std::memcpy(sheet.pixel(x, y), &color, sizeof color);
      // The clockwise turn takes the top left pixel (0, 0) to (23, 0), the top right of a block 8
      // wide and 12 high.
      std::memcpy(sheet.pixel(16 + 7 - y, x), &color, sizeof color);
    }
  }
  writeResource("sheet.png", sheet);

  for (int variant = 0; variant < 16; ++variant) {
    SCOPED_TRACE(variant);
    // The four bits of the variant run through all 16 combinations.
    const bool flipX = variant & 1, flipY = variant & 2, rotated = variant & 4, batched = variant & 8;
    scene()->removeAllChildren();
    CCNode* parent = batched ? add(CCSpriteBatchNode::batchNodeWithFile("sheet.png")) : add(CCNode::node());
    // The rectangle keeps its upright size of 12 by 8 even when the picture lies turned in the
    // sheet; only its corner differs.
    CCSprite* sprite = CCSprite::spriteWithSpriteFrame(CCSpriteFrame::frameWithTextureFilename(
        "sheet.png", {rotated ? 16.0 : 0.0, 0, 12, 8}, rotated, {7, 5}, {40, 30}));
    parent->addChild(sprite);
    sprite->setPosition({100, 100});
    sprite->setFlipX(flipX);
    sprite->setFlipY(flipY);
    runFrames();

    // Mirrors the sample point along with the sprite, so one set of expected colours serves every
    // variant.
    const auto shown = [&](double x, double y) {
      return pixelAt({100 + (flipX ? -x : x), 100 + (flipY ? -y : y)});
    };
    // The untrimmed size is centred on (100, 100), so the offset (7, 5) puts the picture 1 to 13
    // to the right and 1 to 9 above. These points are its corner pixels; the last two lie just
    // outside.
    EXPECT_THAT(shown(1.5, 8.5), IsColor(255, 0, 0));
    EXPECT_THAT(shown(12.5, 8.5), IsColor(0, 255, 0));
    EXPECT_THAT(shown(1.5, 1.5), IsColor(0, 0, 255));
    EXPECT_THAT(shown(12.5, 1.5), IsColor(255, 255, 0));
    EXPECT_THAT(shown(0.5, 1.5), IsColor(0, 0, 0));
    EXPECT_THAT(shown(12.5, 9.5), IsColor(0, 0, 0));
  }
}

TEST_F(SpriteTest, FramesGiveTheUntrimmedOrTheTrimmedSize) {
  CCSprite* sprite = CCSprite::spriteWithSpriteFrame(trimmedFrame());
  EXPECT_EQ(sprite->contentSize(), Size(50, 60));
  // Centring 30 by 40 in 50 by 60 leaves (10, 10), and the frame's offset (3, -2) makes it (13,
  // 8).
  EXPECT_EQ(sprite->offsetPosition(), Point(13, 8));
  EXPECT_TRUE(sprite->isFrameDisplayed(trimmedFrame()));
  EXPECT_EQ(CCSprite::spriteWithSpriteFrame(sprite->displayFrame())->offsetPosition(), Point(13, 8));

  sprite->setDisplayFrameUpdate(trimmedFrame());
  // This way the sprite takes the trimmed size, so there is no margin and the bare offset remains.
  EXPECT_EQ(sprite->contentSize(), Size(30, 40));
  EXPECT_EQ(sprite->offsetPosition(), Point(3, -2));

  sprite->setTextureRect({0, 0, 5, 5});
  // A new rectangle leaves the frame's offset in force.
  EXPECT_EQ(sprite->offsetPosition(), Point(3, -2));
  EXPECT_FALSE(sprite->isFrameDisplayed(trimmedFrame()));
}

TEST_F(SpriteTest, NullFrameShowsNothing) {
  CCSprite* sprite = add(square(ccWHITE, {50, 50}));
  sprite->setDisplayFrame(nullptr);
  runFrames();
  EXPECT_EQ(sprite->contentSize(), Size());
  EXPECT_EQ(sprite->texture(), nullptr);
  EXPECT_EQ(sprite->blendFunc(), blendStraightAlpha);
  EXPECT_THAT(pixelAt({50, 50}), IsColor(0, 0, 0));
  // A sprite made without a frame starts out premultiplied, whereas one that loses its texture
  // changes to straight alpha.
  EXPECT_EQ(CCSprite::spriteWithSpriteFrame(nullptr)->blendFunc(), blendPremultiplied);
}

TEST_F(SpriteTest, OpacityIsMultipliedIntoTheColourOfPremultipliedTextures) {
  writeResource("glass.png", solidImage(4, 4, {255, 255, 255, 200}));
  CCSprite* sprite = CCSprite::spriteWithFile("glass.png");
  sprite->setColor({200, 255, 0});
  sprite->setOpacity(127);
  // Red is 200 * 127 / 255 = 99.6, cut to 99; the full green becomes 127, the opacity itself.
  EXPECT_EQ(sprite->quad().tr.colors, (ccColor4B{99, 127, 0, 127}));
  sprite->setOpacityModifyRGB(false);
  // The colour as it was set comes back, so the multiplied one has not replaced it.
  EXPECT_EQ(sprite->quad().bl.colors, (ccColor4B{200, 255, 0, 127}));
}

TEST_F(SpriteTest, FrameNameFallsBackToAFileBeforeItIsReported) {
  CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(trimmedFrame(), "hero.png");
  EXPECT_EQ(CCSprite::spriteWithSpriteFrameName("hero.png")->contentSize(), Size(50, 60));
  // No frame has this name, so the whole file is shown.
  EXPECT_EQ(CCSprite::spriteWithSpriteFrameName("white.png")->contentSize(), Size(256, 256));
  EXPECT_THAT(takeLog(LogKind::missingResource), IsEmpty());

  EXPECT_EQ(CCSprite::spriteWithSpriteFrameName("nobody.png"), nullptr);
  EXPECT_THAT(takeLog(LogKind::missingResource), ElementsAre("nobody.png"));
}

TEST_F(SpriteTest, AnimationIndexOutOfRangeChangesNothing) {
  CCAnimationCache::sharedAnimationCache()->addAnimation(
      CCAnimation::animationWithSpriteFrames({trimmedFrame()}), "walk");
  CCSprite* sprite = square();
  sprite->setDisplayFrameWithAnimationName("walk", -1);
  // The animation has one frame, so -1 and 1 are the nearest indices outside its range.
  sprite->setDisplayFrameWithAnimationName("walk", 1);
  sprite->setDisplayFrameWithAnimationName("run", 0);
  EXPECT_EQ(sprite->contentSize(), Size(20, 20));
  sprite->setDisplayFrameWithAnimationName("walk", 0);
  EXPECT_EQ(sprite->contentSize(), Size(50, 60));
}

}  // namespace
}  // namespace tib
