/*
 * Steps WheelSpin by itself, frame by frame, and then plays the wheel as a popup in a started
 * game. The helpers of WheelTest empty the player's holdings, stop the wheel and work out where it
 * will rest, so that a test can compare holdings() with prize() for that segment. The spin is
 * spent at the stop, while the prize is paid on collecting, on leaving the scene or on quitting,
 * and must be paid once whichever comes first.
 */
#include "game/common/Wallet.h"
#include "game/popups/wheelPopup.h"
#include "tests/game/popups/PopupTest.h"

namespace tib {
namespace {

using testing::ElementsAre;

TEST(WheelSpin, LevelsOffAfter103Frames) {
  WheelSpin spin;
  for (int frame = 0; frame < 103; ++frame) spin.step();
  EXPECT_NEAR(spin.wheelRotation, 2.8406, 0.0001);
  spin.step();
  EXPECT_NEAR(spin.wheelRotation, 2.8406, 0.0001);
}

TEST(WheelSpin, AlwaysComesToRestClearOfThePegs) {
  WheelSpin turning;
  for (int frame = 0; frame < 120; ++frame) turning.step();
  std::set<int> segments;
  // Each pass brakes a copy one frame later than the pass before. The wheel in turning never
  // brakes, so a thousand different starting points are tried.
  for (int start = 0; start < 1000; ++start) {
    turning.step();
    WheelSpin spin = turning;
    spin.brake();
    int frames = 0;
    for (; !spin.isAtRest() && frames < 1000; ++frames) spin.step();
    ASSERT_TRUE(spin.isAtRest());
    EXPECT_GE(frames, spin.wheelModFactor == 0 ? 360 : 412);
    // Segments are 45 degrees wide, and the shifted angle must lie at least 13 degrees into one.
    // An angle of 100 gives 105 % 45 = 15 and passes; 95 gives 100 % 45 = 10 and fails.
    EXPECT_GE(static_cast<int>(spin.angle + 5.5) % 45, 13);
    segments.insert(spin.segment());
  }
  EXPECT_THAT(segments, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

class WheelTest : public PopupTest {
protected:
  /// Currency, then boosts A to D.
  using Holdings = std::array<int, 5>;

  static Holdings holdings() {
    return {wallet::balance(), countKey(Boost::A).asInt(), countKey(Boost::B).asInt(),
            countKey(Boost::C).asInt(), countKey(Boost::D).asInt()};
  }

  // Segments count from 1 and the columns follow holdings(). Amounts left out of a row are zero,
  // so segment 5 taken twice is {0, 10, 0, 0, 0}.
  static Holdings prize(int segment, int times = 1) {
    constexpr Holdings prizes[] = {{75}, {0, 0, 0, 0, 1}, {0, 0, 0, 1}, {6}, {0, 5}, {0, 0, 1}, {4}, {0, 1}};
    Holdings won = prizes[segment - 1];
    for (int& amount : won) amount *= times;
    return won;
  }

  void startWithNothing(int spins) {
    start({{key::spins, spins}, {key::wheelGoldPots, 10}, {key::wheelAvailable, true}});
    for (const Boost boost : {Boost::A, Boost::B, Boost::C, Boost::D}) set({{countKey(boost), 0}});
  }

  /// Answers the segment on which the wheel will rest.
  int stopWheel() {
    open(wheelPopup::newWheelPopup, 2.5);
    press("pushStopWheel");
    // A copy is run ahead, so the result is known while the popup's own wheel still turns.
    WheelSpin ahead = find<wheelPopup>()->spin();
    while (!ahead.isAtRest()) ahead.step();
    return ahead.segment();
  }
};

TEST_F(WheelTest, ASpinIsUsedUpByStoppingAndPaidAfterCollecting) {
  startWithNothing(1);
  open(wheelPopup::newWheelPopup);
  press("pushStopWheel");  // Not visible yet.
  press("pushClosePopup");
  wait(0.4);
  EXPECT_EQ(key::spins.asInt(), 1);

  const int segment = stopWheel();
  EXPECT_EQ(key::spins.asInt(), 0);
  EXPECT_EQ(key::wheelGoldPots.asInt(), 10);
  // Closing must have no effect while the wheel turns, nor after it has come to rest, until the
  // prize is collected.
  press("pushClosePopup");
  wait(10);
  press("pushClosePopup");
  ASSERT_TRUE(key::wheelPopup.asBool());

  press("pushStopWheel");
  wait(1.5);
  EXPECT_EQ(holdings(), Holdings());
  wait(0.15);
  EXPECT_EQ(holdings(), prize(segment));
  act([] { wheelPopup::sharedInstance()->getReward(); });
  press("pushClosePopup");
  wait(3);
  EXPECT_EQ(find<wheelPopup>(), nullptr);
  EXPECT_EQ(holdings(), prize(segment));
}

TEST_F(WheelTest, AVideoDoublesOnlyASettledPrizeAndOnlyOnce) {
  use("duskvale");
  startWithNothing(0);
  const int segment = stopWheel();
  EXPECT_EQ(key::wheelGoldPots.asInt(), 0);
  EXPECT_FALSE(key::wheelAvailable.asBool());
  // The wheel is still turning, so this call must not double anything. Nor may the one after the
  // video, or the final holdings would exceed twice the prize.
  act([] { wheelPopup::sharedInstance()->getReward(); });
  wait(10);
  watchVideo("pushReward");
  EXPECT_FALSE(isLive("pushReward"));
  act([] { wheelPopup::sharedInstance()->getReward(); });
  press("pushStopWheel");
  wait(3);
  EXPECT_EQ(holdings(), prize(segment, 2));
}

TEST_F(WheelTest, LeavingOrQuittingAfterTheStopPaysThePrizeOnce) {
  for (const bool quits : {false, true}) {
    for (const double seconds : {1, 10}) {
      SCOPED_TRACE(fmt::format("quits {} after {} s", quits, seconds));
      use("1");
      startWithNothing(1);
      const int segment = stopWheel();
      wait(seconds);
      // Where the button is live, collecting has begun but its payment, due more than 1.5 s later,
      // is still open when the player leaves.
      if (isLive("pushStopWheel")) press("pushStopWheel");
      if (quits) {
        quit();
        game();
      } else {
        showScene(CCScene::node);
      }
      EXPECT_EQ(holdings(), prize(segment));
    }
  }
}

}  // namespace
}  // namespace tib
