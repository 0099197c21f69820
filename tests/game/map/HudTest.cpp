/*
 * Checks the counters, clocks and buttons that lie over the map: lives, wheel, gems, tournament
 * and league points. Most tests write saved values, build the scene with enter() or open(), and
 * compare labels and stored values after a wait. Where a test calls enter() again, the same save
 * is carried on, whereas use() comes before a case that starts afresh. Dates are set relative to
 * Date::now(), so the results don't depend on the day of the run.
 */
#include "game/common/Layout.h"
#include "game/hub/League.h"
#include "game/popups/wheelPopup.h"
#include "platform/host/Device.h"
#include "tests/game/map/MapTest.h"

namespace tib {
namespace {

class HudTest : public MapTest {
protected:
  // The label may be missing, which counts as an empty clock.
  static std::string clock() {
    return map().lives.heartTimeLeftLabel ? map().lives.heartTimeLeftLabel->string() : "";
  }
};

TEST_F(HudTest, LivesRefillByTheCalendar) {
  const struct {
    std::string_view edition;
    int level, lives, secondsAgo, livesAfter;
    std::string_view clock;
    int secondsMoved;
  } cases[] = {{"1", 5, 7, 3900, 9, "25:00", 3600},
               {"1", 5, 9, 3900, 10, "", 1800},
               {"1", 5, 12, 10, 10, "", 0},
               {"1", 4, 2, 10, 10, "∞", 0},
               {"duskvale", 1, 2, 310, 3, "04:50", 300}};
  for (const auto& expected : cases) {
    use(expected.edition);
    prepare(expected.level);
    // Whole seconds keep the subtraction at the end exact, since secondsMoved is compared without
    // a tolerance.
    const Date start{std::floor(Date::now().secondsSince1970) - expected.secondsAgo};
    set({{key::lives, expected.lives}, {key::livesRefillStart, start}});
    enter();
    wait(0.6);
    EXPECT_EQ(key::lives.value(), Value(std::to_string(expected.livesAfter)));
    EXPECT_EQ(clock(), expected.clock);
    EXPECT_EQ(*key::livesRefillStart.value().asDate() - start, expected.secondsMoved);
  }
}

TEST_F(HudTest, TheClocksRunOut) {
  prepare(10);
  set({{key::lives, 8}, {key::livesRefillStart, Date::now() - 1798}});
  enter();
  // Two seconds were missing from the 1800, and they pass while the map is open.
  wait(3);
  EXPECT_EQ(key::lives.asInt(), 9);

  set({{key::unlimitedHearts, true}, {key::unlimitedHeartsStart, Date::now() - 86397}});
  enter();
  wait(0.6);
  // Of the 86400 seconds about 2.4 are left, and the clock shows them rounded up.
  EXPECT_THAT(texts<CCLabelTTF>(map().lives.heartTimeLeftLabel), ElementsAre("∞", "00:03"));
  wait(3.2);
  EXPECT_FALSE(key::unlimitedHearts.asBool());
  EXPECT_EQ(clock(), "");

  // A clock set back gives no more than the day that was bought.
  set({{key::unlimitedHearts, true}, {key::unlimitedHeartsStart, Date::now() + 3e7}});
  enter();
  wait(0.6);
  EXPECT_THAT(texts<CCLabelTTF>(map().lives.heartTimeLeftLabel), ElementsAre("∞", "24h"));
  EXPECT_TRUE(key::unlimitedHearts.asBool());
}

TEST_F(HudTest, UnlimitedLivesLastADayFromNowAtMost) {
  const Date inFiveDays = Date::now() + 5 * 86400;
  const struct {
    Value start;
    bool unlimited;
    std::vector<std::string> clock;
  } cases[] = {{Value(), false, {""}}, {Value(inFiveDays), true, {"∞", "24h"}}};
  // Without a start the flag is taken back. With a start in the future the flag stays, but the
  // stored start has to move to an earlier time, or the gift would last for days.
  for (const auto& expected : cases) {
    use("1");
    prepare(10);
    set({{key::lives, "10"}, {key::unlimitedHearts, true}, {key::unlimitedHeartsStart, expected.start}});
    enter();
    wait(0.6);
    EXPECT_EQ(key::unlimitedHearts.asBool(), expected.unlimited);
    EXPECT_EQ(expected.unlimited ? texts<CCLabelTTF>(map().lives.heartTimeLeftLabel)
                                 : std::vector<std::string>{clock()},
              expected.clock);
    if (expected.unlimited) {
      EXPECT_LT(*key::unlimitedHeartsStart.value().asDate(), inFiveDays);
    }
  }
}

TEST_F(HudTest, PotsChargeTheWheel) {
  open(10, {{key::wheelGoldPots, 8}, {key::newWheelGoldPots, 3}});
  press("pushWheel");
  // With 8 pots the wheel is not charged yet, so the press must do nothing.
  EXPECT_EQ(find<wheelPopup>(), nullptr);
  wait(3.85);
  EXPECT_EQ(key::wheelGoldPots.asInt(), 9);
  wait(0.5);
  // 8 + 3 would be 11, but the button stops at 10.
  EXPECT_THAT(texts(map().wheel.wheelButton), ElementsAre("10"));
  press("pushWheel");
  EXPECT_NE(find<wheelPopup>(), nullptr);
  EXPECT_FALSE(isLive("pushBack"));
}

TEST_F(HudTest, ARestingWheelDropsPotsAndWakesUp) {
  prepare(10, {{key::wheelAvailable, false}, {key::wheelGoldPots, 0}, {key::newWheelGoldPots, 3}});
  key::wheelDayTimer.set(Date::now() - (86400 - 64));
  enter();
  // 64 seconds are missing from the day, shown as 0 hours and 01 minutes. Five seconds later less
  // than a minute is left, and the wheel is available again. The 3 new pots are lost because they
  // came while it rested.
  EXPECT_THAT(texts(map().wheel.wheelButton), IsSupersetOf({"0", "01"}));
  wait(5);
  EXPECT_TRUE(key::wheelAvailable.asBool());
  EXPECT_EQ(key::wheelGoldPots.asInt(), 0);
}

TEST_F(HudTest, RebuiltButtonsLeaveNoMenusBehind) {
  openAndSettle(10, {{key::adsEnabled, 1}, {key::brindlemas, true}});
  wait(5);
  const auto rebuild = [&] {
    act([] { map().updateCoins(), map().createDailyGift(); });
    return findAll<CCMenu>().size();
  };
  // The first rebuild only sets the number to compare with. A second one that adds a menu has left
  // the old one in place.
  const size_t menus = rebuild();
  EXPECT_TRUE(isLive("pushReward"));
  EXPECT_EQ(rebuild(), menus);
}

TEST_F(HudTest, AGainIsCelebratedBeforeTheCounterRolls) {
  openAndSettle(10);
  key::gems.add(500);
  act([] { map().updateCoins(); });
  EXPECT_THAT(texts(&map()), Contains("x500"));
  wait(0.8);
  EXPECT_EQ(map().counter.LifeLabel->string(), "100");
  wait(3.6);
  EXPECT_EQ(map().counter.LifeLabel->string(), "600");
  // The celebration still swallows touches when the counter already shows 600. The same tap works
  // 0.3 seconds later.
  tap({284, 160});
  EXPECT_FALSE(showsPreview());
  wait(0.3);
  tap({284, 160});
  EXPECT_TRUE(showsPreview());
}

TEST_F(HudTest, TheLockedTournamentButtonStaysOnScreen) {
  for (const Device& device : Device::all()) {
    SCOPED_TRACE(device.name);
    use("1", device.name);
    openAndSettle(10);
    const double width = Layout::current().size().width;
    for (int step = 0; step < 4; ++step) {  // Through the button's pulse.
      // The parts are measured one by one, since a sprite inside the button can stick out further
      // than the button itself.
      for (const CCSprite* part : findAll<CCSprite>(map().controls.Button_ChangeMode)) {
        EXPECT_GE(part->convertToWorldSpace({}).x, 0);
        EXPECT_LE(part->convertToWorldSpace({part->contentSize().width, 0}).x, width);
      }
      wait(0.4);
    }
  }
}

TEST_F(HudTest, TwentyFivePotsUnlockTheTournamentOnce) {
  // The codes add up to 7 * 3 + 2 + 1 = 24, one pot short. The tenth code set below brings the
  // 25th.
  openAndSettle(10, {{key::potCodes, potCodes({3, 3, 3, 3, 3, 3, 3, 2, 1})}});
  press("pushChangeGameMode");
  EXPECT_THAT(sounds(), Contains("purchase_fail.caf"));

  key::potCodes.setAt(9, 1);
  key::resetTime.remove();
  enter();
  wait(1.6);
  EXPECT_TRUE(key::resetTime.exists());
  tap({30, 30});
  wait(0.3);
  EXPECT_TRUE(isLive("pushLater")) << "the backdrop covers the back button";
  press("pushLater");
  EXPECT_TRUE(showsPreview());
  // The popup must not come back on the next visit, although the pots are still there.
  enter();
  EXPECT_FALSE(isLive("pushLater"));

  use("2");
  open(10);
  EXPECT_FALSE(isLive("pushChangeGameMode"));
}

TEST_F(HudTest, LeaguePointsLandOneByOne) {
  // 398 + 5 = 403 passes 400, where the medal changes from tier 1 to 2.
  open(10, {{key::potCodes, potCodes({3, 3, 3, 3, 3, 3, 3, 3, 3})},
            {key::leaguePoints, 398},
            {key::newEloPoints, 5}});
  wait(2.8);
  EXPECT_EQ(map().league.eloName.label->string(), "LP: 398");
  wait(0.8);
  EXPECT_EQ(map().league.eloName.label->string(), "LP: 403");
  EXPECT_EQ(key::leaguePoints.asInt(), 403);
}

TEST(League, TheBoardShowsThePlacesAroundThePlayer) {
  const auto board = [](int points) {
    std::string text;
    for (const hub::Standing& row : hub::leagueBoard(points))
      text += fmt::format("{}{} ", row.place, row.name);
    return text;
  };
  // The board has five rows in each case. The player has two rivals on either side at 700 points,
  // three above and one below at 190, and none above at 5000.
  EXPECT_EQ(board(700), "2Grubb 3Angel 4Player 5SAM 6Super ");
  EXPECT_EQ(board(190), "4SAM 5Super 6Finn 7Player 8Colleen ");
  EXPECT_EQ(board(5000), "1Player 2John 3Grubb 4Angel 5SAM ");
  // The values lie on both sides of two borders, 400 and 1400, and 5000 shows that the tier stays
  // at 7.
  for (const auto& [points, tier] : {std::pair{399, 1}, {400, 2}, {1399, 6}, {1400, 7}, {5000, 7}}) {
    EXPECT_EQ(hub::medalTier(points), tier);
  }
}

}  // namespace
}  // namespace tib
