/*
 * Checks the baking of art, from expressions in braces up to finished sheets, fonts and error
 * messages. The Art fixture writes shared parts into the workshop's sources, and tests add lists
 * of pictures to them. draw() renders one picture in memory for a look at its pixels, while bake()
 * runs the art jobs, whose files are read back with baked(). The expected pixels follow from the
 * sizes and colours of the shared parts, so a change there reaches many tests.
 */
#include "tests/tools/bake/Workshop.h"
#include "tools/bake/art/ArtJobs.h"
#include "tools/bake/art/Atlas.h"
#include "tools/bake/art/Value.h"

namespace tib::bake {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Alpha is the highest byte, then red, green and blue.
constexpr uint32_t red = 0xffff0000, blue = 0xff0000ff, black = 0xff000000, clear = 0;

// Throws for any name but x, so a case that passes with another name in it shows that the name was
// not looked up.
Value onlyX(const std::string& name) { return name == "x" ? 3 : throw std::runtime_error("unknown"); }

// With x = 3, 10 - x - 2 groups from the left to 5, -1 % x takes the divisor's sign and gives 2,
// and sin counts in degrees. The branch not chosen, unknown[9], must stay unevaluated.
TEST(Expression, Evaluates) {
  const std::pair<const char*, const char*> cases[] = {
      {"M{1 + x * 2} {-x - 1}", "M7 -4"},
      {"{10 - x - 2} {-1 % x} {1..x}", "5 2 1 2 3"},
      {"{x > 2 and not x == 4 ? 'yes' : unknown[9]}", "yes"},
      {"{[[1, 2], [x, 4]][1][0]} {x in '2 3'}", "3 1"},
      {"{mix(#000, #ff8040, .5)} {pad(x, 4)} {sin(180)}", "#804020 0003 0"},
      {"{keys(1, 0, 10, 4)} {cycle(.75, [0, 2], [10, 4])} {pick(-1, 'a', 'b')}", "4 5 3 b"},
  };
  for (const auto& [text, result] : cases) EXPECT_EQ(interpolate(text, onlyX).text(), result) << text;
  for (const char* bad : {"{1 +}", "{(1}", "{1", "{y}", "{[1][1]}", "{sin()}", "{1 / 0}", "{shade('red')}"}) {
    EXPECT_THROW(interpolate(bad, onlyX).text(), std::runtime_error) << bad;
  }
}

// A dot is a square of 2r around its origin, so 4 wide by default, and a pair lays its children at
// x -6 and 6. The line numbers of this text matter too: FaultsNameTheirFileAndLine expects them.
struct Art : Workshop {
  Art() {
    write("art/shared/parts.svg", R"(<svg><palette ink="#000" line="2" paint="#f00"/>
      <palette id="cold" paint="#00f"/>
      <symbol id="dot" r="2"><rect x="{-r}" y="{-r}" width="{2*r}" height="{2*r}" fill="{paint}"/></symbol>
      <symbol id="pair"><for side="[-1, 1]"><g x="{side * 6}"><slot/></g></for></symbol>
      <symbol id="endless"><endless/></symbol></svg>)");
  }

  // At scale 1 a unit is a pixel, and the origin lies at 10, 10 of the 20. The markup goes into a
  // TOML literal string, so it cannot hold a single quote.
  Image draw(const std::string& markup) {
    write("art/one/list.toml", "name = 'A'\nsize = 20\ndraw = '" + markup + "'");
    const Catalogue catalogue = readCatalogue(options.sources / "art");
    EXPECT_THAT(catalogue.errors, IsEmpty());
    return renderPicture(catalogue.pictures.at(0), 1);
  }

