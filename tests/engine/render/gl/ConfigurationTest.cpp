/*
 * Checks how versions are packed into numbers, extensions looked up and devices classified, and
 * which model-view matrix a camera produces.
 */
#include "engine/core/math/MatrixStack.h"
#include "engine/render/gl/CCCamera.h"
#include "engine/render/gl/CCConfiguration.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

using ConfigurationTest = EngineTest;

TEST_F(ConfigurationTest, PacksVersions) {
  // Each part takes one byte from the top: 10.3 gives 0A, 03 and two zero bytes, and a fifth part
  // is dropped.
  EXPECT_EQ(CCConfiguration::packVersion("7.1.2"), 0x07010200u);
  EXPECT_EQ(CCConfiguration::packVersion("10.3"), 0x0A030000u);
  EXPECT_EQ(CCConfiguration::packVersion("1.2.3.4.5"), 0x01020304u);
}

TEST_F(ConfigurationTest, FindsExtensionsByTheirWholeName) {
  CCConfiguration* configuration = CCConfiguration::sharedConfiguration();
  EXPECT_TRUE(configuration->checkForGLExtension("GL_OES_vertex_array_object"));
  // A prefix of a supported name is no match, though a plain substring search would find it.
  EXPECT_FALSE(configuration->checkForGLExtension("GL_OES_vertex_array"));
}

TEST_F(ConfigurationTest, TellsTheDeviceKind) {
  const std::pair<const char*, DeviceKind> cases[] = {{"phone", DeviceKind::tallPhoneHD},
                                                      {"phone-small", DeviceKind::phone},
                                                      {"phone-large", DeviceKind::phoneHD},
                                                      {"tablet-hd", DeviceKind::tabletHD}};
  for (const auto& [device, kind] : cases) {
    restart({.device = device});
    EXPECT_EQ(CCConfiguration::sharedConfiguration()->runningDevice(), kind) << device;
  }
}

TEST(CameraTest, TurnsTheViewEvenFromItsTinyDefaultDistance) {
  const ReleasePool pool;
  CCCamera* camera = create<CCCamera>();
  const auto located = [&] {
    kmMat4 top;
    ccMatrixStackLoadIdentity();
    camera->locate();
    ccMatrixStackCopyTop(MatrixMode::modelView, top);
    return top;
  };
  EXPECT_THAT(located().mat, testing::ElementsAreArray(identityMatrix.mat));

  // The eye moves to the x axis at the same tiny distance, so the view makes a quarter turn: the
  // cosine in mat[0] is 0 and the world's z axis points left, -1 in mat[8].
  camera->setEye(CCCamera::getZEye(), 0, 0);
  const kmMat4 sideways = located();
  EXPECT_NEAR(sideways.mat[0], 0, 1e-5);
  EXPECT_NEAR(sideways.mat[8], -1, 1e-5);
  // Asking again with nothing changed must not turn the view further.
  EXPECT_THAT(located().mat, testing::ElementsAreArray(sideways.mat));

  camera->restore();
  EXPECT_THAT(located().mat, testing::ElementsAreArray(identityMatrix.mat));
}

}  // namespace
}  // namespace tib
