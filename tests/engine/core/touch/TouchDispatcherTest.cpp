/*
 * Checks in which order touches reach the layers, who holds them, and what happens when layers
 * come, go or change while fingers are down. Recorders write to one shared log, so an expected
 * list proves the order across layers as well as the calls themselves. A targeted recorder logs a
 * touch as began even if it refuses it; claimsBelowX sets where it accepts.
 */
#include "engine/core/touch/CCTouchDispatcher.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchRecorder.h"

namespace tib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TouchDispatcherTest : public EngineTest {
protected:
  TouchRecorder* standard(std::string name) { return add(TouchRecorder::recorder(std::move(name), _log)); }

  TouchRecorder* targeted(std::string name, int64_t priority, bool swallows) {
    TouchRecorder* layer = standard(std::move(name));
    layer->setTouchMode(CCTouchMode::oneByOne);
    layer->setTouchPriority(priority);
    layer->setTouchSwallow(swallows);
    return layer;
  }

  /// A modal layer, not yet in the scene, that holds a targeted recorder named "inside".
  CCLayer* dialogWithInside(int64_t priority) {
    CCLayer* dialog = CCLayer::node();
    dialog->setModal(true);
    TouchRecorder* inside = TouchRecorder::recorder("inside", _log);
    inside->setTouchMode(CCTouchMode::oneByOne);
    inside->setTouchPriority(priority);
    dialog->addChild(inside);
    return dialog;
  }

  TouchLog takeLog() { return std::exchange(_log, {}); }
  static CCTouchDispatcher& dispatcher() { return *director()->touchDispatcher(); }

  TouchLog _log;
};

TEST_F(TouchDispatcherTest, ServesTargetedBeforeStandardLowerPrioritiesFirstAndTheNewestOfEqualsFirst) {
  // Standard layers come after the targeted ones whatever their number, so -500 does not bring
  // this one forward.
  standard("plain")->setTouchPriority(-500);
  TouchRecorder* late = targeted("late", 1, false);
  targeted("older", 0, false);
  targeted("newer", 0, false);
  touchDown({10, 0});
  EXPECT_THAT(takeLog(), ElementsAre("newer began 10", "older began 10", "late began 10", "plain began 10"));

  // Moves "late" from 1 to -1 while the finger is down: its claim on the touch stays, and the new
  // order already holds for the lift.
  dispatcher().setPriority(-1, late);
  touchUp();
  EXPECT_THAT(takeLog(), ElementsAre("late ended 10", "newer ended 10", "older ended 10", "plain ended 10"));
}

TEST_F(TouchDispatcherTest, LayersInsideAModalLayerStayAheadOfEqualsRegisteredAfterThem) {
  targeted("under", -128, true)->claimsBelowX = 0;
  CCLayer* dialog = dialogWithInside(-128);
  add(dialog);
  // Equal in priority and newer, which would otherwise put it ahead of "inside"; the modal layer
  // prevents that. "under" would log a began even without claiming, so its absence shows that it
  // was not asked.
  targeted("rebuilt", -128, true);
  targeted("ahead", -130, false);
  touchDown({10, 0});
  EXPECT_THAT(takeLog(), ElementsAre("ahead began 10", "inside began 10"));
}

// As it would be if the finger were lifted, but for the others, which never knew of it.
TEST_F(TouchDispatcherTest, AModalLayerCancelsTheTouchesClaimedOutsideItAndTheirRestReachesNobody) {
  standard("plain");
  targeted("sharing", -130, false)->claimsBelowX = 100;
  targeted("holder", -128, true)->claimsBelowX = 100;
  CCLayer* dialog = dialogWithInside(-129);
  touchDown({10, 0});
  EXPECT_THAT(takeLog(), ElementsAre("sharing began 10", "holder began 10"));

  // Adding the dialog cancels the held touch at once, without waiting for the finger to move.
  // "sharing" is cancelled too and gets no new touch later, although its -130 comes before the
  // -129 of "inside".
  add(dialog);
  EXPECT_THAT(takeLog(), ElementsAre("sharing cancelled 10", "holder cancelled 10"));
  touchMove({20, 0});
  touchUp();
  EXPECT_THAT(takeLog(), IsEmpty());
  tap({30, 0});
  EXPECT_THAT(takeLog(), ElementsAre("inside began 30", "inside ended 30"));
}

