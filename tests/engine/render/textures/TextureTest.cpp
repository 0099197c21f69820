/*
 * Creates textures from images, raw bytes and text, then checks the chosen format, the stored size
 * and what appears on screen. Three sizes have to be kept apart: the content in points, the
 * content in pixels at two per point, and the stored pixels, which may include padding. Bad
 * formats raise an exception, while an oversized image or an unknown font gives null. The default
 * format for images is one setting shared by all textures, so the fixture changes it just before a
 * creation and resets it at the end.
 */
#include "engine/render/shaders/GLStateCache.h"
#include "engine/render/textures/CCFontDefinition.h"
#include "engine/render/textures/CCTexture2D.h"
#include "platform/base/Exception.h"
#include "tests/engine/render/DrawingTest.h"

namespace tib {
namespace {

class TextureTest : public DrawingTest {
protected:
  // The setting outlives the test, so it goes back here, even after a failed assertion.
  ~TextureTest() override { CCTexture2D::setDefaultAlphaPixelFormat(kCCTexture2DPixelFormat_RGBA8888); }

  static CCTexture2D* textureOf(const Image& image, CCTexture2DPixelFormat format) {
    CCTexture2D::setDefaultAlphaPixelFormat(format);
    return TIB_CREATE(CCTexture2D, initWithCGImage(&image, 0));
  }

  static Size pixelsOf(const CCTexture2D* texture) {
    return Size(texture->pixelsWide(), texture->pixelsHigh());
  }

