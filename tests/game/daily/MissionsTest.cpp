/*
 * Checks the lobby's missions: folding in a run's gain, paying rewards, and renewing everything
 * when the ten-hour period ends. Tests write progress, rewards and the period's start into the
 * save, enter the lobby, and compare the save with the labels, bars and clock on screen. The save
 * is settled at once on entry, while the display catches up over some seconds, so many tests look
 * at both before and after a wait.
 */
#include "game/daily/MissionRules.h"
#include "tests/game/daily/LobbyTest.h"

namespace tib {
namespace {

class MissionsTest : public LobbyTest {
protected:
  static constexpr Mission beetles = Mission::KilledBeetle;
  static constexpr Mission coins = Mission::collectedCoins;

  static std::string clock() { return lobby().period.resetTimeLabel.label->string(); }

  static std::vector<int> boosts() {
    return {countKey(Boost::A).asInt(), countKey(Boost::B).asInt(), countKey(Boost::C).asInt()};
  }

  // The first row's bar is recognised by its position alone. The result is -1 if no sprite stands
  // there, which matches no expected scale.
  float topBar() const {
    for (const CCSprite* sprite : findAll<CCSprite>(lobby().missions.MissionsBG)) {
      if (sprite->position() == Point(54, 164)) return sprite->scaleX();
    }
    return -1;
  }
};

TEST_F(MissionsTest, ARunsGainIsFoldedInAndShownOnce) {
  // Stored progress carries a fresh gain in units of 10000: 120003 is 3 from before and 12 new, so
  // 15 is saved.
  open({{progressKey(beetles), 120003}, {progressKey(Mission::WonLastSec), 2}});
  EXPECT_EQ(progressKey(beetles).asInt(), 15);
  EXPECT_EQ(progressKey(Mission::WonLastSec).asInt(), 1);
  // The panel first shows the old 3, with the bar at 3 / 20 = 0.15, and only later 15, with the
  // bar at 15 / 20 = 0.75.
  EXPECT_THAT(missionNumbers(), ElementsAre("10", "3", "20", "2", "0", "100", "1", "0", "1", "3", "0", "3"));
  EXPECT_THAT(texts<CCLabelTTF>(lobby().missions.MissionsBG), Contains("Defeat beetles"));
  EXPECT_FLOAT_EQ(topBar(), 0.15f);
  wait(2.1);
  EXPECT_EQ(missionNumbers()[1], "15");
  EXPECT_FLOAT_EQ(topBar(), 0.75f);
  EXPECT_THAT(sounds(), Contains("BirdCollect.caf"));

  // The gain was folded into the save the first time, so a second entry starts directly at 15.
  enter();
  EXPECT_EQ(missionNumbers()[1], "15");
}

TEST_F(MissionsTest, ProgressStopsAtTheTarget) {
  struct Case {
    int kind, stored, progress, gain;
  };
  prepare({{targetKey(Mission::destroyedItem), 20}});
  // With a target of 20, 90015 is 15 + 9, cut to 20, which leaves a gain of 5. 30025 was already
  // past the target and gains nothing. The unknown kind 99 still adds up 3 + 2 = 5 but reports no
  // gain.
  for (const Case each : {Case{6, 90015, 20, 5}, {6, 30025, 20, 0}, {6, 7, 7, 0}, {99, 20003, 5, 0}}) {
    set({{missionSlots[0].kind, each.kind}, {progressKey(Mission::destroyedItem), each.stored}});
    const lobby::MissionRow row = lobby::settleMissions()[0];
    EXPECT_EQ(std::pair(row.progress, row.gain), std::pair(each.progress, each.gain)) << each.stored;
  }
}

TEST_F(MissionsTest, ARowIsPaidAtOnceAndOnlyOnce) {
  open({{progressKey(coins), 100}, {missionSlots[1].reward, 13}});
  // The reward is in the save as soon as the lobby opens; the counter still shows 100 after 4.3
  // seconds and catches up within the next two.
  EXPECT_THAT(boosts(), ElementsAre(3, 0, 0));
  EXPECT_EQ(key::gems.asInt(), 115);
  wait(4.3);
  EXPECT_EQ(gemsShown(), 100);
  wait(2);
  EXPECT_EQ(gemsShown(), 115);

  enter();
  wait(6);
  EXPECT_THAT(boosts(), ElementsAre(3, 0, 0));
  EXPECT_EQ(key::gems.asInt(), 115);
  EXPECT_EQ(gemsShown(), 115);
}

// The first row is already complete, the coins reach their target with 0 + 100, and the win
// without shooting is met too. These three finish the fourth row in the same settlement, so its
// reward is paid along with theirs.
TEST_F(MissionsTest, TheThirdMissionCompletesTheFourth) {
  open({{progressKey(beetles), 20},
        {missionSlots[0].complete, 1},
        {progressKey(coins), 1000000},
        {progressKey(Mission::WonWithoutShoot), 2},
        {missionSlots[3].reward, 12}});
  EXPECT_THAT(boosts(), ElementsAre(2, 1, 2));
  EXPECT_EQ(key::gems.asInt(), 120);
  EXPECT_EQ(missionSlots[3].complete.asInt(), 1);
}

TEST_F(MissionsTest, AShopThatClosesDuringThePayoutNeitherCelebratesNorDoublesIt) {
  open({{progressKey(beetles), 20}});
  press("pushHeart");
  wait(0.6);
  press("pushClosePopup");
  wait(0.5);
  EXPECT_TRUE(lobby().touchEnabledVariable);
  wait(6);
  // 100 + 10: the interrupted payout still reaches the counter, and only once.
  EXPECT_EQ(gemsShown(), 110);
}

TEST_F(MissionsTest, ASaveWithoutMissionsShowsEmptyRows) {
  open({{missionSlots[0].kind, 0}, {missionSlots[0].reward, 0}, {missionSlots[1].kind, -4}});
  // Rows of kind 0 or below keep a sliver of bar instead of none.
  EXPECT_FLOAT_EQ(topBar(), 0.025f);
  EXPECT_THAT(texts<CCLabelTTF>(lobby().missions.MissionsBG), Contains("No mission"));
  EXPECT_EQ(key::gems.asInt(), 100);
}

TEST_F(MissionsTest, EveryMissionHasItsSymbolAndATextThatFits) {
  prepare();
  for (int kind = 1; kind <= missionCount; ++kind) {
    set({{missionSlots[0].kind, kind}});
    // The lobby is entered anew for each kind, so that the row is built from the kind just stored.
    enter();
    for (const CCLabelTTF* label : findAll<CCLabelTTF>(lobby().missions.MissionsBG)) {
      EXPECT_THAT(label->string(), Not(testing::StartsWith("missionText")));
      EXPECT_LE(label->contentSize().width, 115) << label->string();
    }
  }
}

TEST_F(MissionsTest, ThePeriodRunsOutInTheOpenLobby) {
  // The beetles are complete on entry, so their 10 gems are still on the way to the counter when
  // the period ends a second later.
  prepare({{progressKey(beetles), 20}});
  set({{key::resetTime, Date::now() - 35999}});
  enter();
  framesUntil([] { return clock() == "00:00:00"; }, 60);
  // The clock rests on zero for a full second before the new period starts.
  EXPECT_EQ(framesUntil([] { return clock() == "10:00:00"; }), 60);
  EXPECT_EQ(progressKey(beetles).asInt(), 0);
  EXPECT_EQ(missionSlots[0].complete.asInt(), 0);
  // Four rows of three numbers: the old panel is gone and no reward is hidden as paid.
  EXPECT_EQ(missionNumbers().size(), 12u);
  EXPECT_EQ(framesUntil([] { return clock() == "09:59:59"; }), 60);
  EXPECT_EQ(gemsShown(), 110) << "their icons went with the old panel";
}

TEST_F(MissionsTest, TheLastSecondsBlink) {
  prepare();
  set({{key::resetTime, Date::now() - 35988}});
  enter();
  for (const int second : {11, 10, 9, 8}) {
    framesUntil([&] { return clock() == fmt::format("00:00:{:02}", second); }, 60);
    // Twelve seconds are left on entry. Blue drops to 0 at 9 and returns at 8, while 11, though
    // odd as well, keeps its colour.
    EXPECT_EQ(lobby().period.resetTimeLabel.label->color().b, second == 9 ? 0 : 255) << second;
  }
}

TEST_F(MissionsTest, APeriodThatEndedElsewhereIsRenewedOnEntry) {
  prepare();
  // A start that is absent, one exactly a period old, and one many periods back must all lead to
  // one fresh period.
  for (const Value& start : {Value(), Value(Date::now() - 36000), Value(Date::now() - 5e9)}) {
    set({{key::resetTime, start}, {progressKey(beetles), 5}});
    enter();
    EXPECT_GE(lobby().period.timeToReset, 35999);
    EXPECT_EQ(progressKey(beetles).asInt(), 0);
  }
}

TEST_F(MissionsTest, AClockSetBackKeepsTheMissionsAndCountsDownOnePeriodAtMost) {
  prepare();
  set({{key::resetTime, Date::now() + 5e8}, {progressKey(beetles), 5}});
  enter();
  // A start in the future would leave more than ten hours, so the clock is held at one period.
  EXPECT_EQ(clock(), "10:00:00");
  EXPECT_EQ(progressKey(beetles).asInt(), 5);
  // The stored start is moved back to the present, so the countdown runs normally from here.
  EXPECT_NEAR(Date::now() - *key::resetTime.value().asDate(), 0, 1);
}

}  // namespace
}  // namespace tib
