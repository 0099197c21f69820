/*
 * Checks bitmap fonts from the parsed text to the drawn label. The fixture writes one small font,
 * and tests build labels from it and compare glyph centres, sizes, wrapped text or pixels that
 * follow from its numbers. Glyph sprites are found by tag, the index of their character in the
 * text.
 */
#include "engine/render/labels/CCBMFontConfiguration.h"
#include "engine/render/labels/CCLabelBMFont.h"
#include "tests/engine/render/sprites/SpriteFixture.h"

namespace tib {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr std::string_view fontText = R"(info face="Test" size=32
common lineHeight=32 base=26 scaleW=256 scaleH=256 pages=1
page id=0 file="white.png"
chars count=5
char id=65 x=0 y=0 width=20 height=24 xoffset=1 yoffset=4 xadvance=22 page=0
char id=86 x=20 y=0 width=20 height=24 xoffset=1 yoffset=4 xadvance=22 page=0
char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10 page=0
char id=8364 x=40 y=0 width=30 height=24 xoffset=0 yoffset=4 xadvance=22 page=0
kernings count=1
kerning first=65 second=86 amount=-2
)";

class BitmapFontTest : public SpriteFixture {
protected:
  void SetUp() override {
    SpriteFixture::SetUp();
    writeResource("test.fnt", fontText);
  }

  static CCLabelBMFont* labelOf(std::string_view text, float width = -1,
                                TextAlignment alignment = TextAlignment::left) {
    return CCLabelBMFont::labelWithString(text, "test.fnt", width, alignment);
  }

  static Point centreOf(const CCLabelBMFont* label, int64_t index) {
    return label->getChildByTag(index)->position();
  }
};

TEST_F(BitmapFontTest, ValuesCountByPositionAndBrokenLinesAreSkipped) {
  const auto font = allocate<CCBMFontConfiguration>();
  // Values are taken by their place in the line, whatever their keys. Pages 1 and 2 lack a
  // properly quoted name and char 66 has no values, so they are skipped; char 67 has one value and
  // the rest become 0. 65543 comes out in 16 bits: 65543 - 65536 = 7.
  font->initWithText(
      "page id=0 file=\"a.png\"\r\n"
      "page id=1 file=b.png\n"
      "page id=2 file=\"c.png\n"
      "chars count=7 \n"
      "char a=65 b=1 c=2 d=3 e=4 f=-5 g= 6 h=65543\r\n"
      "char id=66\n"
      "char id=67 x=9\n"
      "kerning first=65",
      "fonts/gold.fnt");
  EXPECT_EQ(font->atlasName(), "fonts/a.png");
  const BMFontDef* glyph = font->glyph('A');
  ASSERT_NE(glyph, nullptr);
  EXPECT_EQ(glyph->rect, Rect(1, 2, 3, 4));
  EXPECT_THAT((std::array{glyph->xOffset, glyph->yOffset, glyph->xAdvance}), ElementsAre(-5, 6, 7));
  EXPECT_EQ(font->glyph('C')->rect, Rect(9, 0, 0, 0));
  EXPECT_THAT(font->description(), testing::HasSubstr("Glphys:2 Kernings:1"));
}

TEST_F(BitmapFontTest, AFontIsReadOnceUntilThePurge) {
  // Holding the font keeps its address from being reused, so the inequality after the purge means
  // a new read.
  const Ref<CCBMFontConfiguration> font = loadFntConfiguration("test.fnt");
  EXPECT_EQ(loadFntConfiguration("test.fnt"), font);
  CCLabelBMFont::purgeCachedData();
  EXPECT_NE(loadFntConfiguration("test.fnt"), font);
}

TEST_F(BitmapFontTest, AMissingFontIsReportedAndChangesNothing) {
  EXPECT_EQ(CCLabelBMFont::labelWithString("A", "none.fnt"), nullptr);
  EXPECT_THAT(takeLog(), ElementsAre(StartsWith("vellum: Error parsing FNTfile none.fnt: ")));
  EXPECT_THAT(takeLog(LogKind::missingResource), ElementsAre("none.fnt"));

  CCLabelBMFont* label = labelOf("A");
  label->setFntFile("none.fnt");
  label->setString("AV");
  EXPECT_EQ(label->contentSize(), Size(42, 32));
}

