/*
 * Feeds times into easing actions and reads the progress that reaches the recorder inside them.
 * One table fixes two points on each curve, and every row is checked through a copy and through a
 * reverse. Rates, and eases that cannot be reversed, have a test of their own.
 */
#include "engine/core/actions/CCActionEase.h"
#include "tests/engine/core/actions/ActionTest.h"

namespace tib {
namespace {

class EaseTest : public ActionTest {
protected:
  // Needs no target or start, since update passes the eased time straight to the inner action. The
  // cast holds only for eases wrapped around a Recorder, which ease and cubic ensure.
  static double curve(CCActionEase* ease, double t) {
    ease->update(t);
    return static_cast<Recorder*>(ease->inner())->lastProgress;
  }

  // An empty parameter list leaves the factory's own defaults in force.
  template <class Kind>
  CCActionEase* ease(auto... parameter) {
    return Kind::actionWithAction(recorder("inner"), parameter...);
  }

  template <class Kind>
  CCActionEase* cubic() {
    Kind* made = Kind::actionWithAction(recorder("inner"));
    // Order 3 shows in the table as 0.25 cubed = 0.015625. The polynomial rows without it follow
    // order 6, for example 1 - 0.75^6 = 0.82202.
    made->setPolynomialOrder(3);
    return made;
  }
};

TEST_F(EaseTest, CopiesFollowTheCurveAndReversesRetraceIt) {
  const struct {
    CCActionEase* ease;
    // Expected progress at times 0.25 and 0.75; values below 0 or above 1 are the overshoot of the
    // back and elastic kinds.
    double atQuarter, atThreeQuarters;
  } cases[] = {
      {ease<CCActionEase>(), 0.25, 0.75},
      {ease<CCEaseInOut>(3), 0.0625, 0.9375},
      {ease<CCEaseExponentialIn>(), 0.00552, 0.17678},
      {ease<CCEaseExponentialOut>(), 0.82322, 0.99448},
      {ease<CCEaseExponentialInOut>(), 0.015625, 0.984375},
      {ease<CCEaseSineIn>(), 0.07612, 0.61732},
      {ease<CCEaseSineOut>(), 0.38268, 0.92388},
      {ease<CCEaseSineInOut>(), 0.14645, 0.85355},
      {ease<CCEaseBackIn>(), -0.06414, 0.18259},
      {ease<CCEaseBackOut>(), 0.81741, 1.06414},
      {ease<CCEaseBackInOut>(), -0.09968, 1.09968},
      {ease<CCEasePolynomialOut>(), 0.82202, 0.99976},
      {ease<CCEasePolynomialInOut>(), 0.0078125, 0.9921875},
      {cubic<CCEasePolynomialIn>(), 0.015625, 0.421875},
      {cubic<CCEasePolynomialInOut>(), 0.0625, 0.9375},
      {ease<CCEaseElasticIn>(), -0.00552, 0.08839},
      {ease<CCEaseElasticOut>(0.5), 1.17678, 1.00552},
      {ease<CCEaseElasticInOut>(0), 0.01197, 0.98803},
      {ease<CCEaseBounceIn>(), 0.02734, 0.52734},
      {ease<CCEaseBounceOut>(), 0.47266, 0.97266},
      {ease<CCEaseBounceInOut>(), 0.11719, 0.88281},
  };
  for (const auto& [original, atQuarter, atThreeQuarters] : cases) {
    SCOPED_TRACE(original->className());
    CCActionEase* copy = original->copy();
    EXPECT_EQ(copy->className(), original->className());
    // Adds both ends, which must be exactly 0 and 1 on all curves, overshooting or not.
    const std::pair<double, double> points[] = {{0, 0}, {0.25, atQuarter}, {0.75, atThreeQuarters}, {1, 1}};
    for (const auto& [t, value] : points) {
      EXPECT_NEAR(curve(copy, t), value, 1e-5) << t;
      // A reverse runs the same curve from the other end. Back-in gives -0.06414 at 0.25, so its
      // reverse must give 1.06414 at 0.75.
      EXPECT_NEAR(curve(original->reverse(), 1 - t), 1 - value, 1e-5) << t;
    }
  }
}

// With a rate, the reverse undoes the curve instead: 0.5 squared is 0.25, and the reverse takes
// 0.25 back to 0.5. The last two are null, once because the plain elastic base has no reverse,
// once because the inner fadeTo has none.
TEST_F(EaseTest, ARateIsInvertedByTheReverse) {
  EXPECT_EQ(curve(ease<CCEaseIn>(2), 0.5), 0.25);
  EXPECT_EQ(curve(ease<CCEaseIn>(2)->reverse(), 0.25), 0.5);
  EXPECT_EQ(curve(ease<CCEaseOut>(2), 0.25), 0.5);
  EXPECT_EQ(curve(ease<CCEaseOut>(2)->reverse(), 0.5), 0.25);
  EXPECT_EQ(ease<CCEaseElastic>()->reverse(), nullptr);
  EXPECT_EQ(easeIn(fadeTo(1, 0), 2)->reverse(), nullptr);
}

}  // namespace
}  // namespace tib
