/*
 * Lays out small text maps, moves the hero through them with held controls and compares the
 * interface's counters, the power timers and the terrain before and after. Items on his path are
 * taken by running over them, hidden ones by jumping against a block from below. A counter is read
 * after the level is built and before he moves, so the checks rest on differences and not on
 * starting stocks.
 */
#include "game/common/save/Slots.h"
#include "tests/support/LevelTest.h"

namespace tib {
namespace {

class Pickups : public LevelTest {
protected:
  /// He starts on the left edge of his cell.
  void playUnder(const Rows& rows, const Setup& setup) {
    play(onFloor(rows), setup);
    shiftBy(*hero().Player, {level().ts() / 2, 0});
  }

  void runPast(double column) {
    hold(Control::right);
    framesUntil([&] { return heroOnMap().x > column * level().ts(); });
    release(Control::right);
  }
};

class PickupsInEveryEdition : public Pickups, public testing::WithParamInterface<std::string_view> {
  void SetUp() override { use(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Pickups, PickupsInEveryEdition, testing::ValuesIn(everyEdition));

TEST_P(PickupsInEveryEdition, EachIsTakenOnceAndTakesEffect) {
  // The last item lies in column 28, so running past 29 crosses them all.
  play(onFloor({".    @  oo c h P t q j y m ii"}));
  const int coins = gui().iCoin(), cones = gui().iZapfen(), hearts = gui().iHerz(), seconds = gui().iTime();
  runPast(29);
  // A reference, so the checks after the wait read the timers as they stand then.
  const Powers& powers = hero().powers;
  EXPECT_THAT((std::array{powers.runFaster, powers.jumphigher, powers.gravityTime, powers.magnetTime,
                          powers.immortal}),
              testing::Each(testing::Gt(200)));
  // The way back to column 6 crosses the emptied cells again; a second helping would show as more
  // than two coins or one heart.
  hold(Control::left);
  framesUntil([] { return heroOnMap().x < 6 * 27; });
  EXPECT_EQ(gui().iCoin(), coins + 2);
  EXPECT_GT(gui().iZapfen(), cones);
  EXPECT_EQ(gui().iHerz(), hearts + 1);
  EXPECT_GT(gui().iTime(), seconds);
  EXPECT_TRUE(gui().hasPot(1));
  EXPECT_FALSE(gui().hasPot(2));
  release(Control::left);
  wait(12);
  EXPECT_EQ(powers.runFaster + powers.jumphigher + powers.immortal, 0);
  EXPECT_FALSE(hero().outfit.isSuperTib);
}

TEST_P(PickupsInEveryEdition, BlocksGiveUpWhatTheyHide) {
  const auto bump = [&](const char* above, const char* block) {
    playUnder({above, block, ".", ".", ".", ".    @"}, {.cells = {{'k', {{{"Info", mark::key}}}}}});
    const int coins = gui().iCoin(), hearts = gui().iHerz();
    // He stands in the sixth row and the block hangs in the second, hence four cells up.
    const Cell cell = level().terrain.cellAt(hero().position()).offset(0, -4);
    EXPECT_TRUE(level().terrain.isSolid(cell));
    for (int jump = 0; jump < 2; ++jump) {
      holdFor(Control::jump, 30);
      wait(1.2);
    }
    EXPECT_FALSE(level().terrain.isSolid(cell));
    return std::pair(gui().iCoin() - coins, gui().iHerz() - hearts);
  };
  EXPECT_EQ(bump(".", ".    B"), std::pair(0, 0));
  EXPECT_EQ(bump(".", ".    ?"), std::pair(1, 0));
  EXPECT_GE(bump(".", ".    $").first, 4);
  EXPECT_EQ(bump(".    h", ".    ?"), std::pair(0, 1));
  EXPECT_EQ(bump(".    k", ".    ?"), std::pair(0, 1)) << "a key's mark lies higher, and gives a shamrock";
}

TEST_F(Pickups, TheMagnetPullsAndGravitySinksCoinsThatAreOutOfReach) {
  // The dot is the control case: the coins hang three rows above his path, so plain running brings
  // none.
  for (const auto& [item, coins] : {std::pair('.', 0), {'m', 3}, {'y', 3}}) {
    play(onFloor({".             ooo", ".", ".", std::string(".    @ ") + item}));
    const int before = gui().iCoin();
    runPast(20);
    EXPECT_EQ(gui().iCoin() - before, coins) << item;
  }
}

TEST_F(Pickups, ABoughtItemIsNotCutShort) {
  play(onFloor({".    @  m"}));
  hero().powers.magnetTime = Powers::endless;
  runPast(10);
  // Picking up the magnet must not replace the longer time; the 200 leaves room for the countdown
  // during the run.
  EXPECT_GT(hero().powers.magnetTime, Powers::endless - 200);
}

TEST_F(Pickups, ThePlainVariantHasLivesAndKeys) {
  use("2");
  play(onFloor({".    @  L k"}),
       {.cells = {{'L', {{{"Info", mark::extraLife}}}}, {'k', {{{"Info", mark::key}}}}},
        .keys = {{key::variant, plainVariant}, {key::newVersionPrototype, false}}});
  const int keys = currentSlot().allKeys.asInt();
  runPast(12);
  EXPECT_THAT(sounds(), testing::Contains(testing::HasSubstr("GetALife.caf")));
  EXPECT_EQ(currentSlot().allKeys.asInt(), keys + 1);
}

TEST_F(Pickups, AVanishedBlockComesBack) {
  use("duskvale");
  playUnder({".    !", ".", ".", ".", ".    @"}, {.cells = {{'!', {{{"Items", gid::vanishingBlock}}}}}});
  holdFor(Control::jump, 30);
  EXPECT_FALSE(level().terrain.isSolid({5, 10}));
  // `framesUntil` answers the frames it took, so the block must return after 150 to 180.
  EXPECT_NEAR(framesUntil([] { return level().terrain.isSolid({5, 10}); }), 165, 15);
}

}  // namespace
}  // namespace tib
