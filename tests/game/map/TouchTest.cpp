/*
 * Drives the map with raw finger events and checks how they become taps, drags, pinches and button
 * presses. The helpers write short text commands with a finger number and a point, so two fingers
 * can overlap in any order. A few checks read the map's scroll speed or set its position directly,
 * then advance single frames to watch the limits and the glide.
 */
#include "game/popups/characterPopup.h"
#include "game/popups/coinPopup.h"
#include "game/popups/heartPopup.h"
#include "tests/game/map/MapTest.h"
#include "tools/playtest/Buttons.h"

namespace tib {
namespace {

class TouchTest : public MapTest {
protected:
  void dragFromCentre(double points) {
    // (284, 160) is the middle of the window, where an opened map has the current level. A short
    // enough drag therefore taps that level.
    run("down 1 284 160");
    run(fmt::format("move 1 {} 160", 284 + points));
    run("up 1");
  }

  /// Puts finger F down on the middle of the live button that has this action.
  void hold(int finger, std::string_view action) {
    const std::optional<LiveButton> button = liveButton(action);
    // This assertion leaves only the helper, not the test that called it, so the test goes on
    // without the finger down.
    ASSERT_TRUE(button) << action << " is not live";
    run(fmt::format("down {} {} {}", finger, button->middle.x, button->middle.y));
  }

  void spread(int from, int to) {
    // Moves finger 2 in steps of 10: 300 to 410 sends eleven moves, the last at 410. The distance
    // must be a multiple of 10, or x steps past the end and the loop does not stop.
    for (int x = from; x != to;) run(fmt::format("move 2 {} 150", x += to > from ? 10 : -10));
  }
};

TEST_F(TouchTest, AnEarlyTapDoesNothingAndAShakyOneStillCounts) {
  open(20);
  wait(1.3);
  tap({284, 160});
  EXPECT_FALSE(showsPreview());
  wait(0.3);
  // Three points still count as a tap; the next test shows that four make a drag.
  dragFromCentre(3);
  EXPECT_TRUE(showsPreview());
}

TEST_F(TouchTest, ADragScrollsAndGlidesOn) {
  openAndSettle(20);
  const double start = world().position().x;
  dragFromCentre(4);
  EXPECT_FALSE(showsPreview());
  const double speed = map().view.bounceSrollingSpeed.x;
  frames(1);
  EXPECT_DOUBLE_EQ(map().view.bounceSrollingSpeed.x, speed * 0.925);
  wait(3);
  // Each frame keeps 0.925 of the speed, so a drag of 4 adds up to 4 / 0.075, about 53.3 points,
  // the drag itself included. Three seconds are long enough for the rest to fall below the
  // tolerance.
  EXPECT_NEAR(world().position().x - start, 4 / (1 - 0.925), 0.01);
}

TEST_F(TouchTest, ADragThatStartsOnAButtonScrollsAndDoesNotPressIt) {
  openAndSettle(20);
  const Point start = world().position();
  run("down 1 30 30");
  run("move 1 48 30");
  // The finger went down on a button, yet the map follows it by the full 18 points. The scene must
  // still be the map two seconds after the lift.
  EXPECT_EQ(world().position() - start, Point(18, 0));
  run("up 1");
  wait(2);
  EXPECT_EQ(sceneName(), "MapScene");
}

TEST_F(TouchTest, APinchZoomsWithinItsLimitsAndTapsNothing) {
  for (const auto& [edition, most, least] : {std::tuple{"1", 2.2, 0.4}, {"duskvale", 1.5, 0.45}}) {
    use(edition);
    openAndSettle(25);
    run("down 1 101 150");
    run("down 2 301 150");
    run("move 1 100 150");
    run("move 2 300 150");
    spread(300, 410);
    // Edition 1 has reached 2.0 here, still below its limit of 2.2, while the other edition is
    // already held at 1.5.
    EXPECT_NEAR(world().scale(), std::min(2.0, most), 0.001);
    spread(410, 500);
    EXPECT_NEAR(world().scale(), most, 0.001);
    spread(500, 200);
    EXPECT_NEAR(world().scale(), least, 0.001);
    run("up 2");
    const Point rest = world().position();
    // After a pinch the remaining finger is spent: its move must not scroll and its lift must not
    // tap.
    run("move 1 150 170");
    run("up 1");
    EXPECT_EQ(world().position(), rest);
    EXPECT_FALSE(showsPreview());
  }
}

TEST_F(TouchTest, TheMapStaysWithinReachAndLocateFindsTheHead) {
  openAndSettle(20);
  world().setPosition({9000, -9000});
  frames(1);
  // Both axes are pulled back within one frame: x to 197 and y to 320 - 2560 - 165 = -2405.
  EXPECT_EQ(world().position(), Point(165 + 32, 320 - 80 * 32 - 165));
  // The first press only brings the view back to the head. The second, with the head in view,
  // selects its level.
  press("pushLocate");
  EXPECT_FALSE(showsPreview());
  press("pushLocate");
  EXPECT_EQ(map().selectedLevel, 20);
}

// Characters ends the hint that the held Skip belongs to, and lifting the finger used to skip it again.
TEST_F(TouchTest, AHeldSkipDoesNothingOnceCharactersHasEndedTheHint) {
  arriveAt(1);
  wait(5.5);
  ASSERT_TRUE(map().hint.globalFinger);
  hold(1, "pushSkip");
  hold(2, "pushRedChar");
  // Finger 2 lifts first and opens the characters, which ends the hint while finger 1 still rests
  // on its Skip button.
  run("up 2");
  wait(0.5);
  run("up 1");
  wait(1.5);
  EXPECT_FALSE(map().hint.globalFinger);
  EXPECT_TRUE(find<characterPopup>());
  EXPECT_FALSE(showsPreview());
}

TEST_F(TouchTest, AButtonHeldWhileAPopupOpensOverItDoesNothing) {
  openAndSettle(20);
  hold(1, "pushCoin");
  hold(2, "pushHeart");
  run("up 2");
  // Gives the heart popup time to open, so finger 1 lifts from a button that is covered by now.
  wait(0.5);
  ASSERT_TRUE(find<heartPopup>());
  run("up 1");
  wait(1);
  EXPECT_FALSE(find<coinPopup>());

  // Nothing covers the one that is still held once the other has done its work.
  act([this] { find<heartPopup>()->pushClosePopup(); });
  wait(1);
  ASSERT_FALSE(find<heartPopup>());
  hold(1, "pushCoin");
  // Locate opens no popup, so the coin button stays uncovered and its own lift must still work.
  hold(2, "pushLocate");
  run("up 2");
  run("up 1");
  wait(1);
  EXPECT_TRUE(find<coinPopup>());
}

}  // namespace
}  // namespace tib
