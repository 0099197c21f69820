/*
 * Draws clipping nodes, dots, segments and polygons, and judges them by pixels read back from the
 * frame or by the vertices they built. For clipping, columnsOf shows a node alone and turns the
 * picture into a string, so an expected string states which strips of the window stay green.
 */
#include "engine/core/actions/Storyboard.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/drawing/CCClippingNode.h"
#include "engine/render/drawing/CCDrawNode.h"
#include "engine/render/sprites/CCSprite.h"
#include "platform/host/GL.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

using testing::ElementsAre;

class DrawingNodes : public EngineTest {
protected:
  // This depth format brings 8 stencil bits, which nested clipping nodes use up one per level.
  DrawingNodes() : EngineTest({.device = "phone-small", .depthFormat = GL_DEPTH24_STENCIL8_OES}) {}

  // Red by default, so a stencil box that got into the picture itself would read as ? in
  // columnsOf.
  static CCNode* box(Rect rect, ccColor4B color = {255, 0, 0, 255}) {
    CCLayerColor* layer = CCLayerColor::layerWithColor(color);
    layer->setPosition(rect.origin);
    layer->setContentSize(rect.size);
    return layer;
  }

  static CCNode* greenWindow() { return box({0, 0, 480, 320}, {0, 255, 0, 255}); }

  static CCClippingNode* clipped(CCNode* content, CCNode* stencil, bool inverted = false) {
    CCClippingNode* clip = CCClippingNode::clippingNodeWithStencil(stencil);
    clip->setInverted(inverted);
    clip->addChild(content);
    return clip;
  }

  /// Draws `node` alone, and reads four columns of 100 points: # is green, . black and ? anything else.
  std::string columnsOf(CCNode* node) {
    scene()->removeAllChildren();
    add(node);
    runFrames();
    std::string columns;
    for (const double x : {50, 150, 250, 350}) {
      const ccColor4B color = pixelAt({x, 50});
      columns += color.r > 0 ? '?' : color.g > 0 ? '#' : '.';
    }
    return columns;
  }
};

TEST_F(DrawingNodes, ClippingNestsAndInverts) {
  const auto nested = [](bool outerInverted, bool innerInverted) {
    // The outer stencil covers columns 1 and 2, the inner one 2 and 3. A column must pass both, so
    // without inversion column 2 is left, and with both inverted column 4.
    return clipped(clipped(greenWindow(), box({100, 0, 200, 100}), innerInverted), box({0, 0, 200, 100}),
                   outerInverted);
  };
  EXPECT_EQ(columnsOf(nested(false, false)), ".#..");
  EXPECT_EQ(columnsOf(nested(false, true)), "#...");
  EXPECT_EQ(columnsOf(nested(true, false)), "..#.");
  EXPECT_EQ(columnsOf(nested(true, true)), "...#");
  EXPECT_EQ(columnsOf(clipped(greenWindow(), nullptr)), "....");
  EXPECT_EQ(columnsOf(clipped(greenWindow(), nullptr, true)), "####");
  EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
}

TEST_F(DrawingNodes, NothingIsClippedWithoutAFreeStencilBit) {
  CCNode* tower = clipped(greenWindow(), box({0, 0, 100, 100}));
  // These eight clips use up the stencil bits from the outside in. The innermost one, 100 wide,
  // finds none free and does not clip, so the 300 of the others show.
  for (int level = 0; level < 8; ++level) tower = clipped(tower, box({0, 0, 300, 100}));
  EXPECT_EQ(columnsOf(tower), "###.");
  restart({.device = "phone-small"});
  EXPECT_EQ(columnsOf(clipped(greenWindow(), box({0, 0, 100, 100}))), "####");
}

TEST_F(DrawingNodes, TheThresholdLeavesOutFaintTexelsOfAStencilThatMayMove) {
  CCNode* stencil = CCNode::node();
  for (const uint8_t alpha : {50, 150}) {
    const Image image = solidImage(100, 100, {255, 255, 255, alpha});
    CCSprite* sprite = CCSprite::spriteWithCGImage(&image, "");
    // The alpha doubles as the x position, which puts the faint sprite in column 1 and the
    // stronger in column 2. Against a threshold of 0.5, 50/255 is about 0.2 and fails, 150/255
    // about 0.59 and passes.
    sprite->setPosition(Point(alpha, 50));
    stencil->addChild(sprite);
  }
  CCClippingNode* clip = clipped(greenWindow(), stencil);
  EXPECT_EQ(columnsOf(clip), "##..");
  clip->setAlphaThreshold(0.5);
  EXPECT_EQ(columnsOf(clip), ".#..");

  // Moves the stronger sprite from 150 to 350, the last column. The long delay keeps the action
  // from finishing, so the 0 at the end comes from columnsOf taking the clip out of the scene.
  stencil->runAction(sequence(placeAt({200, 0}), delay(100)));
  runFrames();
  EXPECT_EQ(columnsOf(clip), "...#");
  EXPECT_EQ(stencil->numberOfRunningActions(), 0u);
}

