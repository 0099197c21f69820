/*
 * Runs scene transitions from a red scene to a blue one and checks both what is drawn on the way
 * and what the scenes are told. A layer in each scene records its lifecycle calls in order. Tests
 * first prepare the two scenes, then begin a transition, step a fixed number of frames at 60 to
 * the second, and sample pixels. The recorded calls show when the old scene is let go and when the
 * new one takes over.
 */
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/core/touch/CCTouchDispatcher.h"
#include "engine/render/gl/CCCamera.h"
#include "engine/world/transitions/CCTransitionFade.h"
#include "engine/world/transitions/CCTransitionFlip.h"
#include "engine/world/transitions/CCTransitionMove.h"
#include "engine/world/transitions/CCTransitionZoom.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

using testing::ElementsAre;
using testing::Not;

/// Fills its scene with a colour and notes what it is told.
class Witness : public CCLayerColor {
public:
  // The base class acts first in these overrides, and the note is added after it, so the list
  // gives the order in which the calls were completed.
  void onEnter() override { CCLayerColor::onEnter(), heard.push_back("enter"); }
  void onEnterTransitionDidFinish() override {
    CCLayerColor::onEnterTransitionDidFinish(), heard.push_back("entered");
  }
  void onExitTransitionDidStart() override {
    CCLayerColor::onExitTransitionDidStart(), heard.push_back("leaving");
  }
  void onExit() override { CCLayerColor::onExit(), heard.push_back("exit"); }
  void cleanup() override { CCLayerColor::cleanup(), heard.push_back("cleanup"); }

  // The cast holds because the layer is added directly to a scene, with no node between them.
  CCScene* scene() const { return static_cast<CCScene*>(parent()); }
  std::vector<std::string> heard;
};

using Factory = CCScene* (*)(CCScene*);

// The pack is empty for kinds that take no orientation and holds one number for flips. Both forms
// have the same signature, so they fit in one table of factories. The duration of 1 second makes
// 60 frames.
template <class Transition, int... orientation>
CCScene* make(CCScene* next) {
  return Transition::transitionWithDuration(1, next, orientation...);
}

class Transition : public EngineTest {
protected:
  Transition() : EngineTest({.device = "phone-small"}) {}

  static Witness* inNewScene(ccColor4B color) {
    Witness* witness = TIB_CREATE(Witness, initWithColor(color));
    CCScene::node()->addChild(witness);
    return witness;
  }

  /// Runs a red scene, and makes a blue one.
  void prepare() {
    red = inNewScene({255, 0, 0, 255});
    blue = inNewScene({0, 0, 255, 255});
    director()->replaceScene(red->scene());
    runFrames();
    // Entering has already been noted by now. Clearing the list leaves only what the transition
    // under test causes.
    red->heard.clear();
  }

  /// Starts the transition and runs the frame in which its actions take their first, empty step.
  void begin(CCScene* transition) {
    director()->replaceScene(transition);
    runFrames(2);
  }

  static bool takesTouches() { return director()->touchDispatcher()->dispatchEvents(); }

  const Point middle{240, 160};
  Witness* red = nullptr;
  Witness* blue = nullptr;
};

// 1.3 seconds are 78 frames: 39 to fade out and 39 to fade in. After 13 frames a third of the red
// is gone, 255 * 2 / 3 = 170; after 52 a third of the blue has come, 85. At frame 78 the picture
// is finished but the handover is not, so touches are still off and red has not been told to exit.
// One more frame completes it.
TEST_F(Transition, TheFadePassesThroughBlackWithTouchesOff) {
  prepare();
  begin(CCTransitionFade::transitionWithDuration(1.3, blue->scene()));
  EXPECT_THAT(pixelAt(middle), IsColor(255, 0, 0));
  runFrames(13);
  EXPECT_THAT(pixelAt(middle), IsColor(170, 0, 0));
  runFrames(26);
  EXPECT_THAT(pixelAt(middle), IsColor(0, 0, 0));
  runFrames(13);
  EXPECT_THAT(pixelAt(middle), IsColor(0, 0, 85));
  runFrames(26);
  EXPECT_THAT(pixelAt(middle), IsColor(0, 0, 255));
  EXPECT_FALSE(takesTouches());
  EXPECT_THAT(red->heard, ElementsAre("leaving"));
  EXPECT_THAT(blue->heard, ElementsAre("enter"));

  runFrames(1);
  EXPECT_EQ(scene(), blue->scene());
  EXPECT_TRUE(takesTouches());
}

// A pushed transition keeps the old scene on the stack, so red hears its exit but no cleanup,
// unlike in a replacement. Cleanup here would come too early, as the pop puts the scene back on
// screen.
TEST_F(Transition, APushedOneLeavesTheOldSceneFitToComeBack) {
  prepare();
  director()->pushScene(make<CCTransitionFade>(blue->scene()));
  runSeconds(1.2);
  EXPECT_THAT(red->heard, ElementsAre("leaving", "exit"));
  director()->popScene();
  runFrames();
  EXPECT_THAT(pixelAt(middle), IsColor(255, 0, 0));
}

