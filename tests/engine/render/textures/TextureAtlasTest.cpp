/*
 * Checks an array of quads in two ways: by reading the order back from memory, and by drawing it
 * and noting which columns turn white. A quad is known by its place, since column n starts at x =
 * 10n, so its left edge divided by ten gives its number. Drawing tells what shows but not in which
 * order, because columns are reported from left to right. Edits made between two draws have to
 * reach the second one.
 */
#include "engine/render/shaders/CCShaderCache.h"
#include "engine/render/textures/CCTextureAtlas.h"
#include "tests/engine/render/DrawingTest.h"

namespace tib {
namespace {

using Quad = CCTextureAtlas::Quad;
using Order = std::vector<int>;

class TextureAtlasTest : public DrawingTest {
protected:
  /// A white square of 10 points in that column.
  static Quad square(int column) {
    const auto corner = [&](float x, float y) {
      return ccV3F_C4B_T2F{{column * 10.f + x, y, 0}, {255, 255, 255, 255}, {}};
    };
    // Top left, bottom left, top right, bottom right. The texture coordinates stay zero because
    // the shader used here takes position and colour.
    return {corner(0, 10), corner(0, 0), corner(10, 10), corner(10, 0)};
  }

  static CCTextureAtlas* atlasOf(int count, size_t capacity) {
    CCTextureAtlas* atlas = CCTextureAtlas::textureAtlasWithTexture(nullptr, capacity);
    // Writing one place past the last quad raises the total, so the atlas grows with each step.
    // The count must fit the capacity, as a refusal would go unnoticed here.
    for (int i = 0; i < count; ++i) atlas->updateQuad(square(i), i);
    return atlas;
  }

  static Order orderOf(const CCTextureAtlas* atlas) {
    Order order;
    for (size_t i = 0; i < atlas->totalQuads(); ++i)
      order.push_back(int(atlas->quadAt(i).bl.vertices.x / 10));
    return order;
  }

