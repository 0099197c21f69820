/*
 * Plays a whole tournament run, from the map through the lobby into the level and back, and checks
 * what it leaves in the keys for missions and league. The maps are written first, since the run is
 * put together from them, and the starting values are chosen so that each gain or loss can be read
 * off as a difference.
 */
#include "engine/render/textures/CCTextureCache.h"
#include "game/common/Nodes.h"
#include "tests/game/daily/LobbyTest.h"

namespace tib {
namespace {

class TournamentRunTest : public LobbyTest {
protected:
  /// Every part of the two lowest tiers: one coin in each, and a pot of gold before the finish.
  void writeParts() {
    const Setup setup{.rows = 18};
    // Two tiers of 24 variants in three parts make 144 maps. All variants of a part are alike, so
    // the result does not depend on which ones are drawn.
    for (const int tier : {0, 1}) {
      for (int variant = 1; variant <= 24; ++variant) {
        writeMap(fmt::format("LevelA_{}_{}", tier, variant), onFloor({".    @      o"}, 24), setup);
        writeMap(fmt::format("LevelB_{}_{}", tier, variant), onFloor({".    o"}, 12), setup);
        writeMap(fmt::format("LevelC_{}_{}", tier, variant), onFloor({".  o   P      F"}, 40), setup);
      }
    }
  }

  void startRunFromMap() {
    writeParts();
    ValueArray potCodes(320, 0);
    std::fill_n(potCodes.begin(), 9, 3);
    prepare({{key::potCodes, potCodes},
             {key::potsUnlockedTournament, 999},
             {key::leaguePoints, 50},
             {targetKey(Mission::collectedCoins), 4}});
    showScene(routes().mapScene);
    wait(2);
    pressAndWait("pushChangeGameMode");
    ASSERT_EQ(sceneName(), "dailyChallengeScene");
    pressAndWait("pushLocate");
    press("pushStartLevel");
    awaitLevel(game());
    // An assertion in a helper leaves only the helper; the test that called it goes on.
    ASSERT_TRUE(level().run.dailyChallengeAvailable);
  }

  void returnToLobby(std::string_view action) {
    // The button may still be on its way in, so the press waits until its action is live.
    framesUntil([&] { return isLive(action); });
    press(action);
    wait(6);
    ASSERT_EQ(sceneName(), "dailyChallengeScene");
    EXPECT_FALSE(key::mergeTileMaps.asBool());
  }
};

TEST_F(TournamentRunTest, AWonRunCountsForMissionsAndLeague) {
  startRunFromMap();
  run("autoplay");
  wait(10);
  returnToLobby("pushNext");
  // The sum is 61 points.
  EXPECT_EQ(key::leaguePoints.asInt(), 50 + 7 + 1 + 3) << "for the win, the pot and the time left";
  EXPECT_EQ(progressKey(Mission::collectedCoins).asInt(), 4);
  EXPECT_EQ(progressKey(Mission::wonGames).asInt(), 1);
  EXPECT_THAT(missionNumbers(), ElementsAre("10", "0", "20", "4", "4", "1", "1", "3", "2", "3"));
  EXPECT_EQ(countKey(Boost::A).asInt(), 2);
  EXPECT_EQ(key::highestLevel.asInt(), 10);
  EXPECT_EQ(frameSprite("Background_2.png")->texture(),
            CCTextureCache::sharedTextureCache()->addImage("FD3_World01.png"));
}

TEST_F(TournamentRunTest, GivingUpCostsPointsButKeepsWhatWasCollected) {
  startRunFromMap();
  // Holding right for 110 frames takes the hero past one coin, and the run is given up from the
  // pause menu before the next.
  holdFor(Control::right, 110);
  holdFor(Control::pause, 1);
  wait(1);
  returnToLobby("pushMainMenu");
  // Giving up takes 15 points, which leaves 35, yet the coin still counts for the mission.
  EXPECT_EQ(key::leaguePoints.asInt(), 50 - 15);
  EXPECT_EQ(progressKey(Mission::collectedCoins).asInt(), 1);
  EXPECT_EQ(progressKey(Mission::wonGames).asInt(), 0);
}

}  // namespace
}  // namespace tib
