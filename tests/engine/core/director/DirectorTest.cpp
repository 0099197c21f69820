/*
 * Drives the shared director frame by frame and compares a written diary of scene events with the
 * expected order. Scenes made by the fixture write into one shared list, which a test empties with
 * takeEvents between phases. A hook that runs inside a scene's update lets tests change the scene
 * stack in the middle of a frame. The later tests look at the window instead: its size per device,
 * its projection, its statistics and what a memory warning does to textures.
 */
#include "engine/core/actions/Storyboard.h"
#include "engine/core/director/CCDirectorDisplayLink.h"
#include "engine/core/nodes/CCLayerColor.h"
#include "engine/render/gl/CCGLView.h"
#include "engine/render/textures/CCTextureCache.h"
#include "platform/base/Exception.h"
#include "platform/host/Application.h"
#include "platform/host/DisplayLink.h"
#include "platform/host/Window.h"
#include "tests/support/EngineTest.h"

namespace tib {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

/// Writes down what happens to it.
class DiaryScene : public CCScene {
public:
  // The entry is written before the base class acts, so it precedes whatever the base call sets
  // off.
  void onEnter() override { note("enter"), CCScene::onEnter(); }
  void onExit() override { note("exit"), CCScene::onExit(); }
  void cleanup() override { note("cleanup"), CCScene::cleanup(); }
  void draw() override { note("draw"); }

  void update(double delta) override {
    note("update");
    steps.push_back(delta);
    // The hook is moved out before it is called. It therefore runs once, and the callable stays
    // alive in a local even if it gets this scene replaced or popped.
    if (const auto once = std::exchange(onUpdate, nullptr)) once();
  }

  std::string name;
  // Shared ownership lets a scene that outlives the fixture's own members still write its entries.
  std::shared_ptr<Events> events;
  std::vector<double> steps;
  std::function<void()> onUpdate;

private:
  void note(const std::string& event) { events->push_back(name + " " + event); }
};

/// Starts nothing itself: the view's first layout and its appearance have to.
class PassiveApplication : public ApplicationDelegate, public CCDirectorDelegate {
public:
  bool applicationDidFinishLaunching() override {
    Window* window = Window::windowWithFrame(Device::current().screenBounds());
    CCDirector* director = CCDirector::sharedDirector();
    director->setView(CCGLView::viewWithFrame(window->bounds()));
    // Set before the window is shown, because the reshape callback is the one place here that runs
    // a scene.
    director->setDelegate(this);
    window->setRootViewController(director);
    window->makeKeyAndVisible();
    return true;
  }
  void directorDidReshapeProjection(CCDirector* director) override { director->runWithScene(makeScene()); }
  void applicationWillTerminate() override { CCDirector::releaseSharedDirector(); }

  // Has to be filled before launch: calling an empty std::function throws.
  std::function<CCScene*()> makeScene;
};

class DirectorTest : public EngineTest {
protected:
  DiaryScene* makeScene(std::string name) {
    DiaryScene* scene = create<DiaryScene>();
    scene->name = std::move(name);
    scene->events = _events;
    scene->scheduleUpdate();
    return scene;
  }

  // Brings a scene on screen and discards the entries made on the way. The frame that first shows
  // a scene does not update it, so steps is still empty on return and tests can compare it from
  // its first element.
  DiaryScene* show(std::string name) {
    DiaryScene* scene = makeScene(std::move(name));
    director()->replaceScene(scene);
    runFrames();
    takeEvents();
    return scene;
  }

