/*
 * Checks the drawing surface: the buffers each setup yields and the scaling after a resize, then
 * what two views in one share group have in common when the second is destroyed.
 */
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/gl/CCES2Renderer.h"
#include "engine/render/gl/CCGLView.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

using GLViewTest = EngineTest;

TEST_F(GLViewTest, BuffersAreAsAskedForAndSurviveAResize) {
  // An unknown colour format yields the same 8 green bits as the default, and 1000 samples are cut
  // to the driver's maximum.
  const struct {
    Setup setup;
    GLint greenBits, depthBits, stencilBits, samples;
  } cases[] = {
      {{.colorFormat = colorFormatRGB565}, 6, 0, 0, 0},
      {{.colorFormat = "anything else", .depthFormat = GL_DEPTH_COMPONENT16}, 8, 16, 0, 0},
      {{.depthFormat = GL_DEPTH24_STENCIL8_OES}, 8, 24, 8, 0},
      {{.depthFormat = GL_DEPTH24_STENCIL8_OES, .samples = 1000}, 8, 24, 8, glInteger(glMaxSamples)},
  };
  for (const auto& [setup, greenBits, depthBits, stencilBits, samples] : cases) {
    restart(setup);
    CCGLView* view = director()->openGLView();
    EXPECT_EQ(view->surfaceSize(), Size(1136, 640));
    // At two pixels to the point, 300 by 200 points must become a surface of 600 by 400.
    view->setFrame({0, 0, 300, 200});
    add(CCLayerColor::layerWithColor({0, 255, 0, 255}));
    runFrames();

    EXPECT_EQ(view->convertRectFromViewToSurface({10, 20, 300, 200}), Rect(20, 40, 600, 400));
    EXPECT_EQ(director()->winSizeInPixels(), Size(600, 400));
    EXPECT_THAT(pixelAt({299, 199}), IsColor(0, 255, 0));
    EXPECT_EQ(glInteger(GL_GREEN_BITS), greenBits);
    EXPECT_EQ(glInteger(GL_DEPTH_BITS), depthBits);
    EXPECT_EQ(glInteger(GL_STENCIL_BITS), stencilBits);
    EXPECT_EQ(glInteger(GL_SAMPLES), samples);
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), depthBits > 0);
  }
}

TEST_F(GLViewTest, SecondViewSharesTexturesAndTakesOnlyItsOwnBuffersWithIt) {
  CCGLView* first = director()->openGLView();
  // Borrows whichever texture the first context has bound, so the test needs it to be a real one.
  const GLuint texture = glInteger(GL_TEXTURE_BINDING_2D);
  ASSERT_TRUE(glIsTexture(texture));

  CCGLView* second =
      CCGLView::viewWithFrame({0, 0, 10, 10}, colorFormatRGB565, 0, false, first->context()->sharegroup());
  ASSERT_EQ(GLContext::current(), second->context());
  EXPECT_TRUE(glIsTexture(texture));
  second->touchesBegan({Touch::touchAt({})}, {});

  GLContext::setCurrent(first->context());
  // Draining the pool destroys the second view while the first context is current; its teardown
  // must leave that context current and the first view's framebuffer alive.
  drainPool();
  EXPECT_EQ(GLContext::current(), first->context());
  EXPECT_TRUE(glIsFramebuffer(first->renderer()->defaultFrameBuffer()));
}

}  // namespace
}  // namespace tib
