/*
 * Checks text labels, both from system fonts and from a grid of tiles. System labels are judged by
 * their texture, since a kept texture means nothing was rendered again, and by counting pixels of
 * exact colours; tile labels by the pixels and texture coordinates of their characters.
 */
#include "engine/render/labels/CCLabelAtlas.h"
#include "engine/render/labels/CCLabelTTF.h"
#include "engine/render/textures/CCFontDefinition.h"
#include "engine/render/textures/CCTextureAtlas.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

using testing::ElementsAre;

/// At two pixels to the point.
class LabelTest : public EngineTest {
protected:
  /// Two rows of two tiles, 8 points each: red, green, blue and white.
  void writeCharMap() {
    Image image = solidImage(32, 32, {255, 255, 255, 255});
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        // Tiles are numbered by rows from the top: pixel (20, 5) lies in tile 1, which gets green
        // alone, and tile 3 gets all three channels.
        const int tile = y / 16 * 2 + x / 16;
        for (int channel = 0; channel < 3; ++channel)
          image.pixel(x, y)[channel] = tile == channel || tile == 3 ? 255 : 0;
      }
    }
    writeResource("fonts/digits-hd.png", image);
  }

  /// How many pixels of the next frame have that colour.
  int pixelsOfColor(ccColor3B color) {
    runFrames();
    const Bytes pixels = screenshot().pixels;
    int count = 0;
    for (size_t i = 0; i < pixels.size(); i += Image::bytesPerPixel) {
      // Exact matches leave out smoothed edges, so callers ask for a minimum count.
      count += ccColor3B{pixels[i], pixels[i + 1], pixels[i + 2]} == color;
    }
    return count;
  }
};

TEST_F(LabelTest, ASystemLabelRendersInPixelsAndMeasuresInPoints) {
  CCLabelTTF* label =
      CCLabelTTF::labelWithString("Tib", "Helvetica-Bold", 20, {100, 50}, TextAlignment::center);
  EXPECT_EQ(label->texture()->contentSizeInPixels(), Size(200, 100));
  EXPECT_EQ(label->contentSize(), Size(100, 50));

  // A height of 0 drops the fixed box: the label fits its text, as if made without one.
  label->setDimensions({200, 0});
  EXPECT_EQ(label->contentSize(), CCLabelTTF::labelWithString("Tib", "Helvetica-Bold", 20)->contentSize());
}

TEST_F(LabelTest, ASystemLabelRendersOnlyChanges) {
  CCLabelTTF* label = CCLabelTTF::node();
  label->setFontSize(20);
  EXPECT_EQ(label->texture(), nullptr);

  label->setString("Tib");
  // The reference keeps the texture alive, so a new one can't turn up at the same address.
  const Ref<CCTexture2D> first = label->texture();
  label->setString(std::string("Tib"));
  label->setFontSize(20);
  // An unknown font is reported and leaves the label as it was.
  label->setFontName("Nobody's Font");
  EXPECT_EQ(label->texture(), first);
  EXPECT_THAT(takeLog(LogKind::missingResource), ElementsAre("Nobody's Font"));
  label->setFontName("Helvetica-Bold");
  EXPECT_NE(label->texture(), first);
  EXPECT_EQ(CCLabelTTF::getFontName("fonts/Fancy.TTF"), "Fancy");
}

TEST_F(LabelTest, PlainTextTakesTheTintAndStrokedTextTheFillColour) {
  CCLabelTTF* label = add(CCLabelTTF::labelWithString("Tib", "Helvetica-Bold", 60));
  label->setPosition({200, 100});
  // Without a stroke the fill colour isn't drawn; blue tinted green would give black and no green
  // pixels.
  label->setFontFillColor({0, 0, 255}, true);
  label->setColor({0, 255, 0});
  EXPECT_GT(pixelsOfColor({0, 255, 0}), 1000);

  label->setColor(ccWHITE);
  label->enableStrokeWithColor({255, 0, 0}, 2, true);
  EXPECT_GT(pixelsOfColor({0, 0, 255}), 500);
  EXPECT_GT(pixelsOfColor({255, 0, 0}), 500);
}