  /// Pixel for pixel, from the bottom left of the screen.
  void show(CCTexture2D* texture, ccBlendFunc blend = blendPremultiplied) {
    drawFrame([=] {
      glCacheBlendFunc(blend);
      texture->drawInRect({{}, texture->contentSize()});
    });
  }
};

TEST_F(TextureTest, EveryImageFormatDrawsTheImageUpright) {
  // An odd width makes rows of 42 or 63 bytes in the 16-bit and 24-bit formats, which are not
  // multiples of four, so a mistake in row length would slant the picture.
  Image image = solidImage(21, 20, {255, 128, 0, 255});
  // Fills rows 10 to 19, the lower half, with white. The end pointer lies just past the last row.
  std::fill(image.pixel(0, 10), image.pixel(0, 20), 255);
  for (const auto format :
       {kCCTexture2DPixelFormat_RGBA8888, kCCTexture2DPixelFormat_RGB888, kCCTexture2DPixelFormat_RGB565,
        kCCTexture2DPixelFormat_RGBA4444, kCCTexture2DPixelFormat_RGB5A1}) {
    CCTexture2D* texture = textureOf(image, format);
    SCOPED_TRACE(texture->description());
    EXPECT_EQ(texture->pixelFormat(), format);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    show(texture);
    // With four bits a channel 128 becomes 8 of 15, which shows as 136, hence the tolerance of 8.
    EXPECT_THAT(pixelAt({9, 8}), IsColor(255, 128, 0, 8));
    EXPECT_THAT(pixelAt({1, 2}), IsColor(255, 255, 255));
  }
}

TEST_F(TextureTest, OpaqueImagesAndMasksGetTheirOwnFormatsAndPaddedRows) {
  Image image = solidImage(101, 10, {0, 0, 0, 255});
  image.hasAlpha = false;
  const CCTexture2D* opaque = textureOf(image, kCCTexture2DPixelFormat_RGBA4444);
  // Without alpha the requested format is overridden. Rows of 101 * 2 = 202 bytes are padded to
  // 204, which makes 102 pixels, and the content still ends at 101.
  EXPECT_EQ(opaque->pixelFormat(), kCCTexture2DPixelFormat_RGB565);
  EXPECT_EQ(pixelsOf(opaque), Size(102, 10));
  EXPECT_EQ(opaque->contentSize(), Size(50.5, 5));
  EXPECT_FLOAT_EQ(opaque->maxS(), 101.f / 102);

  image.isMask = true;
  const CCTexture2D* mask = textureOf(image, kCCTexture2DPixelFormat_RGBA8888);
  EXPECT_EQ(mask->pixelFormat(), kCCTexture2DPixelFormat_A8);
  // One byte a pixel, so 101 is padded to 104.
  EXPECT_EQ(pixelsOf(mask), Size(104, 10));
  EXPECT_FALSE(mask->hasPremultipliedAlpha());
}

TEST_F(TextureTest, OneBitAlphaStartsAtHalf) {
  Image image = Image::blank(2, 1);
  // Equal reds with alphas on either side of the middle. The first pixel must lose its colour as
  // well as its alpha. In the second, 120 becomes 15 of 31, and 15 << 11 | 1 is 0x7801, stored
  // lowest byte first.
  image.pixels = {120, 0, 0, 127, 120, 0, 0, 128};
  EXPECT_THAT(packImage(image, pixelFormatInfo(kCCTexture2DPixelFormat_RGB5A1), 2, 1),
              testing::ElementsAre(0, 0, 0x01, 0x78));
}

TEST_F(TextureTest, RefusesWhatCannotBeUploaded) {
  for (const auto format : {kCCTexture2DPixelFormat_I8, kCCTexture2DPixelFormat_AI88,
                            kCCTexture2DPixelFormat_PVRTC4, CCTexture2DPixelFormat(-1)}) {
    EXPECT_THAT([&] { textureOf(Image::blank(3, 3), format); },
                testing::ThrowsMessage<Exception>(testing::HasSubstr("Invalid pixel format")));
  }
  EXPECT_THROW(TIB_CREATE(CCTexture2D, initWithData("", kCCTexture2DPixelFormat_I8, 1, 1, {1, 1})),
               Exception);
  EXPECT_EQ(textureOf(Image::blank(100000, 1), kCCTexture2DPixelFormat_RGBA8888), nullptr);
  EXPECT_EQ(TIB_CREATE(CCTexture2D, initWithString("a", "Nobody", 20)), nullptr);
}

TEST_F(TextureTest, RowsShorterThanFourBytesAreReadTightly) {
  // Two rows of one pixel, each a grey value and an alpha: black above white. Under GL's default
  // alignment of four bytes the second row would be read from offset 4, past the end.
  const Bytes rows = {0, 255, 255, 255};
  show(TIB_CREATE(CCTexture2D, initWithData(rows.data(), kCCTexture2DPixelFormat_AI88, 1, 2, {1, 2})));
  EXPECT_THAT(pixelAt({0.25, 0.25}), IsColor(255, 255, 255));
  EXPECT_THAT(pixelAt({0.25, 0.75}), IsColor(0, 0, 0));
}

TEST_F(TextureTest, TheFarEndOfALargeTextureIsSampledExactly) {
  Image stripes = solidImage(4096, 4, {0, 0, 0, 255});
  // Counting on past the width runs into the next rows. The width is even, so odd columns are
  // white in each row.
  for (int i = 1; i < 4096 * 4; i += 2) std::fill_n(stripes.pixel(i, 0), 3, 255);
  CCTexture2D* texture = textureOf(stripes, kCCTexture2DPixelFormat_RGBA8888);
  // The texture is 2048 points wide, so its right end lands at x = 48, or pixel 96. Screen pixel x
  // then shows texel x + 4000, and texture coordinates that are too coarse would blend
  // neighbouring stripes into grey.
  drawFrame([=] { texture->drawInRect({-2000, 0, 2048, 2}); });
  for (int x = 80; x < 88; ++x) EXPECT_NEAR(pixelAt({(x + 0.5) / 2, 1}).r, x % 2 * 255, 4) << x;
}

TEST_F(TextureTest, TextIsGreyUnlessItHasAStroke) {
  CCFontDefinition* definition = TIB_CREATE(CCFontDefinition, initWithFontName("Helvetica", 20));
  definition->setDimensions({100, 30});
  const CCTexture2D* grey = TIB_CREATE(CCTexture2D, initWithString("Tib", definition));
  EXPECT_EQ(grey->pixelFormat(), kCCTexture2DPixelFormat_AI88);
  // Grey text is stored with sides rounded up to powers of two, 100 to 128 and 30 to 32; the text
  // with a stroke below is stored without padding.
  EXPECT_EQ(pixelsOf(grey), Size(128, 32));
  EXPECT_EQ(grey->contentSizeInPixels(), Size(100, 30));

  definition->enableStroke(true);
  definition->setStrokeSize(1.5);
  const CCTexture2D* stroked = TIB_CREATE(CCTexture2D, initWithString("Tib", definition));
  EXPECT_EQ(stroked->pixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
  EXPECT_EQ(pixelsOf(stroked), Size(130, 34));
  EXPECT_EQ(stroked->contentSizeInPixels(), Size(130, 34));

  // Empty text is no failure; it gives a texture of a single pixel.
  EXPECT_EQ(pixelsOf(TIB_CREATE(CCTexture2D, initWithString("", "Helvetica", 20))), Size(1, 1));
}

TEST_F(TextureTest, TextLiesWhereItsVerticalAlignmentSays) {
  const std::pair<VerticalTextAlignment, double> cases[] = {{VerticalTextAlignment::top, 87},
                                                            {VerticalTextAlignment::center, 50},
                                                            {VerticalTextAlignment::bottom, 13}};
  for (const auto& [alignment, y] : cases) {
    // 100 by 200 pixels make 50 by 100 points, so x = 25 runs through the stem of the letter. The
    // heights tried below are near the top, in the middle and near the bottom.
    show(TIB_CREATE(CCTexture2D,
                    initWithString("I", "Helvetica-Bold", 40, {100, 200}, TextAlignment::center, alignment)),
         blendStraightAlpha);
    // The letter must show at its own height and be missing at the other two.
    for (const auto& [other, otherY] : cases) EXPECT_EQ(pixelAt({25, otherY}).r > 200, otherY == y) << y;
  }
}

}  // namespace
}  // namespace tib