TEST_F(TouchDispatcherTest, SwallowedTouchIsHiddenInEveryPhaseWhileAnotherFingerGetsThrough) {
  standard("layer");
  targeted("menu", -128, true)->claimsBelowX = 100;
  const FingerId first{.number = 1}, second{.number = 2};

  host().fingers().down({{first, {10, 0}}, {second, {200, 0}}});
  EXPECT_THAT(takeLog(), ElementsAre("menu began 10", "menu began 200", "layer began 200"));
  // The claim is settled when a finger goes down: the first stays with "menu" beyond 100, and the
  // second, refused at 200, stays with "layer" even below 100.
  host().fingers().move({{first, {300, 0}}, {second, {20, 0}}});
  EXPECT_THAT(takeLog(), ElementsAre("menu moved 300", "layer moved 20"));
  host().fingers().cancel({first});
  host().fingers().up({second});
  EXPECT_THAT(takeLog(), ElementsAre("menu cancelled 300", "layer ended 20"));
}

TEST_F(TouchDispatcherTest, ClaimLeftOverFromATransitionDoesNotCatchTheFingersNextTouch) {
  targeted("menu", -128, true)->claimsBelowX = 100;
  touchDown({10, 0});
  dispatcher().setDispatchEvents(false);
  touchUp();
  dispatcher().setDispatchEvents(true);
  // A claim left from the missed lift would add "menu ended 200" here, although "menu" refuses a
  // touch at 200.
  tap({200, 0});
  EXPECT_THAT(takeLog(), ElementsAre("menu began 10", "menu began 200"));
}

TEST_F(TouchDispatcherTest, FingersThatNoTargetedLayerHoldsAreKnownThroughAFadeAndOnceTheirHolderHasGone) {
  standard("layer");
  TouchRecorder* menu = targeted("menu", -128, true);
  menu->claimsBelowX = 100;
  const auto unclaimed = [] {
    std::vector<double> places;
    for (const Ref<Touch>& touch : dispatcher().unclaimedTouches())
      places.push_back(std::round(director()->convertTouchToGL(touch).x));
    return places;
  };
  dispatcher().setDispatchEvents(false);
  // Goes down while dispatching is off, so no layer hears of it, yet it counts as unclaimed.
  touchDown({200, 0}, 1);
  dispatcher().setDispatchEvents(true);
  touchDown({10, 0}, 2);
  touchDown({300, 0}, 3);
  EXPECT_THAT(takeLog(), ElementsAre("menu began 10", "menu began 300", "layer began 300"));
  EXPECT_THAT(unclaimed(), ElementsAre(200, 300));

  menu->removeFromParent();
  EXPECT_THAT(unclaimed(), ElementsAre(200, 10, 300));
  touchUp(1);
  dispatcher().setDispatchEvents(false);
  touchUp(3);
  dispatcher().setDispatchEvents(true);
  EXPECT_THAT(unclaimed(), ElementsAre(10));
}

TEST_F(TouchDispatcherTest, ChangesDuringADispatchWaitForItsEndAndCancelOut) {
  TouchRecorder* second = standard("second");
  TouchRecorder* first = standard("first");
  first->onTouch = [&] {
    // "second" keeps its place behind "first" in both dispatches, despite the -1. "never" is added
    // and removed within one dispatch and so does not appear at all.
    second->setTouchPriority(-1);
    standard("added");
    standard("never")->removeFromParent();
  };
  touchDown({10, 0});
  EXPECT_THAT(takeLog(), ElementsAre("first began 10", "second began 10"));

  // Runs while "first" is served, and "second" still gets the move; the removal takes hold from
  // the next event.
  first->onTouch = [&] { dispatcher().removeAllDelegates(); };
  touchMove({20, 0});
  EXPECT_THAT(takeLog(), ElementsAre("added moved 20", "first moved 20", "second moved 20"));
  touchUp();
  EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(TouchDispatcherTest, LayerThatRemovesItselfFinishesTheDispatchAndIsThenDestroyed) {
  TouchRecorder* layer = targeted("doomed", 0, true);
  layer->onTouch = [layer] { layer->removeFromParent(); };
  // Held by the layer and by this test, so a count of 1 at the end proves that the layer has let
  // go of it.
  const auto witness = allocate<Object>();
  layer->setUserObject(witness);
  drainPool();

  tap({10, 0});
  EXPECT_THAT(takeLog(), ElementsAre("doomed began 10"));
  EXPECT_EQ(witness->retainCount(), 1);
}

TEST_F(TouchDispatcherTest, LayerTakesTouchesOnlyWhileItRunsWithTouchesOn) {
  TouchRecorder* layer = standard("layer");
  layer->removeFromParent();
  tap({10, 0});
  add(layer);
  touchDown({20, 0});
  // Turned off with the finger still down, the layer gets neither an end nor a cancel.
  layer->setTouchEnabled(false);
  touchUp();
  EXPECT_THAT(takeLog(), ElementsAre("layer began 20"));
}

}  // namespace
}  // namespace tib
