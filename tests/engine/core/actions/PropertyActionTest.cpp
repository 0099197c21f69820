/*
 * Runs actions that change properties of a node and compares the node's values at chosen times.
 * The large table takes each action through the same routine: use it, copy it, read the copy's
 * effect at half time and at the end, then play the reverse where one leads back. Smaller tests
 * cover what the table cannot show, such as several moves sharing a node, spline tension,
 * visibility, unfit targets and drawn pixels. AnimateTest adds frame animations, observed through
 * the sprite's width and the notifications they post.
 */
#include "engine/core/actions/CCActionAppearance.h"
#include "engine/core/actions/CCActionCamera.h"
#include "engine/core/actions/CCActionInstant.h"
#include "engine/core/actions/CCActionMove.h"
#include "engine/core/actions/CCActionSpline.h"
#include "engine/core/actions/CCActionTransform.h"
#include "engine/core/actions/CCActionTween.h"
#include "engine/core/actions/CCAnimate.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "platform/base/Exception.h"
#include "platform/base/NotificationCenter.h"
#include "tests/engine/core/actions/ActionTest.h"

namespace tib {
namespace {

using testing::ElementsAre;

CCPointArray* through(std::initializer_list<Point> points) {
  CCPointArray* array = create<CCPointArray>();
  for (const Point point : points) array->addControlPoint(point);
  return array;
}

// Starts away from the defaults in most properties, so an action that assumes zero or one as its
// start gives wrong values. The rotations of 350 and -350 sit near a full turn, where the shorter
// way round matters.
CCNodeRGBA* usedNode() {
  CCNodeRGBA* node = CCNodeRGBA::node();
  node->setPosition({10, 20});
  node->setRotationX(350);
  node->setRotationY(-350);
  node->setSkewX(10);
  node->setScale(1.5);
  node->setColor({200, 100, 0});
  return node;
}

using Reading = Point (*)(CCNodeRGBA*);
// These readings pack up to two values into a Point, so one table column and one matcher serve all
// properties.
constexpr Reading position = [](CCNodeRGBA* node) { return node->position(); };
constexpr Reading rotation = [](CCNodeRGBA* node) { return Point(node->rotationX(), node->rotationY()); };
constexpr Reading skew = [](CCNodeRGBA* node) { return Point(node->skewX(), node->skewY()); };
constexpr Reading scale = [](CCNodeRGBA* node) { return Point(node->scaleX(), node->scaleY()); };
// The second coordinate is unused and stays 0, as in the expected values.
constexpr Reading opacity = [](CCNodeRGBA* node) { return Point(node->opacity(), 0); };
// Blue is left out, so the table says nothing about it.
constexpr Reading redAndGreen = [](CCNodeRGBA* node) { return Point(node->color().r, node->color().g); };

using PropertyAction = ActionTest;

// rotateTo 10 goes on from 350 through 360 to 370, while -350 already equals 10 and stays. Fades
// stop at 127 because 127.5 loses its fraction. Red 200 + 100 = 300 does not fit a byte and wraps
// to 44. Two jumps are back on the ground at half time, so only the path's 15 remains of the
// height.
TEST_F(PropertyAction, ACopyOfAUsedActionPassesThroughTheRightValuesAndItsReverseReturns) {
  // The end point comes first, then two control points. The By form adds them to the start: half
  // way is (50, 60) from (10, 20), so (60, 80). The To form takes them as absolute positions.
  const ccBezierConfig arch{{100, 0}, {0, 80}, {100, 80}};
  CCPointArray* corner = through({{0, 0}, {100, 0}, {100, 100}});
  const struct {
    CCActionInterval* action;
    Reading read;
    // Expected readings after 0.5 and after 1 second, beginning at the values of usedNode.
    Point half, end;
    // False skips the reverse check, for actions that have no reverse or whose reverse would not
    // end at the starting values: after fadeIn, for instance, the opacity would not come back to
    // 255.
    bool returns;
  } cases[] = {
      {moveBy(1, {100, -40}), position, {60, 0}, {110, -20}, true},
      {moveTo(1, {100, -40}), position, {55, -10}, {100, -40}, true},
      {jumpBy(1, {100, 10}, 40), position, {60, 65}, {110, 30}, true},
      {jumpTo(1, {100, 10}, 40, 2), position, {55, 15}, {100, 10}, true},
      {CCBezierBy::actionWithDuration(1, arch), position, {60, 80}, {110, 20}, true},
      {CCBezierTo::actionWithDuration(1, arch), position, {51.25, 62.5}, {100, 0}, true},
      {CCCatmullRomTo::actionWithDuration(1, corner), position, {100, 0}, {100, 100}, false},
      {CCCardinalSplineBy::actionWithDuration(1, corner, 0), position, {110, 20}, {110, 120}, true},
      {rotateTo(1, 10), rotation, {360, -350}, {370, -350}, false},
      {CCRotateBy::actionWithDuration(1, 400, -20), rotation, {550, -360}, {750, -370}, true},
      {skewTo(1, 30, 350), skew, {20, -5}, {30, -10}, false},
      {CCSkewBy::actionWithDuration(1, 30, 40), skew, {25, 20}, {40, 40}, true},
      {scaleTo(1, 0.5, 2.5), scale, {1, 2}, {0.5, 2.5}, false},
      {scaleBy(1, 2), scale, {2.25, 2.25}, {3, 3}, true},
      {fadeIn(1), opacity, {127, 0}, {255, 0}, false},
      {fadeOut(1), opacity, {127, 0}, {0, 0}, true},
      {fadeTo(1, 0), opacity, {127, 0}, {0, 0}, false},
      {tintTo(1, {0, 255, 0}), redAndGreen, {100, 177}, {0, 255}, false},
      {CCTintBy::actionWithDuration(1, 100, -50, 0), redAndGreen, {250, 75}, {44, 50}, true},
      {CCActionTween::actionWithDuration(1, "skewX", 10, 50), skew, {30, 0}, {50, 0}, true},
  };
  for (const auto& [original, read, half, end, returns] : cases) {
    SCOPED_TRACE(original->className());
    // Plays the action on a fresh node first, so it carries start values from there. A copy that
    // took them along would miss the expected readings.
    play(original, CCNodeRGBA::node());
    CCNodeRGBA* node = usedNode();
    CCActionInterval* action = begin(original->copy(), node);
    EXPECT_EQ(action->className(), original->className());
    action->step(0.5);
    EXPECT_THAT(read(node), IsNear(half));
    action->step(0.5);
    EXPECT_THAT(read(node), IsNear(end));
    if (!returns) continue;
    // Played after the action has ended, on the same node, and compared with a new usedNode that
    // nothing has touched.
    play(action->reverse(), node);
    EXPECT_THAT(read(node), IsNear(read(usedNode())));
  }
}

// The moves add their changes to the current position instead of overwriting it. That makes x 100
// + 0 + 1 plus the 1000 set from outside, and y 50 + 1. If one of them wrote absolute positions,
// the other changes would be lost.
TEST_F(PropertyAction, MovesOnOneNodeAddUp) {
  CCNode* node = add(CCNode::node());
  node->runAction(moveBy(1, {100, 0}));
  node->runAction(moveTo(1, {0, 50}));
  node->runAction(CCCatmullRomBy::actionWithDuration(0.5, through({{0, 0}, {5, 9}, {1, 1}})));
  runFrames(10);
  node->setPosition(node->position() + Point(1000, 0));
  runSeconds(1);
  EXPECT_THAT(node->position(), IsNear({1101, 51}));
}

// A quarter of the time is the middle of the first of two segments. Tension 1 gives a straight
// line through (50, 0). At tension 0 the tangent at the corner is (50, 50), which pulls the curve
// down by 50 / 8 = 6.25.
TEST_F(PropertyAction, SplinesBendByTheirTension) {
  CCPointArray* corner = through({{0, 0}, {100, 0}, {100, 100}});
  for (const auto& [tension, expected] : {std::pair(1.0, Point(50, 0)), std::pair(0.0, Point(50, -6.25))}) {
    begin(CCCardinalSplineTo::actionWithDuration(1, corner, tension))->step(0.25);
    EXPECT_THAT(scene()->position(), IsNear(expected));
  }
  // A single point makes no curve, so the factory answers null; an index equal to the count of 3
  // throws.
  EXPECT_EQ(CCCatmullRomTo::actionWithDuration(1, through({{1, 1}})), nullptr);
  EXPECT_THROW(corner->replaceControlPoint({}, 3), Exception);
}

// Two blinks in one second last 0.5 each, hidden in the first half and shown in the second. The
// steps add up to 0.1, 0.4, 0.6 and 0.9, which gives hidden, shown, hidden, shown, whatever the
// state before. Only stop puts that state back.
TEST_F(PropertyAction, ABlinkStartsHiddenAndLeavesTheNodeAsItWas) {
  for (const bool visible : {true, false}) {
    scene()->setVisible(visible);
    CCAction* action = begin(blink(1, 2));
    std::string pattern;
    for (const double delta : {0.1, 0.3, 0.2, 0.3}) {
      action->step(delta);
      pattern += scene()->visible() ? '#' : '.';
    }
    action->stop();
    EXPECT_EQ(pattern, ".#.#");
    EXPECT_EQ(scene()->visible(), visible);
  }
}

// The two toggles cancel out, so the forward run ends hidden and flipped both ways. The reverse
// must undo the steps from last to first to end visible and unflipped.
TEST_F(PropertyAction, InstantsAreUndoneByTheirReverses) {
  CCSprite* sprite = CCSprite::node();
  const auto state = [&] { return std::array{sprite->visible(), sprite->flipX(), sprite->flipY()}; };
  CCActionInterval* action = sequence(hide(), CCToggleVisibility::action(), CCToggleVisibility::action(),
                                      CCFlipX::actionWithFlipX(true), CCFlipY::actionWithFlipY(true));
  play(action->copy(), sprite);
  EXPECT_THAT(state(), ElementsAre(false, true, true));
  play(action->reverse(), sprite);
  EXPECT_THAT(state(), ElementsAre(true, false, false));
}

// A wrong kind of target is only logged, and the action still plays to its end. An unknown
// property key throws as soon as the tween begins.
TEST_F(PropertyAction, AnUnfitTargetOrKeyIsReported) {
  play(fadeIn(0.1), CCNode::node());
  EXPECT_THAT(takeLog(), ElementsAre("vellum: CCFadeIn cannot run on a CCNode"));
  EXPECT_THROW(begin(CCActionTween::actionWithDuration(1, "opacity", 0, 1)), Exception);
}

// An eighth of a full turn is 45 degrees, or 0.7854 radians. The card covers x from 200 to 250;
// after half a turn it lies mirrored at 150 to 200, so 175 is red and 225 black, and the full turn
// swaps them back.
TEST_F(PropertyAction, HalfAnOrbitMirrorsTheNodeAboutItsAnchor) {
  CCNode* card = add(CCNode::node());
  card->setPosition({200, 100});
  card->addChild(CCLayerColor::layerWithColor({255, 0, 0, 255}, 50, 50));
  auto* action = begin(CCOrbitCamera::actionWithDuration(1, 1, 0, 0, 360, 0, 0)->copy(), card);
  action->step(0.125);
  float radius = 0, zenith = 0, azimuth = 0;
  action->sphericalRadius(radius, zenith, azimuth);
  EXPECT_THAT((std::array{radius, zenith, azimuth}),
              testing::Pointwise(testing::FloatNear(1e-4f), {1.f, 0.7854f, 0.f}));
  for (const auto& [delta, covered, bare] : {std::tuple(0.375, 175, 225), std::tuple(0.5, 225, 175)}) {
    action->step(delta);
    // A frame has to be drawn before pixels are read. The action itself was begun by hand, so
    // running frames does not advance it.
    runFrames();
    EXPECT_THAT(pixelAt(Point(covered, 125)), IsColor(255, 0, 0));
    EXPECT_THAT(pixelAt(Point(bare, 125)), IsColor(0, 0, 0));
  }
}

class AnimateTest : public ActionTest {
protected:
  /// Frame n is n points wide, and announces itself.
  static CCAnimation* animation(float delayPerUnit, uint64_t loops) {
    CCAnimation::Frames frames;
    // Delays in units, 5 in total; the third frame lasts twice as long as the others.
    for (const float units : {1, 1, 2, 1}) {
      // Serves as both the picture's width and the frame's info, so a test can tell frames apart
      // by size or by announcement.
      const int number = static_cast<int>(frames.size()) + 1;
      CCSpriteFrame* picture = CCSpriteFrame::frameWithTexture(nullptr, Rect(0, 0, number, 1));
      frames.emplace_back(TIB_CREATE(CCAnimationFrame, initWithSpriteFrame(picture, units, number)));
    }
    return CCAnimation::animationWithAnimationFrames(frames, delayPerUnit, loops);
  }

