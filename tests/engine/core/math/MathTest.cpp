/*
 * Checks matrices by sending known points through them, and the planar helpers by small cases that
 * can be worked out by hand. Functions that can refuse their input must return false and leave
 * their output as it was. The matrix stack is global state, so its test resets it before and after
 * use. The last test needs a running engine, because the result depends on the window of the
 * device.
 */
#include "engine/core/math/MatrixStack.h"
#include "engine/core/math/PointMath.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

// Maps the point in place, so a failure prints the mapped point and not the one passed in.
void expectMaps(const kmMat4& m, Vec3 from, Vec3 to, float tolerance = 1e-3f) {
  Vec3 error;
  vec3Subtract(error, vec3TransformCoord(from, from, m), to);
  EXPECT_LT(vec3Length(error), tolerance) << from.x << ", " << from.y << ", " << from.z;
}

TEST(Matrix, ProjectionsMapTheirVolumeOntoTheUnitCube) {
  kmMat4 m;
  ccMat4MakeOrtho(m, 0, 568, 0, 319.34f, -1024, 1024);
  expectMaps(m, {568, 319.34f, 0}, {1, 1, 0});
  // The view looks along negative z, so z = 1024 lies on the near plane and maps to -1.
  expectMaps(m, {0, 0, 1024}, {-1, -1, -1});

  ASSERT_TRUE(ccMat4MakePerspective(m, 90, 2, 1, 10));
  // With an angle of 90 degrees the half height equals the distance, and the aspect of 2 doubles
  // it for the width. The near corner at distance 1 is therefore (2, 1), and at distance 10 the
  // left edge is at -20.
  expectMaps(m, {2, 1, -1}, {1, 1, -1});
  expectMaps(m, {-20, 0, -10}, {-1, 0, 1});
  const kmMat4 before = m;
  // Refused are a zero angle, a zero aspect and equal near and far planes.
  EXPECT_FALSE(ccMat4MakePerspective(m, 0, 2, 1, 10) || ccMat4MakePerspective(m, 90, 0, 1, 10) ||
               ccMat4MakePerspective(m, 90, 2, 1, 1));
  EXPECT_EQ(m, before);
}

TEST(Matrix, LookAtWorksFromAnyDistance) {
  kmMat4 m;
  // Seen from x = 5 towards the origin, right is negative z: a point at z = -2 appears at x = 2,
  // five units ahead. The up vector need not have length 1.
  expectMaps(ccMat4MakeLookAt(m, {5, 0, 0}, {0, 0, 0}, {0, 2, 0}), {0, 1, -2}, {2, 1, -5});
  // The eye is a tiny step away from its target, which must still give a direction. It looks along
  // positive z, so x changes sign.
  expectMaps(ccMat4MakeLookAt(m, {0, 0, -1.19e-7f}, {0, 0, 0}, {0, 1, 0}), {3, 4, 0}, {-3, 4, 0});
}

TEST(Matrix, InversionPivotsOffTheDiagonalAndRefusesSingularMatrices) {
  // The first three diagonal elements are zero, so elimination without exchanging rows or columns
  // would divide by zero at once.
  const kmMat4 m{{0, 0.2f, 0.1f, 0, -0.7f, 0, 0.3f, 0, 0.1f, -0.4f, 0, 0, 0.9f, 0.5f, -0.6f, 0.5f}};
  kmMat4 inverse, product;
  ASSERT_TRUE(ccMat4Invert(inverse, m));
  EXPECT_THAT(ccMat4Multiply(product, m, inverse).mat,
              testing::Pointwise(testing::FloatNear(1e-5f), identityMatrix.mat));

  kmMat4 singular = identityMatrix;
  singular.at(1, 1) = 0;
  const kmMat4 before = inverse;
  EXPECT_FALSE(ccMat4Invert(inverse, singular));
  EXPECT_EQ(inverse, before);
}

TEST(MatrixStack, GrowsWithoutLosingMatricesAndKeepsTheModesApart) {
  ccMatrixStackReleaseAll();
  kmMat4 top;
  for (int depth = 0; depth < 100; ++depth) {
    ccMatrixStackPush();
    // Each level adds 1, so the x translation of the top tells its depth.
    ccMatrixStackTranslate(1, 0, 0);
  }
  ccMatrixStackSelectMode(MatrixMode::projection);
  // Projection must still be current after this call, as the translation by 7 is expected on that
  // stack below.
  ccMatrixStackSelectMode(static_cast<MatrixMode>(1));
  ccMatrixStackTranslate(0, 7, 0);
  ccMatrixStackSelectMode(MatrixMode::modelView);
  // Pops two times more than it pushed. The bottom matrix must survive this, so the expected x
  // stays at 0 for depths 0 and -1.
  for (int depth = 100; depth >= -1; --depth) {
    ccMatrixStackCopyTop(MatrixMode::modelView, top);
    expectMaps(top, {}, {static_cast<float>(std::max(depth, 0)), 0, 0});
    ccMatrixStackPop();
  }
  ccMatrixStackCopyTop(MatrixMode::projection, top);
  expectMaps(top, {}, {0, 7, 0});
  ccMatrixStackReleaseAll();
  ccMatrixStackCopyTop(MatrixMode::projection, top);
  EXPECT_EQ(top, identityMatrix);
}

TEST(PointMath, LinesClampsAndTurns) {
  float s = 0, t = 0;
  EXPECT_TRUE(lineIntersect({0, 0}, {4, 4}, {0, 2}, {2, 0}, s, t));
  // The lines cross at (1, 1), a quarter along the first and halfway along the second.
  EXPECT_EQ(std::pair(s, t), std::pair(0.25f, 0.5f));
  EXPECT_FALSE(lineIntersect({0, 0}, {1, 0}, {0, 1}, {1, 1}, s, t));
  // Lines that coincide count as crossing even though the given segments do not overlap. A line
  // whose two points are equal is refused, even when it lies on the other.
  EXPECT_TRUE(lineIntersect({0, 0}, {1, 0}, {2, 0}, {3, 0}, s, t));
  EXPECT_FALSE(lineIntersect({1, 1}, {1, 1}, {0, 0}, {2, 2}, s, t));

  // The bounds come in the wrong order and must be exchanged: x = 5 is kept, y = -3 is raised to
  // 0.
  EXPECT_EQ(clampPoint({5, -3}, {10, 10}, {0, 0}), Point(5, 0));
  EXPECT_THAT(pointRotateByAngle({2, 1}, {1, 1}, 90 * radiansPerDegree), IsNear({1, 2}));
  EXPECT_THAT(pointNormalize({3, -4}), IsNear({0.6, -0.8}));
}

using DesignSpace = EngineTest;

TEST_F(DesignSpace, IsStretchedOverTheWindow) {
  // Each axis is stretched by its own ratio from a 480 by 320 design: 240 * 568 / 480 = 284. On
  // the second device 160 * 384 / 320 = 192.
  EXPECT_EQ(designPointToScreen({240, 160}), Point(284, 160));
  restart({.device = "tablet-hd"});
  EXPECT_EQ(designPointToScreen({240, 160}), Point(256, 192));
}

}  // namespace
}  // namespace tib
