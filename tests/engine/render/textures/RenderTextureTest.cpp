/*
 * Draws into offscreen targets and inspects the result through saved files, images in memory or
 * the screen. Sizes and positions are in points while the pictures hold two pixels per point, so a
 * target of 100 by 50 reads back as 200 by 100. Picture rows count from the top and screen
 * coordinates from the bottom, hence the checks near both edges. Drawing goes between
 * beginWithClear and end, and end has to hand back the state that it found.
 */
#include "engine/core/math/MatrixStack.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/textures/CCRenderTexture.h"
#include "platform/host/GL.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

class RenderTextureTest : public EngineTest {
protected:
  /// Covers the upper half of a target of 100 by 50.
  static CCNode* redBar() {
    CCLayerColor* bar = CCLayerColor::layerWithColor({255, 0, 0, 255}, 100, 25);
    bar->setPosition({0, 25});
    return bar;
  }

  // Nine floats hold the viewport, clear colour and framebuffer binding, and sixteen more follow
  // for the top of each matrix stack, so one vector comparison covers them all.
  static std::vector<float> drawingState() {
    std::vector<float> state(9);
    glGetFloatv(GL_VIEWPORT, &state[0]);
    glGetFloatv(GL_COLOR_CLEAR_VALUE, &state[4]);
    glGetFloatv(GL_FRAMEBUFFER_BINDING, &state[8]);
    for (const MatrixMode mode : {MatrixMode::projection, MatrixMode::modelView}) {
      kmMat4 top;
      ccMatrixStackCopyTop(mode, top);
      state.insert(state.end(), std::begin(top.mat), std::end(top.mat));
    }
    return state;
  }
};

TEST_F(RenderTextureTest, SavesAnUprightPictureAtTheContentScale) {
  CCRenderTexture* target = CCRenderTexture::renderTextureWithWidth(100, 50);
  // The size is settled at creation, so this call must change nothing.
  target->setContentSize({1, 1});
  EXPECT_EQ(target->contentSize(), Size(100, 50));
  target->beginWithClear(0, 0, 1, 1);
  redBar()->visit();
  target->end();

  for (const tCCImageFormat format : {kCCImageFormatPNG, kCCImageFormatJPEG}) {
    ASSERT_TRUE(target->saveToFile("shot", format));
    const Image image = loadImage(resources().path("shot")).value();
    EXPECT_EQ(Size(image.width, image.height), Size(200, 100));
    // The bar spans y 25 to 50, which are picture rows 0 to 49. The tolerance of 4 leaves room for
    // JPEG loss.
    EXPECT_THAT(colorAt(image, 195, 5), IsColor(255, 0, 0, 4));
    EXPECT_THAT(colorAt(image, 5, 95), IsColor(0, 0, 255, 4));
  }
  EXPECT_FALSE(target->saveToFile("other", tCCImageFormat(2)));
}

TEST_F(RenderTextureTest, EndRestoresTheDrawingStateEvenWhenNested) {
  CCRenderTexture* outer = CCRenderTexture::renderTextureWithWidth(100, 50);
  CCRenderTexture* inner =
      CCRenderTexture::renderTextureWithWidth(8, 8, kCCTexture2DPixelFormat_RGB565, GL_DEPTH24_STENCIL8_OES);
  // Without this the model-view matrix could be reset to the identity by end and still compare
  // equal.
  ccMatrixStackTranslate(3, 4, 0);
  const auto onScreen = drawingState();
  outer->beginWithClear(1, 1, 0, 1);
  const auto inOuter = drawingState();
  inner->beginWithClear(0, 1, 0, 1, 1, 5);
  EXPECT_EQ(glInteger(GL_STENCIL_BITS), 8);
  inner->end();
  EXPECT_EQ(drawingState(), inOuter);
  outer->end();
  EXPECT_EQ(drawingState(), onScreen);

  ccMatrixStackTranslate(-3, -4, 0);
  kmMat4 modelView;
  ccMatrixStackCopyTop(MatrixMode::modelView, modelView);
  EXPECT_THAT(modelView.mat, testing::ElementsAreArray(identityMatrix.mat));
  EXPECT_THAT(colorAt(inner->newCGImage(), 4, 4), IsColor(0, 255, 0));
}

TEST_F(RenderTextureTest, ChildrenShowOnlyThroughTheAutomaticDraw) {
  CCRenderTexture* target = add(CCRenderTexture::renderTextureWithWidth(100, 50));
  target->setPosition({200, 100});
  target->addChild(redBar());
  // Neither way of showing the bar may happen yet: inside the target's picture it would cover y
  // 100 to 125, and as an ordinary child, offset from the position, y 125 to 150.
  runFrames(2);
  EXPECT_THAT(pixelAt({210, 115}), IsColor(0, 0, 0));
  EXPECT_THAT(pixelAt({210, 135}), IsColor(0, 0, 0));

  target->setAutoDraw(true);
  target->setClearFlags(GL_COLOR_BUFFER_BIT);
  target->setClearColor({0, 1, 0, 1});
  runFrames(2);
  EXPECT_THAT(pixelAt({210, 115}), IsColor(255, 0, 0));
  EXPECT_THAT(pixelAt({210, 85}), IsColor(0, 255, 0));
}

TEST_F(RenderTextureTest, StartsTransparentWhateverTheScissorKeeps) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, 0, 4, 4);
  // The scissor box would confine a plain clear to 4 by 4 pixels at the bottom left. The points
  // below all lie outside it, so they show whether creation cleared the whole target.
  const Image image = CCRenderTexture::renderTextureWithWidth(100, 50)->newCGImage();
  EXPECT_TRUE(glIsEnabled(GL_SCISSOR_TEST));
  glDisable(GL_SCISSOR_TEST);
  for (const auto& [x, y] : {std::pair(1, 1), {150, 20}, {199, 99}}) {
    EXPECT_THAT(colorAt(image, x, y), IsColor(0, 0, 0));
    EXPECT_EQ(colorAt(image, x, y).a, 0);
  }
}

TEST_F(RenderTextureTest, CopiesTheFramebufferUpright) {
  add(redBar());
  runFrames();
  CCRenderTexture* target = CCRenderTexture::renderTextureWithWidth(100, 50, kCCTexture2DPixelFormat_RGB565);
  target->copyFromFramebuffer();
  const Image image = target->newCGImage();
  // Five-bit channels have steps of about 8, hence the tolerance.
  EXPECT_THAT(colorAt(image, 100, 95), IsColor(0, 0, 0, 8));
  EXPECT_THAT(colorAt(image, 100, 5), IsColor(255, 0, 0, 8));
}

TEST_F(RenderTextureTest, AnEmptySizeIsHarmlessAndAnImpossibleOneRefused) {
  // A zero side still gives a node that can be cleared and drawn, though not saved; a negative or
  // enormous side gives null.
  CCRenderTexture* empty = add(CCRenderTexture::renderTextureWithWidth(0, 10));
  empty->clear(1, 1, 1, 1);
  runFrames();
  EXPECT_FALSE(empty->saveToFile("empty.png", kCCImageFormatPNG));
  EXPECT_FALSE(CCRenderTexture::renderTextureWithWidth(-1, 10));
  EXPECT_FALSE(CCRenderTexture::renderTextureWithWidth(1000000, 1000000));
}

}  // namespace
}  // namespace tib