TEST_F(DrawingNodes, ShapesAreRoundedAndBordered) {
  const ccColor4F red{1, 0, 0, 1}, blue{0, 0, 1, 1};
  const Point square[] = {{300, 100}, {300, 200}, {400, 200}, {400, 100}};
  CCDrawNode* node = add(CCDrawNode::node());
  add(box({0, 300, 20, 20}));
  node->drawDot({50, 50}, 30, red);
  node->drawSegmentFrom({100, 200}, {200, 200}, 20, blue);
  node->drawPolyWithVerts(square, red, 5, blue);
  for (const size_t count : {0, 1}) node->drawPolyWithVerts({square, count}, red, 5, blue);
  // Outlines of no points and of one point must add nothing to the sum: 6 for the dot, 18 for the
  // segment, 30 for the square.
  EXPECT_EQ(node->vertices().size(), 6u + 18 + 30);
  runFrames();
  for (const Point at : {Point(50, 77), Point(350, 150), Point(10, 310)})
    EXPECT_THAT(pixelAt(at), IsColor(255, 0, 0));
  for (const Point at : {Point(150, 217), Point(83, 200), Point(402, 150)})
    EXPECT_THAT(pixelAt(at), IsColor(0, 0, 255));
  // (76, 76) is about 37 from the dot's centre, beyond its radius of 30; (217, 217) is about 24
  // from the segment's end, beyond 20; (407, 150) is 7 outside the square, beyond its border.
  for (const Point at : {Point(76, 76), Point(217, 217), Point(407, 150)})
    EXPECT_THAT(pixelAt(at), IsColor(0, 0, 0));

  node->clear();
  runFrames();
  EXPECT_THAT(pixelAt({350, 150}), IsColor(0, 0, 0));
}

TEST_F(DrawingNodes, DotsAndSegmentsCarryTheirPlaceAcrossTheEdge) {
  // x, y, then the place relative to the edge that the shader fades by.
  using Vertex = std::array<float, 4>;
  const auto verticesOf = [](const CCDrawNode& node) {
    std::vector<Vertex> vertices;
    for (const ccV2F_C4B_T2F& v : node.vertices())
      vertices.push_back({v.vertices.x, v.vertices.y, v.texCoords.u, v.texCoords.v});
    return vertices;
  };
  const ccColor4F green{0, 1, 0, 1};

  CCDrawNode* dot = CCDrawNode::node();
  dot->drawDot({0, 0}, 10, green);
  EXPECT_THAT(verticesOf(*dot),
              ElementsAre(Vertex{-10, -10, -1, -1}, Vertex{-10, 10, -1, 1}, Vertex{10, 10, 1, 1},
                          Vertex{-10, -10, -1, -1}, Vertex{10, 10, 1, 1}, Vertex{10, -10, 1, -1}));

  CCDrawNode* segment = CCDrawNode::node();
  segment->drawSegmentFrom({0, 0}, {10, 0}, 2, green);
  // The caps reach 2 beyond the ends, so x runs from -2 to 12. The first place value is 0 along
  // the body and 1 or -1 at the tips; the second is 1 or -1 at the sides.
  const Vertex headRight{12, -2, 1, -1}, headLeft{12, 2, 1, 1}, toRight{10, -2, 0, -1}, toLeft{10, 2, 0, 1},
      fromRight{0, -2, 0, -1}, fromLeft{0, 2, 0, 1}, tailRight{-2, -2, -1, -1}, tailLeft{-2, 2, -1, 1};
  EXPECT_THAT(
      verticesOf(*segment),
      ElementsAre(headRight, headLeft, toRight, toLeft, headLeft, toRight, toLeft, fromRight, toRight, toLeft,
                  fromRight, fromLeft, tailRight, fromRight, fromLeft, tailRight, tailLeft, fromLeft));
  for (const ccV2F_C4B_T2F& v : segment->vertices()) {
    EXPECT_EQ(std::tuple(v.colors.r, v.colors.g, v.colors.b, v.colors.a), std::tuple(0, 255, 0, 255));
  }
}

}  // namespace
}  // namespace tib
