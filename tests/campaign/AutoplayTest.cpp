/*
 * Tests the `autoplay` command on small levels drawn in text: a pit it must fail at, a race, and a
 * set of obstacles in two editions. `play` takes the rows and a setup, and `run` then gives the
 * command. A level that is not won makes `run` throw, so the obstacle tests need no check of their
 * own.
 */
#include "platform/base/Exception.h"
#include "tests/support/LevelTest.h"

namespace tib {
namespace {

class Autoplay : public LevelTest {
protected:
  // Says what the devices in the drawings stand for. A character can fill one entry, such as
  // "Items" for `O`, or two, as `!` does, which adds a zone mark to the fill. The cannon and its
  // aim are separate cells, `N` and `n`.
  static Setup withDevices(int look = 1) {
    const auto info = [](Gid gid) { return bake::CellContent{{{"Info", gid}}}; };
    return {.look = look,
            .cells = {{'O', {{{"Items", gid::ropePoint}}}},
                      {'<', info(mark::redPortal1)},
                      {'>', info(mark::bluePortal1)},
                      {'N', info(mark::cannon)},
                      {'n', info(mark::cannonAim)},
                      {'!', {{{"Items", gid::fill}, {"Info", mark::followingZone}}}}}};
  }
};

TEST_F(Autoplay, FailsWhenTheLevelCannotBeWon) {
  // 8 cells of ground, a gap of 16 and 16 more cells of ground, 40 in all. The same string serves
  // for three rows, so the gap has no floor at any depth, and the drawing offers no device to
  // cross it.
  const std::string pit = "########" + std::string(16, ' ') + "################";
  play({".    @                        F", pit, pit, pit});
  EXPECT_THROW(run("autoplay"), Exception);
}

// The race's result sets the hearts to two as it opens, which is no heart lost.
TEST_F(Autoplay, WinsARaceWithThreeHearts) {
  play(onFloor({".    @              F"}), {.keys = {{key::multiplayer, true}}});
  act([] { gui().addHerz(); });
  // With two hearts at the start, setting them to two would change nothing and the test would
  // prove nothing, so it stops here unless there are three.
  ASSERT_EQ(gui().iHerz(), 3);
  run("autoplay");
  EXPECT_TRUE(level().outcome.Gewonnen_);
}

// The rows run from top to bottom and may differ in length. `look` is passed on to `withDevices`;
// "underwater" alone sets it, to 6.
struct Obstacle {
  const char* name;
  std::vector<std::string> rows;
  int look = 1;
};

// GoogleTest finds this by its parameter type, so it must stay in the type's namespace; failures
// then show the name and not raw bytes.
void PrintTo(const Obstacle& obstacle, std::ostream* out) { *out << obstacle.name; }

// clang-format off
const Obstacle obstacles[] = {
  {"ropes", {".                 O        O",
             ".",
             ".",
             ".                     P",
             ".",
             ".",
             ".    @                                     F",
             "############                      ####################",
             "############                      ####################",
             "############                      ####################"}},
  {"shaft", {".           XX",
             ".           XX  P",
             ".           XX   XXXX",
             ".           XX   XXXX",
             ".           XX   XXXX",
             ".           XX   XXXX",
             ".           XX   XXXX",
             ".           XX   XXXX",
             ".                XXXX",
             ".                XXXX",
             ".    @           XXXX         F",
             "#########################################",
             "#########################################",
             "#!#######################################"}},
  {"lake", {".                 XX",
            ".                 XX",
            ".                 XX",
            ".                 XX",
            ".                 XX",
            ".                 XX",
            ".                 XX",
            ".                 XX",
            ".    @            XX",
            "###########~~~~~~~XX~~~~~###",
            "###########~~~~~~~XX~~~~~###",
            "###########~~~~~~~~~~~~~~###",
            "###########~~~~~~~~~~~~~~###      F",
            "###########~~~~~~~~~~~P~~##################",
            "###########################################",
            "#!#########################################"}},
  {"underwater", {"##########################################",
                  ".            ##        P",
                  ".            ##",
                  ".            ##     ##",
                  ".                   ##",
                  ".                   ##",
                  ".    @              ##          F",
                  "##########################################",
                  "##########################################",
                  "##########################################"}, 6},
  {"portal", {".               XXX                     XXX",
              ".              <XXX                     XXX>",
              ".    @          XXX                     XXX        F",
              "###################                     ####################",
              "###################                     ####################",
              "###################                     ####################"}},
  {"cannon", {".             n",
              ".    @       N                             F",
              "###############           ############################",
              "###############           ############################",
              "###############           ############################"}},
};
// clang-format on

class AutoplayObstacle : public Autoplay,
                         public testing::WithParamInterface<std::tuple<const char*, Obstacle>> {};
// Two editions with six obstacles make 12 tests. The obstacle changes fastest, so number 7,
// counted from 0, is "shaft" in "duskvale".
INSTANTIATE_TEST_SUITE_P(, AutoplayObstacle,
                         testing::Combine(testing::Values("3", "duskvale"), testing::ValuesIn(obstacles)));

TEST_P(AutoplayObstacle, IsOvercome) {
  const auto& [edition, obstacle] = GetParam();
  use(edition);
  play(obstacle.rows, withDevices(obstacle.look));
  run("autoplay pots");
}

}  // namespace
}  // namespace tib