TEST_F(LabelTest, DefinitionsCarryTheSettingsAndScaleAllButTheBlur) {
  CCLabelTTF* original = CCLabelTTF::labelWithString("Tib", "Helvetica", 10.7);
  original->enableShadowWithOffset({1, -2}, 1, 3, false);
  original->enableStrokeWithColor({1, 2, 3}, 1.5, false);
  const CCFontDefinition* pixels = CCLabelTTF::labelWithString("Tib", original->getFontDefinition())
                                       ->prepareFontDefinitionAndAdjustForResolution(true);
  // The size is cut to whole points before scaling: 10.7 becomes 10, then 20, not 21.
  EXPECT_EQ(pixels->fontSize(), 20);
  EXPECT_EQ(pixels->shadowOffset(), Size(2, -4));
  EXPECT_EQ(pixels->shadowBlur(), 3);
  EXPECT_EQ(pixels->strokeSize(), 3);
  EXPECT_EQ(pixels->strokeColor(), (ccColor3B{1, 2, 3}));
}

TEST_F(LabelTest, AnAtlasLabelShowsOneTileForEachCharacter) {
  writeCharMap();
  writeResource("fonts/digits-hd.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
      <key>textureFilename</key><string>digits.png</string><key>firstChar</key><integer>48</integer>
      <key>itemWidth</key><integer>16</integer><key>itemHeight</key><integer>16</integer></dict></plist>)");
  // Starts with one character and is drawn once, so the longer text has to find room for more
  // quads.
  CCLabelAtlas* label = add(CCLabelAtlas::labelWithString("0", "fonts/digits.plist"));
  runFrames();
  label->setString("2103");
  EXPECT_EQ(label->contentSize(), Size(32, 8));
  // Tile 2 starts at pixel (0, 16); half a pixel inwards in a 32-pixel texture gives 0.5 / 32 and
  // 16.5 / 32.
  EXPECT_EQ(label->textureAtlas()->quadAt(0).tl.texCoords, (ccTex2F{1.0f / 64, 33.0f / 64}));
  label->setOpacity(128);
  // The fade shows in the pixels, 255 to 128, but not in the reported colour.
  EXPECT_EQ(label->color(), ccWHITE);
  runFrames();
  EXPECT_THAT(pixelAt({4, 4}), IsColor(0, 0, 128));
  EXPECT_THAT(pixelAt({12, 4}), IsColor(0, 128, 0));
  EXPECT_THAT(pixelAt({28, 4}), IsColor(128, 128, 128));

  label->setString("0");
  runFrames();
  EXPECT_THAT(pixelAt({4, 4}), IsColor(128, 0, 0));
  EXPECT_THAT(pixelAt({12, 4}), IsColor(0, 0, 0));
}

TEST_F(LabelTest, AnAtlasLabelNeedsWholeTiles) {
  writeCharMap();
  EXPECT_EQ(CCLabelAtlas::labelWithString("0", "fonts/digits.png", 0, 8, '0'), nullptr);
  EXPECT_EQ(CCLabelAtlas::labelWithString("0", "fonts/digits.png", 8, 0, '0'), nullptr);
  // 17 points are 34 pixels, wider than the 32-pixel picture, so not one tile fits.
  EXPECT_EQ(CCLabelAtlas::labelWithString("0", "fonts/digits.png", 17, 8, '0'), nullptr);
  EXPECT_EQ(CCLabelAtlas::labelWithString("0", "none.png", 8, 8, '0'), nullptr);
  EXPECT_EQ(CCLabelAtlas::labelWithString("0", "none.plist"), nullptr);
}

}  // namespace
}  // namespace tib