TEST_F(BitmapFontTest, GlyphsAreKernedAndMeasuredInPoints) {
  writeResource("test-hd.fnt", fontText);
  writeResource("white-hd.png", solidImage(256, 256, {255, 255, 255, 255}));
  for (const double scale : {1, 2}) {
    restart({.device = scale == 1 ? "phone-small" : "phone"});
    const CCLabelBMFont* label = add(labelOf("AV"));
    // The offset 1 plus half of 20 gives 11; for V the pen is at 22 - 2 = 20, giving 31. Both font
    // files hold the same pixel numbers, so the hd one measures half as much in points.
    EXPECT_EQ(centreOf(label, 0), Point(11, 16) / scale);
    EXPECT_EQ(centreOf(label, 1), Point(31, 16) / scale);
    EXPECT_EQ(label->contentSize(), Size(42, 32) / scale);
    EXPECT_EQ(drawsInAFrame(), 1u);
  }
}

TEST_F(BitmapFontTest, ContentSizes) {
  // A last newline adds no line. In A€ the last glyph counts by its width, 22 + 30, not its
  // advance. A missing glyph takes no room and doesn't break the kerning of its neighbours.
  const std::pair<const char*, Size> cases[] = {{"AA\n", {44, 32}}, {"A\nA", {22, 64}}, {"A€", {52, 32}},
                                                {"A?V", {42, 32}},  {"??", {0, 32}},    {"", {}}};
  for (const auto& [text, size] : cases) EXPECT_EQ(labelOf(text)->contentSize(), size) << text;
  // The pair is kerned across the line break too: -2 + 1 + 10 = 9.
  EXPECT_EQ(centreOf(labelOf("A\nV"), 2), Point(9, 16));
  // The emoji takes two places in the index, as in UTF-16, which puts A at 3.
  EXPECT_EQ(centreOf(labelOf("€😀A"), 3), Point(33, 16));
}

TEST_F(BitmapFontTest, SurplusSpritesAreHiddenAndNewOnesTakeTheTint) {
  CCLabelBMFont* label = add(labelOf("AV"));
  label->setAnchorPoint({0, 0});
  label->setString("A");
  EXPECT_EQ(label->childCount(), 2u);
  label->setColor({255, 0, 0});
  label->setOpacity(128);
  runFrames();
  EXPECT_THAT(pixelAt({11, 16}), IsColor(128, 0, 0));
  EXPECT_THAT(pixelAt({31, 16}), IsColor(0, 0, 0));

  label->setString("AVA");
  runFrames();
  EXPECT_THAT(pixelAt({53, 16}), IsColor(128, 0, 0));
  // Emptying the label keeps the size of the text before, 22 - 2 + 22 + 22 = 64.
  label->setString("");
  EXPECT_EQ(label->contentSize(), Size(64, 32));
}

TEST_F(BitmapFontTest, WrapsAtWords) {
  // At 22 for A and 10 for a space, AA AA takes 98 of the 110 points and a further word goes
  // below. A word wider than the limit stays whole on its own line.
  const std::pair<const char*, const char*> cases[] = {{"AAA  AAA", "AAA\nAAA"},
                                                       {"AA AA AA AA", "AA AA\nAA AA"},
                                                       {"AAA\n\nAA AA A", "AAA\n\nAA AA\nA"},
                                                       {"A??A AAAA€", "A??A\nAAAA€"},
                                                       {"AAAAAAAA A AAAAAAAA", "AAAAAAAA\nA\nAAAAAAAA"}};
  for (const auto& [text, wrapped] : cases) EXPECT_EQ(labelOf(text, 110)->string(), wrapped);

  CCLabelBMFont* label = labelOf("AAA AAA", 110);
  label->setWidth(0);
  EXPECT_EQ(label->string(), "AAA AAA");
}

TEST_F(BitmapFontTest, EachLineIsAlignedByItsOwnWidth) {
  CCLabelBMFont* label = labelOf("\nAAA\nA?", -1, TextAlignment::center);
  // A line ends at the right edge of its last glyph: 65 for AAA, 21 for A?. Centred in 66, the
  // first moves by 0.5 to 11.5 and the second by 22.5 to 33.5, both rounded up; aligned right, the
  // second moves by 45.
  EXPECT_EQ(centreOf(label, 1), Point(12, 48));
  EXPECT_EQ(centreOf(label, 5), Point(34, 16));
  label->setAlignment(TextAlignment::right);
  EXPECT_EQ(centreOf(label, 5), Point(56, 16));
}

}  // namespace
}  // namespace tib