  // Swaps the contents and not the pointer, so scenes that hold the list go on writing to the same
  // one.
  Events takeEvents() { return std::exchange(*_events, {}); }

private:
  std::shared_ptr<Events> _events = std::make_shared<Events>();
};

TEST_F(DirectorTest, FirstLayoutRunsASceneWhoseFirstTimeStepIsZero) {
  Application::shared().terminate();
  DiaryScene* first = nullptr;
  const auto application = allocate<PassiveApplication>();
  // The assignment keeps the scene for the checks below and also returns it to the delegate.
  application->makeScene = [&] { return first = makeScene("first"); };
  ASSERT_TRUE(Application::shared().launch(application));
  // Both entries appear without a call to runFrames, so launching alone must lay out the view and
  // draw.
  ASSERT_THAT(takeEvents(), ElementsAre("first enter", "first draw"));
  runFrames(2);
  // There is no earlier update to measure from, so the first step is 0 and the second is one full
  // refresh.
  EXPECT_THAT(first->steps, ElementsAre(0, refreshPeriod));
}

TEST_F(DirectorTest, SceneReplacedFromACallbackIsDrawnInThatFrameAndUpdatedInTheNext) {
  show("old")->onUpdate = [&] { director()->replaceScene(makeScene("new")); };
  runFrames();
  // The replacement waits until the updates are done and happens before drawing. That is why there
  // is no "old draw", and why "new" gets its first update a frame later.
  EXPECT_THAT(takeEvents(), ElementsAre("old update", "old exit", "old cleanup", "new enter", "new draw"));
  runFrames();
  EXPECT_THAT(takeEvents(), ElementsAre("new update", "new draw"));
}

TEST_F(DirectorTest, ActionsStepBeforeEveryUpdate) {
  DiaryScene* scene = show("scene");
  scene->unscheduleUpdate();
  // Priority -1 runs ahead of ordinary updates at 0, which makes the check stricter: actions must
  // precede even this one.
  scene->scheduleUpdateWithPriority(-1);
  scene->runAction(call([=] { scene->events->push_back("action"); }));
  runFrames();
  EXPECT_THAT(takeEvents(), ElementsAre("action", "scene update", "scene draw"));
}

TEST_F(DirectorTest, OwnLoopDrawsEachFrameOnceUntilTheAnimationStops) {
  DiaryScene* scene = show("scene");
  // An action's first step counts as time zero, so the delay of one second ends on step 1 +
  // refreshesPerSecond. The scene is updated after its actions, so that last frame adds a step as
  // well.
  scene->runAction(sequence(delay(1), call([&] { director()->stopAnimation(); })));
  // Runs the frames itself and comes back once the action has stopped the animation.
  dynamic_cast<CCDirectorDisplayLink&>(*director()).threadMainLoop();
  EXPECT_EQ(scene->steps, std::vector(1 + refreshesPerSecond, refreshPeriod));
}

TEST_F(DirectorTest, PushedOverSceneKeepsItsTimersUntilItReturns) {
  show("base");
  director()->pushScene(makeScene("skipped"));
  director()->replaceScene(makeScene("skipped too"));
  // The stack is now "base", "skipped too", "top". No frame ran in between, so the two middle
  // scenes are not entered at all.
  director()->pushScene(makeScene("top"));
  runFrames();
  // "base" exits without cleanup because it stays on the stack, and so keeps its scheduled update.
  EXPECT_THAT(takeEvents(), ElementsAre("base update", "base exit", "top enter", "top draw"));

  // The stack is three deep already, so asking for level 3 must change nothing.
  director()->popToSceneStackLevel(3);
  EXPECT_THAT(takeEvents(), testing::IsEmpty());
  director()->popToRootScene();
  EXPECT_THAT(takeEvents(), ElementsAre("top exit", "top cleanup", "skipped too cleanup"));
  runFrames(2);
  const Events events = takeEvents();
  // "base update" comes back without a new scheduleUpdate, which shows that the timer was kept.
  // The superset match leaves the draws and the exact order open.
  EXPECT_THAT(events, testing::IsSupersetOf({"base enter", "base update"}));
  EXPECT_THAT(events, testing::Not(testing::Contains("top cleanup")));
}

TEST_F(DirectorTest, PoppingTheLastSceneFromItsOwnCallbackEndsTheDirector) {
  show("last")->onUpdate = [&] { director()->popScene(); };
  // Gives up the pool's references first, so they cannot keep the scene alive while its own
  // callback pops it.
  drainPool();
  runFrames(2);
  // Two frames ran, but everything happens in the first one, and nothing is drawn after the pop.
  EXPECT_THAT(takeEvents(), ElementsAre("last update", "last exit", "last cleanup"));
  EXPECT_EQ(director()->view(), nullptr);
  EXPECT_FALSE(director()->isAnimating());
  EXPECT_THROW(director()->popScene(), Exception);
  EXPECT_THROW(director()->replaceScene(CCScene::node()), Exception);
}

TEST_F(DirectorTest, PausedItDrawsFourFramesASecondAndResumesWithNoTimeStep) {
  DiaryScene* scene = show("scene");
  std::vector<bool> notices;
  // Declared after notices and so destroyed before it, since the callback refers to that vector.
  const Subscription observer =
      director()->isPausedChanged.subscribe([&](bool paused) { notices.push_back(paused); });

  director()->pause();
  director()->pause();
  runSeconds(2);
  // Two seconds at four frames each give 8 draws, with no update among them.
  EXPECT_EQ(takeEvents(), Events(8, "scene draw"));

  director()->resume();
  director()->resume();
  runFrames(3);
  // The first step after resuming is 0, so the two paused seconds do not reach the scene as one
  // large step.
  EXPECT_THAT(scene->steps, ElementsAre(0, refreshPeriod, refreshPeriod));
  // The repeated pause and resume calls send no second notice.
  EXPECT_THAT(notices, ElementsAre(true, false));
}

TEST_F(DirectorTest, IntervalIsAWholeNumberOfRefreshes) {
  // Fractions are cut off, with a minimum of one refresh: 1/120 s is half a refresh and becomes 1,
  // while 0.06 s is 3.6 refreshes and becomes 3.
  const std::pair<double, int> refreshesByInterval[] = {
      {1.0 / 120, 1}, {1.0 / 60, 1}, {1.0 / 30, 2}, {0.06, 3}};
  DiaryScene* scene = show("scene");
  for (const auto& [interval, refreshes] : refreshesByInterval) {
    // One scene serves all rows, so the steps of the previous interval have to go.
    scene->steps.clear();
    director()->setAnimationInterval(interval);
    // Just long enough for two updates. Changing the interval restarts the time measurement, so
    // the first of them has step 0.
    runFrames(2 * refreshes);
    EXPECT_THAT(scene->steps, ElementsAre(0, refreshes * refreshPeriod)) << interval;
  }
}

TEST_F(DirectorTest, EveryDeviceHasItsLogicalWindow) {
  const struct {
    const char* device;
    Size window, pixels;
    // Where the top right point of the screen lands in GL coordinates. It can differ slightly from
    // the window size, because one ratio serves both axes: on "phone-large" 750 * 568 / 1334 gives
    // 319.34 and not 320.
    Point topRight;
    float scale;
  } cases[] = {
      {"phone", {568, 320}, {1136, 640}, {568, 320}, 2},
      {"phone-small", {480, 320}, {480, 320}, {480, 320}, 1},
      {"phone-large", {568, 320}, {1334, 750}, {568, 319.34}, 2},
      {"phone-wide", {692.96, 320}, {1624, 750}, {692.96, 320.02}, 2},
      {"tablet", {1024, 768}, {1024, 768}, {1024, 768}, 1},
      {"tablet-hd", {512, 384}, {1024, 768}, {512, 384}, 2},
  };
  for (const auto& [device, window, pixels, topRight, scale] : cases) {
    SCOPED_TRACE(device);
    restart({.device = device});
    // Passing false does not lower the scale: on devices with scale 2 the call returns true and
    // the factor is still 2 afterwards.
    EXPECT_EQ(director()->enableRetinaDisplay(false), scale == 2);
    EXPECT_EQ(ccContentScaleFactor, scale);
    EXPECT_EQ(director()->winSize(), window);
    EXPECT_EQ(director()->winSizeInPixels(), pixels);
    EXPECT_EQ(scene()->contentSize(), window);
    EXPECT_THAT(scene()->boundingBox().origin, IsNear({0, 0}));
    EXPECT_THAT(director()->convertToGL({Device::current().screenSize.width, 0}), IsNear(topRight, 0.01));
  }
}

TEST_F(DirectorTest, BothProjectionsShowTheWindowAndConvertPointsBothWays) {
  // Covers x from 400 to 500 and y from 200 to 300, so the pixels sampled at x 402 and 398 lie on
  // either side of its left edge.
  add(CCLayerColor::layerWithColor({255, 0, 0, 255}, 100, 100))->setPosition({400, 200});
  for (const CCDirectorProjection projection : {CCDirectorProjection3D, CCDirectorProjection2D}) {
    director()->setProjection(projection);
    runFrames();
    // UI points count y from the top and GL points from the bottom. In a window 320 high, 70
    // becomes 250.
    EXPECT_THAT(director()->convertToGL({450, 70}), IsNear({450, 250}, 0.5));
    EXPECT_THAT(director()->convertToUI(director()->convertToGL({450, 70})), IsNear({450, 70}, 0.1));
    EXPECT_THAT(pixelAt({402, 202}), IsColor(255, 0, 0));
    EXPECT_THAT(pixelAt({398, 202}), IsColor(0, 0, 0));
  }
}

TEST_F(DirectorTest, StatisticsShowTheDrawsOfOneFrame) {
  // Fills the window with blue, so a pixel that no glyph lights reads as blue.
  add(CCLayerColor::layerWithColor({0, 0, 255, 255}));
  director()->setDisplayStats(true);
  runSeconds(0.25);
  // The counter is back at 0 after the frame, so the count of one draw has to be read from the
  // label's pixels.
  EXPECT_EQ(ccNumberOfDraws, 0u);

  // "   1" in the top line: the stem of the fourth glyph is lit, the place of a "0"'s left side is not.
  EXPECT_THAT(pixelAt({40.5, 42.5}), IsColor(255, 255, 255));
  EXPECT_THAT(pixelAt({37.5, 42.5}), IsColor(0, 0, 255));
  // "60.0" in the bottom line: the dot.
  EXPECT_THAT(pixelAt({28.5, 2.5}), IsColor(255, 255, 255));
  EXPECT_THAT(pixelAt({28.5, 8.5}), IsColor(0, 0, 255));
}

TEST_F(DirectorTest, MemoryWarningDropsTexturesThatNobodyUses) {
  writeResource("unused.png", solidImage(4, 4, {255, 255, 255, 255}));
  CCTextureCache* cache = CCTextureCache::sharedTextureCache();
  // Stops the test if loading failed, as the null check after the warning would then pass for the
  // wrong reason.
  ASSERT_NE(cache->addImage("unused.png"), nullptr);
  // Drops the pool's reference, which leaves the cache as the texture's last owner.
  drainPool();
  Application::shared().sendMemoryWarning();
  EXPECT_EQ(cache->textureForKey("unused.png"), nullptr);
  EXPECT_NE(cache->textureForKey("cc_fps_images"), nullptr);
}

}  // namespace
}  // namespace tib