// The same scene is both the outgoing and the incoming one, so its single list must hold both
// halves of the handover without repeats, and no cleanup, since it goes on running.
TEST_F(Transition, OneToTheRunningSceneTellsItEverythingOnce) {
  for (const Factory factory :
       {make<CCTransitionFade>, make<CCTransitionSlideInL>, make<CCTransitionCrossFade>}) {
    prepare();
    begin(factory(red->scene()));
    runSeconds(1.1);
    EXPECT_EQ(scene(), red->scene());
    EXPECT_THAT(red->heard, ElementsAre("leaving", "exit", "enter", "entered"));
    EXPECT_THAT(pixelAt(middle), IsColor(255, 0, 0));
  }
}

TEST_F(Transition, EveryKindShowsItsPictureOnTheWayAndHandsOverCleanly) {
  const auto isRed = IsColor(255, 0, 0), isBlue = IsColor(0, 0, 255), isBlack = IsColor(0, 0, 0);
  const Point left{20, 160}, right{460, 160}, top{240, 310}, bottom{240, 10};
  // Each row names a frame at which the kind is recognisable and two points with the colour
  // expected there. Flips show the old scene before the halfway frame, 30, and the new one after
  // it, which is why rows with 15 expect red in the middle and rows with 45 expect blue.
  const struct {
    Factory factory;
    int frames;
    Point first;
    testing::Matcher<ccColor4B> atFirst;
    Point second;
    testing::Matcher<ccColor4B> atSecond;
  } cases[] = {
      {make<CCTransitionCrossFade>, 30, left, Not(isRed), top, IsColor(64, 0, 128, 4)},
      {make<CCTransitionRotoZoom>, 45, middle, isBlue, left, isBlack},
      {make<CCTransitionJumpZoom>, 15, middle, isRed, left, isBlack},
      {make<CCTransitionShrinkGrow>, 15, {380, 160}, isBlue, {100, 160}, isRed},
      {make<CCTransitionMoveInL>, 15, left, isBlue, right, isRed},
      {make<CCTransitionMoveInR>, 15, right, isBlue, left, isRed},
      {make<CCTransitionMoveInT>, 15, top, isBlue, bottom, isRed},
      {make<CCTransitionMoveInB>, 15, bottom, isBlue, top, isRed},
      {make<CCTransitionSlideInL>, 15, left, isBlue, right, isRed},
      {make<CCTransitionSlideInR>, 15, right, isBlue, left, isRed},
      {make<CCTransitionSlideInT>, 15, top, isBlue, bottom, isRed},
      {make<CCTransitionSlideInB>, 15, bottom, isBlue, top, isRed},
      {make<CCTransitionFlipX, 1>, 15, top, isRed, left, isBlack},
      {make<CCTransitionFlipY, 0>, 45, left, isBlue, top, isBlack},
      {make<CCTransitionFlipAngular, 1>, 40, middle, isBlue, {20, 20}, isBlack},
      {make<CCTransitionZoomFlipX, 0>, 15, middle, isRed, top, isBlack},
      {make<CCTransitionZoomFlipY, 1>, 45, middle, isBlue, left, isBlack},
      {make<CCTransitionZoomFlipAngular, 0>, 15, middle, isRed, left, isBlack},
  };
  for (const auto& c : cases) {
    prepare();
    begin(c.factory(blue->scene()));
    // The running scene is the transition itself at this point, so a failure names the kind that
    // caused it.
    SCOPED_TRACE(scene()->className());
    runFrames(c.frames);
    EXPECT_THAT(pixelAt(c.first), c.atFirst);
    EXPECT_THAT(pixelAt(c.second), c.atSecond);

    // Whatever the sampling frame was, this brings the total to 63, just past the 60 frames of the
    // transition.
    runFrames(63 - c.frames);
    EXPECT_EQ(scene(), blue->scene());
    EXPECT_THAT(red->heard, ElementsAre("leaving", "exit", "cleanup"));
    EXPECT_THAT(blue->heard, ElementsAre("enter", "entered"));
    // Blue in opposite corners shows that the new scene again fills the 480 by 320 screen, with no
    // scale or offset left over.
    for (const Point corner : {Point(1, 1), Point(478, 318)}) EXPECT_THAT(pixelAt(corner), isBlue);
    // The old scene must also get its own transform back: its far corner maps to the same point in
    // the world.
    EXPECT_THAT(red->convertToWorldSpace({480, 320}), IsNear({480, 320}));
  }
}

// The two cameras must stand on opposite sides in x, and the orientation decides which. For the
// same orientation 1, the zooming angular flip turns the other way from the plain one.
TEST_F(Transition, TheOrientationChoosesWhichWayAFlipTurns) {
  const std::pair<Factory, bool> cases[] = {{make<CCTransitionFlipX, 1>, true},
                                            {make<CCTransitionFlipX, 0>, false},
                                            {make<CCTransitionFlipAngular, 1>, true},
                                            {make<CCTransitionZoomFlipAngular, 1>, false}};
  for (const auto& [factory, forward] : cases) {
    prepare();
    begin(factory(blue->scene()));
    SCOPED_TRACE(scene()->className());
    runFrames(45);
    EXPECT_EQ(red->scene()->camera()->eye().x > 0, forward);
    EXPECT_EQ(blue->scene()->camera()->eye().x < 0, forward);
    // 45 + 18 = 63 frames let the transition end before the next round replaces the scene.
    runFrames(18);
  }
}

}  // namespace
}  // namespace tib
