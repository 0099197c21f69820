/*
 * Checks how keys and the wheel become fingers on the engine. A recorder notes the touches it gets
 * with their x, and offerControls puts each control at an x of its own, so the log tells which one
 * was pressed. Keys act for as long as the subscription is held. The offer is asked again as
 * frames run, which lets a test open a panel under a held key.
 */
#include "tests/support/EngineTest.h"
#include "tests/support/TouchRecorder.h"

namespace tib {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public EngineTest {
protected:
  void SetUp() override {
    EngineTest::SetUp();
    add(TouchRecorder::recorder("game", _log));
  }

  /// Left lies at x = 10, right at 20, jump at 30 and so on.
  Subscription offerControls() {
    // No point means that the control is not on screen, as when a panel covers it.
    return offerKeyControls([this](Control control) {
      return panelIsOpen ? std::nullopt : std::optional(Point(10 + 10 * static_cast<int>(control), 300));
    });
  }

  KeyFingers& keys() { return host().keys(); }
  TouchLog takeLog() { return std::exchange(_log, {}); }

  bool panelIsOpen = false;

private:
  TouchLog _log;
};

TEST_F(InputTest, NewerDirectionWinsAndTwoKeysHoldOneControl) {
  const Subscription offer = offerControls();
  keys().press(Control::left);
  keys().press(Control::right);
  // Left is still held, so letting go of right brings it back as a new touch.
  keys().release(Control::right);
  EXPECT_THAT(takeLog(), ElementsAre("game began 10", "game ended 10", "game began 20", "game ended 20",
                                     "game began 10"));

  keys().press(Control::jump);
  keys().press(Control::jump);
  // Jump was pressed twice, as by two keys, so one release leaves it down and the log shows a
  // single touch.
  keys().release(Control::jump);
  runFrames(3);
  EXPECT_THAT(takeLog(), ElementsAre("game began 30"));

  host().liftEveryFinger();
  runFrames();
  EXPECT_THAT(takeLog(), ElementsAre("game ended 10", "game ended 30"));
}

TEST_F(InputTest, KeysStayOffPanelsAndOnlyRunningResumesAfterwards) {
  // Nothing is offered yet, so the key has no point to touch and leaves no entry.
  keys().press(Control::jump);
  keys().release(Control::jump);
  EXPECT_THAT(takeLog(), IsEmpty());

  const Subscription offer = offerControls();
  keys().press(Control::right);
  panelIsOpen = true;
  runFrames();
  keys().press(Control::pause);
  EXPECT_THAT(takeLog(), ElementsAre("game began 20", "game ended 20"));

  panelIsOpen = false;
  runFrames();
  // Right is still held and starts again. Pause is held too, but it was pressed over the panel and
  // must not go off once the panel closes.
  EXPECT_THAT(takeLog(), ElementsAre("game began 20"));
  host().liftEveryFinger();
}

TEST_F(InputTest, WheelSpreadsTwoFingersThatPressNothingAndStaysOutOfLevels) {
  host().wheel().turn(2, {284, 100});
  runSeconds(1);
  const TouchLog log = takeLog();
  ASSERT_GT(log.size(), 5u);
  // The fingers start 110 to either side of the wheel's position at 284.
  EXPECT_THAT(TouchLog(log.begin(), log.begin() + 2), ElementsAre("game began 174", "game began 394"));
  // They end 150 to either side, and are cancelled instead of lifted so that a button beneath
  // takes no press.
  EXPECT_THAT(TouchLog(log.end() - 3, log.end()),
              ElementsAre("game moved 134 434", "game cancelled 134", "game cancelled 434"));

  // With controls on offer, as in a level, the same turn of the wheel makes no fingers.
  const Subscription offer = offerControls();
  host().wheel().turn(2, {284, 100});
  runSeconds(1);
  EXPECT_THAT(takeLog(), IsEmpty());
}

}  // namespace
}  // namespace tib
