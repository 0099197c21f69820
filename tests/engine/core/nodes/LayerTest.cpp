/*
 * Checks layers by the pixels they leave on screen, by the corner colours a gradient computes, and
 * by which layer of a multiplex is running. Pixel checks need a frame to run after each change,
 * whereas gradient corners can be read from the layer directly.
 */
#include "engine/core/nodes/CCLayerGradient.h"
#include "engine/core/nodes/CCLayerMultiplex.h"
#include "platform/base/Exception.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

using LayerTest = EngineTest;

constexpr ccColor4B white{255, 255, 255, 255}, black{0, 0, 0, 255};

TEST_F(LayerTest, ColourLayersStackByOrderAndArrival) {
  CCLayerColor* red = add(CCLayerColor::layerWithColor({255, 0, 0, 255}), 0);
  add(CCLayerColor::layerWithColor({0, 255, 0, 255}), -1);
  add(CCLayerColor::layerWithColor({0, 0, 255, 255}), 0);
  // The counter runs on across frames here, so the frame's own draws are the difference.
  const unsigned long drawsBefore = ccNumberOfDraws;
  runFrames();
  EXPECT_THAT(pixelAt({100, 100}), IsColor(0, 0, 255));
  EXPECT_EQ(ccNumberOfDraws - drawsBefore, 3u);

  // The order stays 0, but reordering makes red the latest arrival and so puts it above blue.
  scene()->reorderChild(red, 0);
  runFrames();
  EXPECT_THAT(pixelAt({100, 100}), IsColor(255, 0, 0));
}

TEST_F(LayerTest, ColourLayerBlendsAndFollowsItsSizeAndColour) {
  restart({.colorFormat = colorFormatRGB565});
  CCLayerColor* layer = add(CCLayerColor::layerWithColor({255, 0, 0, 128}, 50, 40));
  runFrames();
  // Half-transparent red over black gives about 128. The tolerance of 8 allows for the 5 bits of
  // red in this format, whose levels lie about 8 apart.
  EXPECT_THAT(pixelAt({49, 39}), IsColor(128, 0, 0, 8));
  EXPECT_THAT(pixelAt({51, 39}), IsColor(0, 0, 0));

  // Changes the width alone: the layer still ends at y = 40, between the two points sampled below.
  layer->changeWidth(100);
  layer->setColor({0, 255, 0});
  layer->setOpacity(255);
  runFrames();
  EXPECT_THAT(pixelAt({99, 39}), IsColor(0, 255, 0));
  EXPECT_THAT(pixelAt({99, 41}), IsColor(0, 0, 0));
}

TEST_F(LayerTest, GradientEndsWhereItsVectorPoints) {
  const struct {
    Point vector;
    bool compressed;
    // Expected green at bottom left, bottom right, top left and top right, running from white at
    // the start to black at the end. The vector's length does not matter, as {5, 0} shows, and a
    // zero vector leaves the start colour everywhere. Without compression the ramp spans the
    // diagonal, so a vertical vector reaches just (1 - 0.7071) / 2 = 0.14645 and its counterpart
    // 0.85355.
    std::array<float, 4> corners;
  } cases[] = {
      {{0, -1}, true, {0, 0, 1, 1}},    {{5, 0}, true, {1, 0, 1, 0}},
      {{1, 1}, true, {1, 0.5, 0.5, 0}}, {{0, -1}, false, {0.14645, 0.14645, 0.85355, 0.85355}},
      {{0, 0}, true, {1, 1, 1, 1}},
  };
  for (const auto& [vector, compressed, corners] : cases) {
    CCLayerGradient* layer = CCLayerGradient::layerWithColor(white, black, vector);
    if (!compressed) layer->setCompressedInterpolation(false);
    for (size_t i = 0; i < corners.size(); ++i) {
      EXPECT_NEAR(layer->squareColors()[i].g, corners[i], 1e-4) << testing::PrintToString(vector) << i;
    }
  }

  CCLayerGradient* faded = CCLayerGradient::layerWithColor({255, 255, 255, 102}, black);
  faded->setOpacity(51);
  // The start colour's own alpha, 102 / 255 = 0.4, is multiplied by the layer's opacity, 51 / 255
  // = 0.2. The black end is opaque, so 0.2 remains there.
  EXPECT_NEAR(faded->squareColors()[2].a, 0.4 * 0.2, 1e-4);
  EXPECT_NEAR(faded->squareColors()[0].a, 0.2, 1e-4);
}

TEST_F(LayerTest, MultiplexShowsOneLayerAndRefusesOneThatItGaveAway) {
  const Ref<CCLayer> first = CCLayer::node(), second = CCLayer::node();
  CCLayerMultiplex* multiplex = add(CCLayerMultiplex::layerWithLayers({first, second, nullptr}));
  EXPECT_TRUE(first->isRunning());

  multiplex->switchTo(1);
  EXPECT_FALSE(first->isRunning());
  multiplex->switchToAndReleaseMe(0);
  drainPool();
  // After the pool is drained the test's own Ref is the last owner, so the multiplex has really
  // let go.
  EXPECT_EQ(second->retainCount(), 1);

  // Slot 1 was given away and slot 2 was null from the start. Both refusals must leave the first
  // layer showing.
  EXPECT_THROW(multiplex->switchTo(1), Exception);
  EXPECT_THROW(multiplex->switchTo(2), Exception);
  EXPECT_TRUE(first->isRunning());
}

}  // namespace
}  // namespace tib
