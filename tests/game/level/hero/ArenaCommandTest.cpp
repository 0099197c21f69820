// The driver's way into a boss fight, which the screen tours take to show the fight and its bar.

#include "game/gui/Gui.h"
#include "platform/base/Exception.h"
#include "tests/game/level/hero/HeroTest.h"

namespace tib {
namespace {

using ArenaCommand = HeroTest;

// `column` is where he must stand once the fight is on, within a tenth of a tile. The level is 350
// columns wide to hold the arena.
TEST_F(ArenaCommand, LeadsABossLevelIntoTheFightAsItsRainbowDoes) {
  const struct {
    const char* edition;
    int number;
    double column;
  } arenas[] = {{"2", 8, 273.5}, {"3", 20, 284.4}, {"duskvale", 20, 284.4}};
  for (const auto& [edition, number, column] : arenas) {
    SCOPED_TRACE(edition);
    use(edition);
    start(onFloor({".    @                        F"}, 350), {.number = number});
    run("arena");
    // The wait comes after the key is set, which gives the bar time to reach full opacity before
    // it is checked.
    framesUntil([] { return key::bossFight.asBool(); });
    wait(2);
    EXPECT_FALSE(level().outcome.Gewonnen_);
    EXPECT_NEAR(heroOnMap().x / tile, column, 0.1);
    EXPECT_TRUE(gui().state().display.Balken_Rahmen->visible());
    EXPECT_EQ(gui().state().display.Balken_Rahmen->opacity(), 255);
    // A second call during the fight must throw and not lead him in again.
    EXPECT_THAT([&] { run("arena"); }, testing::ThrowsMessage<Exception>(testing::HasSubstr("has begun")));
  }
}

TEST_F(ArenaCommand, RefusesALevelWithoutABoss) {
  // Edition 2 and duskvale have bosses in other levels, so the refusal hangs on the level's number
  // too.
  for (const auto& [edition, number] : {std::pair("1", 20), std::pair("2", 7), std::pair("duskvale", 11)}) {
    SCOPED_TRACE(edition);
    use(edition);
    start(onFloor({".    @                        F"}, 350), {.number = number});
    EXPECT_THAT([&] { run("arena"); }, testing::ThrowsMessage<Exception>(testing::HasSubstr("has no boss")));
    EXPECT_FALSE(level().outcome.bossFight);
  }
}

}  // namespace
}  // namespace tib
