/*
 * Takes images through the PNG and JPEG encoders and back through the decoder, to hold both to one
 * form in memory: four bytes a pixel, with colour premultiplied by alpha. Input that cannot be
 * decoded must give an empty result.
 */
#include <gmock/gmock.h>

#include "platform/media/Image.h"

namespace tib {
namespace {

using testing::ElementsAre;

// The four bytes of one pixel, as the range from its address up to that of the next.
Bytes pixelOf(const Image& image, int x, int y) { return {image.pixel(x, y), image.pixel(x + 1, y)}; }

TEST(ImageTest, PNGKeepsPremultipliedPixelsAndTheirOrder) {
  Image image = Image::blank(2, 2);
  // No colour exceeds its alpha, as premultiplied pixels require. PNG stores straight colour, so
  // 64 at alpha 128 goes out as about 128 and must come back as exactly 64.
  image.pixels = {255, 0, 0, 255, 0, 64, 128, 128, 0, 0, 0, 0, 1, 2, 3, 255};
  const std::optional<Image> decoded = decodeImage(encodePNG(image));
  ASSERT_TRUE(decoded);
  EXPECT_TRUE(decoded->hasAlpha);
  EXPECT_EQ(decoded->pixels, image.pixels);
}

TEST(ImageTest, DecodingPremultipliesAPalettesTransparency) {
  // Two pixels: opaque red, and white at alpha 128.
  const Bytes png = {137, 80, 78, 71, 13,  10,  26,  10,  0,   0,   0,   13,  73,  72,  68,  82,  0,
                     0,   0,  2,  0,  0,   0,   1,   8,   3,   0,   0,   0,   195, 252, 143, 184, 0,
                     0,   0,  6,  80, 76,  84,  69,  255, 0,   0,   255, 255, 255, 65,  29,  52,  17,
                     0,   0,  0,  2,  116, 82,  78,  83,  255, 128, 8,   15,  179, 106, 0,   0,   0,
                     11,  73, 68, 65, 84,  120, 156, 99,  96,  96,  4,   0,   0,   4,   0,   2,   191,
                     122, 63, 74, 0,  0,   0,   0,   73,  69,  78,  68,  174, 66,  96,  130};
  const std::optional<Image> image = decodeImage(png);
  ASSERT_TRUE(image);
  EXPECT_TRUE(image->hasAlpha);
  // White at alpha 128 becomes 255 * 128 / 255 = 128 in each colour.
  EXPECT_THAT(image->pixels, ElementsAre(255, 0, 0, 255, 128, 128, 128, 128));
}

TEST(ImageTest, OpaqueFilesHaveNoAlpha) {
  Image image = Image::blank(16, 16);
  image.hasAlpha = false;
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = std::array{200, 100, 20, 255}[i % 4];

  for (const Bytes& file : {encodePNG(image), encodeJPEG(image, 0.9)}) {
    const std::optional<Image> decoded = decodeImage(file);
    ASSERT_TRUE(decoded);
    EXPECT_FALSE(decoded->hasAlpha);
    // JPEG loses detail, hence the tolerance of 3.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(pixelOf(*decoded, 8, 8)[i], image.pixels[i], 3);
  }
}

TEST(ImageTest, DamagedInputGivesNothing) {
  Bytes png = encodePNG(Image::blank(8, 8));
  png.resize(png.size() / 2);
  EXPECT_FALSE(decodeImage(png));
  EXPECT_FALSE(decodeImage({}));
  EXPECT_FALSE(loadImage("/no/such/picture.png"));
  // An image without pixels encodes to no bytes, which the decoder in turn refuses.
  EXPECT_TRUE(encodePNG(Image()).empty());
}

}  // namespace
}  // namespace tib