  /// The columns that show.
  Order draw(CCTextureAtlas* atlas, size_t count, size_t start = 0) {
    drawFrame([=] {
      CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionColor);
      // Uniform calls in GL write to the program in use, so it has to be current first.
      program->use();
      program->setUniformsForBuiltins();
      atlas->drawNumberOfQuads(count, start);
    });
    Order columns;
    for (int i = 0; i < 10; ++i) {
      // Samples near two opposite corners must both be white, so a partly drawn square does not
      // count. Columns from 10 on are not looked at.
      if (pixelAt({i * 10.0 + 2, 2}).r == 255 && pixelAt({i * 10.0 + 8, 8}).r == 255) columns.push_back(i);
    }
    return columns;
  }
};

TEST_F(TextureAtlasTest, EditsKeepTheOrderAndRefuseWhatIsOutOfRange) {
  // Doubles as the mark of a refusal: an edit listed with this order must answer false and leave
  // the quads alone.
  const Order untouched = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  // A target index counts in the finished array: moving two quads from 1 to 5 puts quad 1 at index
  // 5. Some refusals guard against sums that wrap, as 2 + SIZE_MAX gives 1 and would pass a check
  // on the end alone.
  const std::pair<bool (*)(CCTextureAtlas*), Order> cases[] = {
      {[](CCTextureAtlas* a) { return a->moveQuadsFromIndex(5, 2, 1); }, {0, 5, 6, 1, 2, 3, 4, 7, 8, 9}},
      {[](CCTextureAtlas* a) { return a->moveQuadsFromIndex(1, 2, 5); }, {0, 3, 4, 5, 6, 1, 2, 7, 8, 9}},
      {[](CCTextureAtlas* a) { return a->insertQuadFromIndex(1, 3); }, {0, 2, 3, 1, 4, 5, 6, 7, 8, 9}},
      {[](CCTextureAtlas* a) { return a->insertQuad(square(20), 8); }, {0, 1, 2, 3, 4, 5, 6, 7, 20, 8, 9}},
      {[](CCTextureAtlas* a) { return a->removeQuadsAtIndex(1, 7); }, {0, 8, 9}},
      {[](CCTextureAtlas* a) { return a->resizeCapacity(3); }, {0, 1, 2}},
      {[](CCTextureAtlas* a) { return a->moveQuadsFromIndex(1, 2, 9); }, untouched},
      {[](CCTextureAtlas* a) { return a->moveQuadsFromIndex(0, 2); }, untouched},
      {[](CCTextureAtlas* a) { return a->insertQuad(square(20), 11); }, untouched},
      {[](CCTextureAtlas* a) { return a->updateQuad(square(20), 0xFFFFFFFF); }, untouched},
      {[](CCTextureAtlas* a) { return a->removeQuadsAtIndex(2, SIZE_MAX); }, untouched},
      {[](CCTextureAtlas* a) { return a->fillWithEmptyQuadsFromIndex(9, 3); }, untouched},
      {[](CCTextureAtlas* a) { return a->increaseTotalQuadsWith(2); }, untouched},
  };
  for (const auto& [edit, order] : cases) {
    // One place is spare, so a single insertion fits while growing by two does not.
    CCTextureAtlas* atlas = atlasOf(10, 11);
    EXPECT_EQ(edit(atlas), order != untouched);
    EXPECT_EQ(orderOf(atlas), order);
  }
}

TEST_F(TextureAtlasTest, TenQuadsCostOneDrawAndNoneCostNothing) {
  CCTextureAtlas* atlas = atlasOf(10, 10);
  // The counter is global and keeps running, so only the difference counts.
  const auto before = ccNumberOfDraws;
  EXPECT_EQ(draw(atlas, 10).size(), 10u);
  EXPECT_EQ(draw(atlas, 0).size(), 0u);
  EXPECT_EQ(ccNumberOfDraws - before, 1u);
}

TEST_F(TextureAtlasTest, EveryDrawSeesTheLatestQuads) {
  CCTextureAtlas* atlas = atlasOf(4, 4);
  EXPECT_EQ(draw(atlas, 1, 1), Order({1}));
  EXPECT_EQ(draw(atlas, 4), Order({0, 1, 2, 3}));
  atlas->fillWithEmptyQuadsFromIndex(1, 1);
  EXPECT_EQ(draw(atlas, 4), Order({0, 2, 3}));
  // The quad from index 3 overwrites the one at index 0, so column 0 vanishes while column 3 still
  // shows.
  atlas->moveQuadsFromIndex(3, 0);
  EXPECT_EQ(draw(atlas, 4), Order({2, 3}));
  atlas->resizeCapacity(8);
  // The total jumps from 4 to 8. Places 4 to 6 were never written and must draw nothing.
  atlas->updateQuad(square(7), 7);
  EXPECT_EQ(draw(atlas, atlas->totalQuads()), Order({2, 3, 7}));
}

TEST_F(TextureAtlasTest, StopsWhereSixteenBitIndicesEnd) {
  // Sixteen bits number 65536 vertices, enough for 16384 quads of four, so a capacity of 20000
  // cannot be granted in full.
  CCTextureAtlas* atlas = atlasOf(0, 20000);
  EXPECT_TRUE(atlas->updateQuad(square(5), CCTextureAtlas::maxQuads - 1));
  EXPECT_FALSE(atlas->insertQuad(square(6), 0));
  EXPECT_EQ(takeLog().size(), 1u);
  EXPECT_EQ(draw(atlas, atlas->totalQuads()), Order({5}));

  // Unlike the refused edits above, a failed resize leaves the atlas empty.
  EXPECT_FALSE(atlas->resizeCapacity(SIZE_MAX));
  EXPECT_EQ(atlas->totalQuads(), 0u);
}

}  // namespace
}  // namespace tib