  Report bake() { return bakeAll(options, {{"art", planArt}}); }
};

TEST_F(Art, PartsTakeChildrenAndPalettes) {
  // The children see the pair's own side: -1 draws the plain red dot around 4, 1 the cold blue one
  // around 16, and 10 lies in the gap.
  const Image image = draw(R"(<pair><dot if="side > 0" palette="cold"/><else><dot/></else></pair>)");
  EXPECT_THAT((std::array{image.at(4, 10), image.at(10, 10), image.at(16, 10)}),
              ElementsAre(red, clear, blue));
}

TEST_F(Art, ChildrenKeepTheirOwnVariables) {
  // The outer side of 0 must win over the pair's, which keeps the dot at y 10. With the pair's -1
  // it would move up to y 2 and leave this pixel clear.
  EXPECT_EQ(draw(R"(<let side="0"/><pair><dot y="{side * 8}"/></pair>)").at(4, 10), red);
}

TEST_F(Art, TheNearestDefinitionWins) {
  write("art/one/own.svg", R"(<svg><symbol id="dot"><circle r="5" fill="#00f"/></symbol></svg>)");
  EXPECT_EQ(draw("<dot/>").at(10, 10), blue);
  EXPECT_EQ(draw("<shared.dot/>").at(10, 10), red);
}

// The dots cover 6 to 10 and 10 to 14, and the line is 2 wide, so 15 is black and 16 clear. Pixel
// 9 would be black if the second dot had an outline of its own.
TEST_F(Art, AnOutlineGoesAroundItsChildrenTogether) {
  const Image image = draw(R"(<outline><dot x="-2"/><dot x="2"/></outline>)");
  EXPECT_THAT((std::array{image.at(9, 10), image.at(15, 10), image.at(16, 10)}),
              ElementsAre(red, black, clear));
}

TEST_F(Art, ALabelShrinksToItsWidth) {
  const Image image = draw(R"(<label text="HH" size="40" width="14" outline="0"/>)");
  std::vector<int> inked;
  for (int x = 0; x < 20; ++x) {
    if (image.at(x, 10) != clear) inked.push_back(x);
  }
  ASSERT_THAT(inked, Not(IsEmpty()));
  // A width of 14 centred in 20 leaves 3 at each side, so ink runs from 3 to 16, give or take a
  // pixel for the letters' edges.
  EXPECT_THAT(inked.front(), testing::AnyOf(3, 4));
  EXPECT_THAT(inked.back(), testing::AnyOf(15, 16));
}

TEST_F(Art, SheetsRepeatTheEdgesOfTheirFrames) {
  write("art/list.toml", R"(name = "A"
    size = 4
    draw = "dot")");
  const Catalogue catalogue = readCatalogue(options.sources / "art");
  const Atlas atlas(Target::Form::sheet, {&catalogue.pictures.at(0)});
  // Size 4 is 8 pixels at scale 2, placed behind a border of 2. The frame thus ends at row 9, and
  // 0, 11 is a corner of the border that repeats its red edge.
  EXPECT_THAT(atlas.propertyList("S-hd.png", 2), HasSubstr("{{2,2},{8,8}}"));
  EXPECT_EQ(atlas.render(2).at(0, 11), red);
}

TEST_F(Art, FilesAndEditionsAddToASheetAndItsTwin) {
  const std::string head = "sheet = 'S'\nsize = 4\ndraw = 'dot'\n";
  write("art/a.toml", head + "twins = { T = 'S' }\nname = 'Run_{nnnn}'\nframes = 2");
  write("art/b.toml",
        head + "picture = [{ name = 'Run_0002', edition = 2, size = 9 }, { name = 'B', sheet = 'T' }]");
  EXPECT_THAT(bake().errors, IsEmpty());
  EXPECT_THAT(baked("common/S.plist"), testing::AllOf(HasSubstr("B.png"), Not(HasSubstr("{9,9}"))));
  // An edition's sheet is whole: it has the common Run_0001 beside its own Run_0002, whose size of
  // 9 becomes 18 here. B was added to T, yet must appear in S as well.
  EXPECT_THAT(baked("edition-2/T-hd.plist"),
              testing::AllOf(HasSubstr("Run_0001.png"), HasSubstr("{18,18}"), HasSubstr("T-hd.png")));
  EXPECT_EQ(baked("common/S-hd.png"), baked("common/T-hd.png"));
}

TEST_F(Art, APictureOfOneScaleReplacesThatOfBothOnlyThere) {
  write("art/a.toml",
        "draw = 'dot'\npicture = [{ name = 'A', size = 4 }, { name = 'A', size = 6, scale = 1 },\n"
        "  { name = 'A', size = 8, scale = 1, edition = 2 }, { name = 'B', size = 4, scale = 2 }]");
  EXPECT_THAT(bake().errors, IsEmpty());
  // From the header of the file.
  const auto width = [&](const std::string& file) { return static_cast<uint8_t>(baked(file).at(19)); };
  // Byte 19 is the lowest of a PNG's width, enough for widths up to 255. The entry for scale 1
  // gives 6 here, while the one for both scales still gives the other file its 4 * 2 = 8.
  EXPECT_EQ(width("common/A.png"), 6);
  EXPECT_EQ(width("common/A-hd.png"), 8);
  EXPECT_EQ(width("edition-2/A.png"), 8);
  EXPECT_FALSE(std::filesystem::exists(options.output / "edition-2/A-hd.png")) << "the common one serves";
  EXPECT_TRUE(std::filesystem::exists(options.output / "common/B-hd.png"));
  EXPECT_FALSE(std::filesystem::exists(options.output / "common/B.png"));

  // Two entries of the same name, scale and edition clash instead of one replacing the other.
  write("art/a.toml",
        "size = 4\ndraw = 'dot'\npicture = [{ name = 'A', scale = 1 }, { name = 'A', scale = 1 }]");
  EXPECT_THAT(bake().errors, ElementsAre(HasSubstr("a.toml:3: 'A' is also at")));
}

TEST_F(Art, AFontListsItsGlyphsAtBothScales) {
  write("art/font.toml", "font = 'F'\ncharacters = 'ü'\nsize = [12, 20]\nadvance = 8\ndraw = 'dot'");
  EXPECT_THAT(bake().errors, IsEmpty());
  // The letter is code point 252. Its 12 by 20 and advance of 8 double, and the offset centres the
  // glyph on its advance: (16 - 24) / 2 = -4.
  EXPECT_THAT(baked("common/F-hd.fnt"),
              HasSubstr("char id=252 x=2 y=2 width=24 height=40 xoffset=-4 yoffset=0 xadvance=16"));
}

TEST_F(Art, FaultsNameTheirFileAndLine) {
  // A fault is told where it arises: a bad value for r shows up in the shared part that reckons
  // with it, not in the list that passed it. Two frames under a name without a number clash with
  // each other.
  const std::pair<const char*, const char*> cases[] = {
      {"{ name = 'A', draw = 'nothing' }", "list.toml:3: unknown part 'nothing'"},
      {"{ name = 'A', draw = '<dot radius=\"1\"/>' }", "list.toml:3: 'dot' has no parameter 'radius'"},
      {"{ name = 'A', draw = '<dot r=\"wide\"/>' }", "parts.svg:3: 'wide' is not a number"},
      {"{ name = 'A', draw = 'endless' }", "parts.svg:5: a part draws itself"},
      {"{ name = 'A', draw = '<dot>' }", "list.toml:3: mismatched tag"},
      {"{ name = 'A', draw = 'dot', frames = 2 }", "list.toml:3: 'A' is also at"},
      {"{ name = 'A-hd', draw = 'dot' }", "list.toml:3: 'A-hd' cannot be"},
      {"{ name = 'A', draw = 'dot', edition = 4 }", "list.toml:3: unknown edition"},
      {"{ name = }", "list.toml:3: "},
  };
  for (const auto& [picture, message] : cases) {
    write("art/list.toml", std::string("size = 4\npicture = [\n") + picture + "]");
    EXPECT_THAT(bake().errors, ElementsAre(HasSubstr(message))) << picture;
  }
}

}  // namespace
}  // namespace tib::bake