  std::string announced;
  Subscription observer = NotificationCenter::shared().observe(
      CCAnimationFrameDisplayedNotification,
      [this](const Notification& shown) { announced += shown.info.asText(); });
};

// Five units of 0.2 make one second, so the pictures change at 0.2, 0.4 and 0.8. Reading a
// millionth to either side avoids depending on rounding at the exact border.
TEST_F(AnimateTest, FramesSwitchAtTheirSplitTimes) {
  CCSprite* sprite = CCSprite::node();
  CCAction* action = begin(animate(animation(0.2f, 1)), sprite);
  for (const auto& [time, before] : {std::pair(0.2, 1), std::pair(0.4, 2), std::pair(0.8, 3)}) {
    action->update(time - 1e-6);
    EXPECT_EQ(sprite->contentSize().width, before);
    action->update(time + 1e-6);
    EXPECT_EQ(sprite->contentSize().width, before + 1);
  }
}

// Two loops forward and two backward give 1234 twice and 4321 twice, and the width of 9 shows the
// first picture restored after both. The last animation has no delay at all: it must still finish,
// and without restoring it stays on frame 4.
TEST_F(AnimateTest, LoopsAnnounceEveryFrameAndRestoreTheFirstPicture) {
  CCSprite* sprite = CCSprite::spriteWithTexture(nullptr, {0, 0, 9, 9});
  CCAnimation* twice = animation(0.1f, 2);
  twice->setRestoreOriginalFrame(true);
  play(animate(twice)->copy(), sprite);
  play(animate(twice)->reverse(), sprite);
  EXPECT_EQ(announced, "1234123443214321");
  EXPECT_EQ(sprite->contentSize().width, 9);
  play(animate(animation(0, 1)), sprite);
  EXPECT_EQ(sprite->contentSize().width, 4);
}

}  // namespace
}  // namespace tib
