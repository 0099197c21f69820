/*
 * Checks how fonts are found and how text is measured, broken into lines and drawn. The line tests
 * give the width of the box as a sample text measured in the same font, so they hold without pixel
 * numbers. The drawing tests render a single letter and compare the boxes around its pixels of one
 * colour.
 */
#include <gmock/gmock.h>

#include "platform/media/Text.h"

namespace tib {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class TextTest : public testing::Test {
protected:
  std::vector<std::string> lines(std::string_view text, std::string_view widest, int rows,
                                 LineBreakMode mode) const {
    return breakLines(text, font, Size(font.widthOf(widest), rows * font.lineHeight()), mode);
  }

  /// The box around the pixels that are mostly of that colour.
  Rect inkOf(const TextStyle& style, TextColor color) const {
    Image image = Image::blank(200, 80);
    drawText(image, "H", font, {20, 10, 160, 60}, style);
    int left = image.width, right = 0, top = image.height, bottom = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const uint8_t* p = image.pixel(x, y);
        // The three colour differences together may reach 100, which leaves out the faint pixels
        // at a letter's rim. The alpha test matters for black: a clear pixel is 0, 0, 0 as well
        // and would otherwise count as ink.
        if (std::abs(p[0] - color.r) + std::abs(p[1] - color.g) + std::abs(p[2] - color.b) > 100 || p[3] < 20)
          continue;
        left = std::min(left, x), right = std::max(right, x + 1);
        // The right and bottom edges are exclusive, hence the + 1, so that width and height are
        // plain differences.
        top = std::min(top, y), bottom = std::max(bottom, y + 1);
      }
    }
    return Rect(left, top, right - left, bottom - top);
  }

  const Font font = Font::named("Helvetica-Bold", 40).value();
};

TEST_F(TextTest, KnowsTheSystemFontsAndNoOthers) {
  for (const char* name : {"Helvetica", "Marker Felt", "Kabel", "Doctor Soos Bold", "Dosis-Light"}) {
    EXPECT_TRUE(Font::named(name, 12)) << name;
  }
  EXPECT_FALSE(Font::named("Nobody", 12));
  EXPECT_FALSE(Font::named("Dosis-Nobody", 12));
  EXPECT_FALSE(Font::named("Helvetica", 0));
  EXPECT_FALSE(Font::registerFile("/no/such/font.ttf"));
}

TEST_F(TextTest, MeasuresTheWidestLineAndAllRows) {
  EXPECT_EQ(measureText("", font), Size());
  // The carriage return and line feed make one break and the empty line counts, which gives three
  // rows.
  EXPECT_EQ(measureText("a\r\n\nwidest", font), Size(font.widthOf("widest"), 3 * font.lineHeight()));
  EXPECT_NEAR(font.lineHeight(), 50, 2);
}

TEST_F(TextTest, WrapsAtWordsOrCharacters) {
  EXPECT_THAT(lines("one two  three", "one two t", 9, LineBreakMode::wordWrap),
              ElementsAre("one two", "three"));
  EXPECT_THAT(lines("one two three", "one two t", 9, LineBreakMode::characterWrap),
              ElementsAre("one two t", "hree"));
  // A word wider than the box is broken between characters, not between the two bytes of an
  // umlaut; the b finds no room in the three rows.
  EXPECT_THAT(lines("äääää b", "ää", 3, LineBreakMode::wordWrap), ElementsAre("ää", "ää", "ä"));
  // Even in a box of no width each line takes one character, so the breaking comes to an end.
  EXPECT_THAT(lines("ab", "", 9, LineBreakMode::wordWrap), ElementsAre("a", "b"));
}

TEST_F(TextTest, TheModesDifferInTheLastLineThatFits) {
  const std::pair<LineBreakMode, const char*> cases[] = {
      {LineBreakMode::wordWrap, "ab"},
      {LineBreakMode::clip, "ab cdefgh"},
      {LineBreakMode::headTruncation, "…[a-z]*xyz"},
      {LineBreakMode::tailTruncation, "ab c[a-z]*…"},
      {LineBreakMode::middleTruncation, "ab[a-z ]*…[a-z]*yz"},
  };
  for (const auto& [mode, pattern] : cases) {
    const auto shown = lines("first\nab cdefghijklmnopqrstuvwxyz", "ab cdefgh", 2, mode);
    ASSERT_THAT(shown, ElementsAre("first", MatchesRegex(pattern)));
    // The ellipsis counts towards the width, so a truncated line has to give up letters for it.
    EXPECT_LE(font.widthOf(shown[1]), font.widthOf("ab cdefgh"));
    // A box with no height still shows one line, and a line that fits stays as it is in every
    // mode.
    EXPECT_THAT(lines("short", "ab cdefgh", 0, mode), ElementsAre("short"));
  }
}

TEST_F(TextTest, AlignsWithinTheBox) {
  const TextColor white{255, 255, 255};
  // The box spans 20 to 180. The tolerance leaves room for the blank margin that a glyph carries
  // at its sides.
  EXPECT_NEAR(inkOf({.alignment = TextAlignment::left}, white).minX(), 20, 4);
  EXPECT_NEAR(inkOf({.alignment = TextAlignment::center}, white).centre().x, 100, 2);
  EXPECT_NEAR(inkOf({.alignment = TextAlignment::right}, white).maxX(), 180, 4);
}

TEST_F(TextTest, StrokeAndShadowLieAroundTheLetters) {
  const TextColor white{255, 255, 255}, red{255, 0, 0}, black{0, 0, 0};
  const Rect letter = inkOf({}, white);

  const Rect stroke = inkOf({.stroke = TextStroke{red, 6}}, red);
  // A stroke of 6 is centred on the outline, so 3 of it lie outside the letter.
  EXPECT_NEAR(stroke.minX(), letter.minX() - 3, 1);
  EXPECT_NEAR(stroke.maxY(), letter.maxY() + 3, 1);

  const Rect shadow = inkOf({.shadow = TextShadow{{40, -8}}}, black);
  EXPECT_NEAR(shadow.maxX(), letter.maxX() + 40, 1);
  // The image's rows count downwards and the offset's y upwards: -8 puts the shadow 8 rows lower.
  EXPECT_NEAR(shadow.maxY(), letter.maxY() + 8, 1);
  // The second value blurs the shadow, which spreads it beyond the sharp one's edge.
  EXPECT_GT(inkOf({.shadow = TextShadow{{40, -8}, 5}}, black).maxX(), shadow.maxX());
}

}  // namespace
}  // namespace tib
