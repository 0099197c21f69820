#include <set>

#include "game/level/state/Gids.h"
#include "tests/tools/bake/Workshop.h"
#include "tools/bake/levels/Checkpoints.h"
#include "tools/bake/levels/Drops.h"
#include "tools/bake/levels/Joining.h"
#include "tools/bake/levels/LevelJobs.h"

namespace tib::bake {
namespace {
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* someStretches = R"(
[start]
pool = "start"
rows = '''
. @
####
####
####'''

[plateau]
pool = "hill"
rows = '''
. P 1
.  ####
#######
#######
#######'''

[pond]
rows = '''
. P
##ww##
##wo##
##ww##'''

[hard]
difficulty = 8
rows = '''
. P 1
######
######
######'''

[lava-pools]
features = ["lava"]
rows = '''
.
##%%##%%##ww##
######%%######
##############
##############'''

[lift]
rows = '''
. M::
#####'''

[finish]
pool = "finish"
grounded = true
rows = '''
. F
####
####
####'''
)";

struct Levels : Workshop {
  Levels() {
    write("levels/legend.toml", readFile(TIB_SOURCE_DIR "/resources/levels/legend.toml"));
    write("levels/stretches/some.toml", someStretches);
  }

  std::vector<TileMap> join(const std::string& campaign) {
    write("levels/campaigns/one.toml", campaign);
    Plan plan{options.sources, {}, {}};
    const Legend legend = Legend::read(options.sources / "levels/legend.toml");
    const Library library = readLibrary(plan, legend);
    Chooser chooser(library);
    std::vector<TileMap> maps;
    for (const LevelRecipe& recipe : readRecipes(options.sources / "levels/campaigns/one.toml"))
      maps.push_back(joinPieces(recipe, chooser.choose(recipe), legend));
    return maps;
  }

  // A stretch called "field": level open ground three rows high, that many columns wide.
  void writeField(int columns) {
    const std::string ground(columns, '#');
    write("levels/stretches/more.toml",
          "[field]\nrows = '''\n.\n" + ground + "\n" + ground + "\n" + ground + "'''");
  }

  // The stretches given, and "lead": 30 columns of level ground three rows high that lead up to them.
  void writeAfterLead(const std::string& stretches) {
    const std::string lead(30, '#');
    write("levels/stretches/more.toml",
          stretches + "[lead]\nrows = '''\n.\n" + lead + "\n" + lead + "\n" + lead + "'''\n");
  }

  static int count(const TileMap& map, const std::string& layer, uint32_t gid) {
    int found = 0;
    for (int x = 0; x < map.columns(); ++x) {
      for (int y = 0; y < map.rows(); ++y) found += map.at(layer, x, y) == gid;
    }
    return found;
  }
};

TEST_F(Levels, StretchesAreRaisedToMeetAndTheFinishStaysLow) {
  const TileMap map = join(R"(name = "A"
      pots = 1
      cast = { 1 = "s", P = "c" }
      plan = ["start", "plateau", "pond", "finish"])")[0];
  const auto heightAt = [&](int x) {
    int height = 0;
    while (map.at("Items", x, 17 - height) && map.at("Items", x, 17 - height) != gid::finish) ++height;
    return height;
  };
  // The plateau's first column is repeated until its snail, in its fifth, lies beyond the first screen.
  const int widened = 17;
  EXPECT_THAT((std::array{heightAt(3), heightAt(10 + widened), heightAt(11 + widened), heightAt(13 + widened),
                          heightAt(17 + widened)}),
              ElementsAre(3, 4, 4, 0, 3));
  EXPECT_EQ(map.at("Items", 7 + widened, 14), 2u) << "a top left corner";
  // The pond reaches down to the map's bottom, behind its banks, and behind the coin in it.
  EXPECT_EQ(map.at("Waterbridge", 12 + widened, 14), bridge::waterSurface);
  EXPECT_EQ(map.at("Waterbridge", 14 + widened, 15), bridge::deadly);
  EXPECT_EQ(map.at("Waterbridge", 13 + widened, 17), bridge::deadly);
  EXPECT_THAT((std::array{count(map, "Info", mark::pot), count(map, "Info", mark::pineCone),
                          count(map, "Info", mark::blueSnail), count(map, "Info", mark::fixedZone)}),
              ElementsAre(1, 1, 1, 1));
}

TEST_F(Levels, ALavaSurfaceDrawnOnTheGroundGetsItsBurningBodyUnderIt) {
  const TileMap map = join(R"(name = "A"
      pots = 0
      features = ["lava"]
      plan = ["start", "lava-pools", "finish"])")[0];
  // Each column of the level from the left: the surface's row, and what lies in the two rows below it.
  std::vector<std::string> pools;
  for (int x = 0; x < map.columns(); ++x) {
    for (int y = 0; y + 2 < map.rows(); ++y) {
      const uint32_t surface = map.at("Waterbridge", x, y);
      const bool isOpen = map.at("Items", x, y) == 0;
      if (!isOpen || (surface != bridge::lavaSurface && surface != bridge::waterSurface)) continue;
      const auto below = [&](int down) {
        return map.at("Waterbridge", x, y + down) == bridge::deadly ? 'x'
               : map.at("Items", x, y + down)                       ? '#'
                                                                    : '.';
      };
      pools.push_back(fmt::format("{}{}{}", surface == bridge::lavaSurface ? '%' : 'w', below(1), below(2)));
      break;
    }
  }
  // The shallow pool deepens into the ground, the deep one keeps its floor, and deadly water is left as
  // drawn.
  EXPECT_THAT(pools, ElementsAre("%x#", "%x#", "%x#", "%x#", "w##", "w##"));
}

TEST_F(Levels, TheChoiceFollowsDifficultyAndWhatHasBeenIntroduced) {
  const std::vector<TileMap> maps = join(R"(pots = 0
      plan = ["start", "land"]
      level = [{ name = "A" }, { name = "B", difficulty = 8 }, { name = "C", theme = "lift" },
               { name = "D", plan = ["start", "land*"] }])");
  EXPECT_THAT(maps[0].remark, HasSubstr("pond"));
  EXPECT_THAT(maps[1].remark, HasSubstr("hard"));
  EXPECT_THAT(maps[2].remark, HasSubstr("lift"));
  EXPECT_EQ(std::ranges::count(maps[3].remark, ';'), 4) << "each of them once: " << maps[3].remark;
}

TEST_F(Levels, SteepLevelsClimbAndLayWaysOfLedgesAndBlocksOverOpenGround) {
  writeField(48);
  const TileMap map = join(R"(name = "A"
      pots = 0
      hilly = true
      relief = 4
      ledges = 1
      blocks = 1
      cast = { 1 = "s" }
      plan = ["start", "field", "finish"])")[0];
  const auto heightAt = [&](int x) {
    int height = 0;
    while (map.at("Items", x, map.rows() - 1 - height) != 0) ++height;
    return height;
  };
  // Each ledge and block has the ground three rows below it, with room to walk beneath; the field is raised
  // past what the resting camera shows, and the camera follows there.
  int ledges = 0;
  int blocks = 0;
  int paidLedges = 0;
  for (int x = 0; x < map.columns(); ++x) {
    for (int y = 0; y < map.rows(); ++y) {
      const uint32_t gid = map.at("Items", x, y);
      if (gid != gid::ledge && gid != gid::itemBlock) continue;
      (gid == gid::ledge ? ledges : blocks) += 1;
      paidLedges += gid == gid::ledge && map.at("Info", x, y - 1) == mark::coin;
      int below = y + 1;
      while (map.at("Items", x, below) == 0) ++below;
      EXPECT_EQ(below - y, gid == gid::ledge ? 3 : 4) << "column " << x;
    }
  }
  EXPECT_GE(ledges, 5);
  EXPECT_GE(paidLedges, 3);
  EXPECT_GE(blocks, 1);
  EXPECT_GE(count(map, "Info", mark::blueSnail), 1) << "a walker below the ledges";
  EXPECT_GE(heightAt(30), 6) << "raised by three rows or more";
  EXPECT_EQ(count(map, "Info", mark::followingZone), 1);
}

// A camera that follows the hero up to a raised stretch starts to follow at the foot of the steps that climb
// to it, where a leap off them would otherwise carry him past the top of a resting screen.
TEST_F(Levels, TheCameraFollowsFromTheFootOfTheClimbToARaisedStretch) {
  writeField(40);
  const TileMap map = join(R"(name = "A"
      pots = 0
      relief = 6
      plan = ["start", "field", "field", "finish"])")[0];
  const auto heightAt = [&](int x) {
    int height = 0;
    while (map.at("Items", x, map.rows() - 1 - height) != 0) ++height;
    return height;
  };
  std::vector<int> follows;
  for (int x = 0; x < map.columns(); ++x) {
    for (int y = 0; y < map.rows(); ++y) {
      if (map.at("Info", x, y) == mark::followingZone) follows.push_back(x);
    }
  }
  ASSERT_EQ(follows.size(), 1U) << map.remark;
  const int foot = follows[0];
  EXPECT_LT(heightAt(foot - 1), heightAt(foot)) << "the first column that rises, in " << map.remark;
  EXPECT_LT(heightAt(foot), heightAt(20)) << "below the raised field, in " << map.remark;
}

// A field that draws a low ceiling of its own over its left half, without being roofed.
TEST_F(Levels, WaysOfLedgesKeepRoomOverThemAndWalkersKeepOutOfTheFirstScreen) {
  const std::string ground(48, '#');
  write("levels/stretches/more.toml", "[vault]\nrows = '''\n.  " + std::string(20, '#') +
                                          "\n.\n.\n.\n.\n.\n" + ground + "\n" + ground + "\n" + ground +
                                          "'''");
  const TileMap map = join(R"(name = "A"
      pots = 0
      ledges = 1
      walkers = 1
      difficulty = 4
      cast = { 1 = "s" }
      plan = ["vault", "finish"])")[0];
  int ledges = 0;
  for (int x = 0; x < map.columns(); ++x) {
    for (int y = 0; y < map.rows(); ++y) {
      if (map.at("Items", x, y) == gid::ledge) {
        ++ledges;
        for (int above = y - 5; above < y; ++above) EXPECT_EQ(map.at("Items", x, above), 0u) << x;
      }
      if (map.at("Info", x, y) == mark::blueSnail) {
        EXPECT_GE(x, 29) << "a walker in the first screen";
      }
    }
  }
  EXPECT_GE(ledges, 4) << "under the open sky";
  EXPECT_GE(count(map, "Info", mark::blueSnail), 2);
}

// Caves keep their roofs as they climb, and the roof comes down over the steps between them.
TEST_F(Levels, CavesClimbUnderTheirRoofsWhenTheRecipeAsks) {
  std::string cave = "roofed = true\nrows = '''\n" + std::string(30, '#') + "\n";
  for (int row = 0; row < 7; ++row) cave += ".\n";
  for (int row = 0; row < 3; ++row) cave += std::string(30, '#') + (row < 2 ? "\n" : "'''\n");
  write("levels/stretches/more.toml", "[cave-a]\n" + cave + "[cave-b]\n" + cave + "[cave-c]\n" + cave);
  const auto caves = [&](const std::string& key) {
    return join(R"(name = "A"
        pots = 0
        relief = 4
        walkers = 1
        difficulty = 4
        cast = { 1 = "s" }
        )" + key +
                R"(
        plan = ["start", "cave-a", "cave-b", "cave-c", "finish"])")[0];
  };
  const auto groundAt = [](const TileMap& map, int x) {
    int height = 0;
    while (map.at("Items", x, map.rows() - 1 - height) != 0) ++height;
    return height;
  };
  const TileMap flat = caves("");
  const TileMap climbing = caves("under_roofs = true");
  std::set<int> heights;
  for (int x = 10; x < 90; ++x) {
    heights.insert(groundAt(climbing, x));
    EXPECT_EQ(groundAt(flat, x), 3) << x;
    EXPECT_NE(climbing.at("Items", x, 0), 0u) << "a hole in the roof at column " << x;
    int room = 0;
    for (int y = climbing.rows() - 1 - groundAt(climbing, x); climbing.at("Items", x, y) == 0; --y) ++room;
    EXPECT_GE(room, 4) << x;
  }
  EXPECT_GE(*heights.rbegin(), 6) << "a cave raised by three rows or more";
  EXPECT_EQ(count(flat, "Info", mark::blueSnail), 0);
  EXPECT_GE(count(climbing, "Info", mark::blueSnail), 3);
}

// Ground beset with spikes, an island over a wide pit, and a narrow pit further on.
TEST_F(Levels, WalkersGoAloftAndFlyersHoverOverPitsWhenTheRecipeAsks) {
  const std::string spikes = "." + std::string(22, '^') + std::string(14, ' ') + std::string(6, '^') +
                             std::string(7, ' ') + std::string(6, '^');
  const std::string ground = std::string(24, '#') + std::string(12, ' ') + std::string(8, '#') +
                             std::string(5, ' ') + std::string(8, '#');
  write("levels/stretches/more.toml", "[isles]\nrows = '''\n.\n.\n." + std::string(26, ' ') + "######\n" +
                                          spikes + "\n" + ground + "\n" + ground + "\n" + ground + "'''");
  const auto isles = [&](const std::string& keys) {
    return join(R"(name = "A"
        pots = 0
        walkers = 1
        difficulty = 4
        features = ["spikes"]
        cast = { 1 = "s" }
        )" + keys +
                R"(
        plan = ["isles", "finish"])")[0];
  };
  EXPECT_EQ(count(isles(""), "Info", mark::blueSnail), 0);
  const TileMap map = isles("aloft = true\nflyers = \"V\"");
  int snails = 0;
  int birds = 0;
  for (int x = 0; x < map.columns(); ++x) {
    for (int y = 0; y < map.rows(); ++y) {
      if (map.at("Info", x, y) == mark::blueSnail) {
        ++snails;
        EXPECT_TRUE(x >= 27 && x <= 32 && map.rows() - 1 - y == 5) << "on the island: " << x << ", " << y;
      }
      if (map.at("Info", x, y) != mark::bird) continue;
      ++birds;
      for (int row = 0; row < map.rows(); ++row)
        EXPECT_EQ(map.at("Items", x, row), 0u) << "over a pit: " << x;
    }
  }
  EXPECT_GE(snails, 1);
  EXPECT_EQ(birds, 1);
}

// Level ground strewn with coins, cones and the earth behind them, broken by a pit and guarded by one walker;
// then ground whose every spot lies near a pit's edge or beside a walker of the stretch's own.
TEST_F(Levels, WalkersStandAmongPickupsButApartFromPitsAndFromOneAnother) {
  std::string strewn = ".";
  for (int x = 1; x < 80; ++x) strewn += "oc,"[x % 3];
  strewn[60] = '1';
  const std::string ground = std::string(40, '#') + std::string(5, ' ') + std::string(35, '#');
  std::string broken;
  for (int x = 0; x < 36; ++x) broken += x % 6 < 4 ? '#' : ' ';
  std::string crowded = "." + std::string(broken.size() - 1, ' ');
  for (int x = 0; x < 36; ++x) crowded += x % 6 == 3 ? '1' : ' ';
  broken += std::string(36, '#');
  const auto snailsOn = [&](const std::string& top, const std::string& bottom) {
    write("levels/stretches/more.toml",
          "[field]\nrows = '''\n.\n" + top + "\n" + bottom + "\n" + bottom + "\n" + bottom + "'''\n");
    const TileMap map = join(R"(name = "A"
        pots = 0
        walkers = 1
        difficulty = 6
        cast = { 1 = "s" }
        plan = ["start", "field", "finish"])")[0];
    std::vector<std::pair<int, int>> snails;
    std::vector<int> pits;
    for (int x = 0; x < map.columns(); ++x) {
      if (map.at("Items", x, map.rows() - 1) == 0) pits.push_back(x);
      for (int y = 0; y < map.rows(); ++y) {
        if (map.at("Info", x, y) == mark::blueSnail) snails.emplace_back(x, y);
      }
    }
    for (size_t one = 0; one < snails.size(); ++one) {
      const int x = snails[one].first;
      for (size_t other = one + 1; other < snails.size(); ++other)
        EXPECT_GE(std::abs(snails[other].first - x), 4)
            << "walkers at " << x << " and " << snails[other].first;
      for (const int pit : pits)
        EXPECT_GE(std::abs(pit - x), 3) << "a walker at " << x << " by the pit at " << pit;
    }
    return std::pair(map, snails);
  };

  const auto [field, snails] = snailsOn(strewn, ground);
  EXPECT_GE(snails.size(), 5u) << "the stretch's walker and those laid among the pickups";
  int amongCoins = 0;
  for (const auto& [x, y] : snails)
    amongCoins += field.at("Info", x - 1, y) == mark::coin || field.at("Info", x + 1, y) == mark::coin;
  EXPECT_GE(amongCoins, 3);

  EXPECT_EQ(snailsOn(crowded, broken).second.size(), 6u) << "only the stretch's own walkers";
}

TEST_F(Levels, PaidWaysHaveItemBlocksOverTheirEnds) {
  writeField(60);
  const TileMap map = join(R"(name = "A"
      pots = 0
      ledges = 1
      relief = 4
      paid_ways = true
      plan = ["start", "field", "finish"])")[0];
  int paidEnds = 0;
  for (int y = 0; y < map.rows(); ++y) {
    for (int x = 1; x < map.columns(); ++x) {
      if (map.at("Items", x, y) != gid::ledge || map.at("Items", x - 1, y) == gid::ledge) continue;
      int end = x;
      while (map.at("Items", end + 1, y) == gid::ledge) ++end;
      if (end - x + 1 < 6) continue;
      EXPECT_EQ(map.at("Items", x, y - 4), gid::itemBlock) << "over the start of the way at column " << x;
      EXPECT_EQ(map.at("Items", end, y - 4), gid::itemBlock) << "over the end of the way at column " << end;
      paidEnds += 2;
    }
  }
  EXPECT_GE(paidEnds, 2);
}

// The longest run of ledges in a row, over a few levels of the same recipe.
TEST_F(Levels, WaysOfLedgesRunLongerOnlyWhereTheRecipeAsks) {
  writeField(70);
  const auto longestWay = [&](const std::string& keys) {
    int longest = 0;
    for (const TileMap& map : join(keys + R"(
        pots = 0
        ledges = 1
        plan = ["start", "field", "finish"]
        level = [{ name = "A" }, { name = "B" }, { name = "C" }, { name = "D" }, { name = "E" }, { name = "F" }])")) {
      for (int y = 0; y < map.rows(); ++y) {
        for (int x = 0, run = 0; x < map.columns(); ++x) {
          run = map.at("Items", x, y) == gid::ledge ? run + 1 : 0;
          longest = std::max(longest, run);
        }
      }
    }
    return longest;
  };
  EXPECT_EQ(longestWay(""), 8);
  EXPECT_GT(longestWay("long_ways = 14"), 8);
}

// Blocks cast in the places of pickups: one in the open air, one on the ground and one under a ceiling.
TEST_F(Levels, ABlockCastForAPickupStaysACoinWhereItWouldBeInTheWay) {
  write("levels/stretches/more.toml", R"([in-the-air]
rows = '''
.    P
.
.
######
######
######'''

[on-the-ground]
rows = '''
.    P
######
######
######'''

[under-a-ceiling]
rows = '''
.   ##
.    P
.
.
######
######
######''')");
  const TileMap map = join(R"(name = "A"
      pots = 0
      cast = { P = "$" }
      columns = 100
      plan = ["start", "in-the-air", "on-the-ground", "under-a-ceiling", "finish"])")[0];
  EXPECT_EQ(count(map, "Items", gid::itemBlock), 1) << "only the one in the open air";
  EXPECT_EQ(count(map, "Info", mark::coin), 3) << "its coin and the two that stayed coins";
}

// The ground of a rest runs on until what hurts in the stretches at either side lies outside the screen in
// which the hero comes back: 7 columns behind its mark and 11 ahead, or 10 and 8 where the helicopter sets
// him down.
TEST_F(Levels, NothingThatHurtsLiesInTheScreenOfACheckpoint) {
  write("levels/stretches/more.toml", R"(
[guarded-end]
rows = '''
.                 b
####################
####################
####################'''

[pitted-end]
rows = '''
.
################  ##
################  ##
################  ##'''

[rest]
pool = "checkpoint"
rows = '''
.  K
##########
##########
##########'''

[guarded-start]
rows = '''
. b
####################
####################
####################''')");
  const Edition first{1, false};
  const Edition duskvale{3, true};
  const struct {
    const char* edition;
    std::string_view before;
    CheckpointScreen screen;
  } cases[] = {{"1", "guarded-end", checkpointScreenOf(first)},
               {"1", "pitted-end", checkpointScreenOf(first)},
               {"duskvale", "guarded-end", checkpointScreenOf(duskvale)},
               {"duskvale", "pitted-end", checkpointScreenOf(duskvale)}};
  for (const auto& [edition, before, screen] : cases) {
    SCOPED_TRACE(fmt::format("{} after {}", edition, before));
    const TileMap map = join(fmt::format(R"(name = "A"
        edition = "{}"
        pots = 0
        plan = ["start", "{}", "rest", "guarded-start", "finish"])",
                                         edition, before))[0];
    int checkpoint = -1;
    std::vector<int> beetles;
    std::vector<int> pits;
    for (int x = 0; x < map.columns(); ++x) {
      bool isPit = true;
      for (int y = 0; y < map.rows(); ++y) {
        if (map.at("Info", x, y) == mark::checkpoint) checkpoint = x;
        if (map.at("Info", x, y) == mark::beetle) beetles.push_back(x);
        isPit = isPit && map.at("Items", x, y) == 0;
      }
      if (isPit) pits.push_back(x);
    }
    ASSERT_GE(checkpoint, 0);
    const auto isNear = [&](int x) {
      return x >= checkpoint - screen.behind && x <= checkpoint + screen.ahead;
    };
    EXPECT_THAT(beetles, testing::Each(testing::Not(testing::Truly(isNear)))) << checkpoint;
    EXPECT_THAT(pits, testing::Each(testing::Not(testing::Truly(isNear)))) << checkpoint;
    // Nothing is taken away: the ground in between is longer.
    EXPECT_EQ(beetles.size(), before == "guarded-end" ? 2u : 1u);
    EXPECT_EQ(pits.size(), before == "pitted-end" ? 2u : 0u);
  }
}

TEST_F(Levels, AnIntroductionOutlastsItsWorldButASettingDoesNot) {
  const auto secondWorldAfter = [&](const std::string& key) {
    return join(R"(pots = 0
        plan = ["start", "land*"]
        level = [{ level = [{ name = "A", )" +
                key + R"( = "lift" }] }, { level = [{ name = "B" }] }])")[1]
        .remark;
  };
  EXPECT_THAT(secondWorldAfter("introduces"), HasSubstr("lift"));
  EXPECT_THAT(secondWorldAfter("setting"), testing::Not(HasSubstr("lift")));
}

TEST_F(Levels, PartsShareThePotsAndOnlyTheFirstHasTheOpening) {
  write("levels/defaults/night.toml", "pool = 'night'\ncells = { 1 = { Info = 174 } }");
  write("levels/stretches/night/one.toml", "[glade]\nrows = '''\n. P 1\n######\n######\n######'''");
  const std::vector<TileMap> maps = join(R"(name = "A"
      opening = ["plateau"]
      parts = ["glade", "glade"]
      kinds.glade.plan = ["start", "night", "finish"])");
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_THAT(maps[0].remark, HasSubstr("plateau"));
  EXPECT_THAT(maps[1].remark, testing::Not(HasSubstr("plateau")));
  EXPECT_THAT((std::array{count(maps[0], "Info", mark::pot), count(maps[1], "Info", mark::pot),
                          count(maps[1], "Info", mark::spikeBeetle)}),
              ElementsAre(2, 1, 1));
}

TEST_F(Levels, NoTwoLevelsOfAWorldNorTheSameLevelOfTwoEditionsBeginAlike) {
  // Beginnings of level ground, four columns wide. The recipes that favour "start-e" would otherwise give it
  // to every level but the one after it.
  const auto writeBeginnings = [&](std::initializer_list<const char*> names) {
    std::string starts;
    for (const std::string name : names) {
      starts += fmt::format("[{}]\npool = \"beginning\"\n{}rows = {}\n. @\n####\n####\n####{}\n", name,
                            name == "start-e" ? "features = [\"favoured\"]\n" : "", "'''", "'''");
    }
    write("levels/stretches/more.toml", starts);
  };
  const auto writeCampaign = [&](const std::string& file, const std::string& head,
                                 const std::string& levels) {
    write("levels/campaigns/" + file + ".toml",
          head + "\npots = 0\nplan = [\"beginning\", \"finish\"]\nlevel = [" + levels + "]");
  };
  // Each map's first stretch, by its file, as the bake writes it into the map.
  const auto beginnings = [&] {
    Plan plan{options.sources, {}, {}};
    planLevels(plan);
    EXPECT_THAT(plan.errors, testing::IsEmpty());
    std::map<std::string, std::string> began;
    for (const Job& job : plan.jobs) {
      const std::string tmx = job.run().front();
      const size_t at = tmx.find("<!-- 0: ");
      const size_t end = tmx.find(';', at);
      if (at != std::string::npos && end != std::string::npos)
        began[job.outputs.front()] = tmx.substr(at + 8, end - at - 8);
    }
    return began;
  };
  const auto differ = [](std::initializer_list<std::string> names) {
    return std::set<std::string>(names).size() == names.size();
  };

  // The first world's levels from the pool leave out the third's named beginning, each other's, and what a
  // later file names for the same level. The bonus levels of an edition are a world of their own.
  writeBeginnings({"start-a", "start-b", "start-c", "start-d", "start-e"});
  writeCampaign("one", "edition = '2'\ntheme = ['favoured']",
                "{ name = 'Level1' }, { name = 'Level2' }, { name = 'Level3', plan = ['start-c', 'finish'] },"
                "{ name = 'Bonus1' }, { name = 'Bonus2' }, { name = 'Bonus3' }");
  writeCampaign("two", "edition = '3'", "{ name = 'Level1', plan = ['start-e', 'finish'] }");
  std::map<std::string, std::string> began = beginnings();
  EXPECT_EQ(began["edition-2/Level3.tmx"], "start-c");
  EXPECT_TRUE(differ({began["edition-2/Level1.tmx"], began["edition-2/Level2.tmx"], "start-c"}));
  EXPECT_NE(began["edition-2/Level1.tmx"], "start-e");
  EXPECT_TRUE(
      differ({began["edition-2/Bonus1.tmx"], began["edition-2/Bonus2.tmx"], began["edition-2/Bonus3.tmx"]}));

  // Levels count by the number that the game plays them as: edition 3 plays its level 2 from its third map.
  writeBeginnings({"start-a", "start-b", "start-c"});
  writeCampaign(
      "one", "edition = '2'",
      "{ name = 'Level1', plan = ['start-c', 'finish'] }, { name = 'Level2', plan = ['start-b', 'finish'] },"
      "{ name = 'Level3', plan = ['start-a', 'finish'] }");
  writeCampaign(
      "two", "edition = '3'\nswapped = [[2, 3]]",
      "{ name = 'Level1', plan = ['start-c', 'finish'] }, { name = 'Level2' }, { name = 'Level3' }");
  began = beginnings();
  EXPECT_EQ(began["edition-3/Level3.tmx"], "start-a");
  EXPECT_EQ(began["edition-3/Level2.tmx"], "start-b");

  // The daily parts of a tier and kind differ in runs of eight.
  std::filesystem::remove(options.sources / "levels/campaigns/two.toml");
  writeBeginnings({"start-a", "start-b", "start-c", "start-d", "start-e"});
  writeCampaign("one", "edition = '1'\ntheme = ['favoured']", "{ name = 'LevelA_0_{n}', count = 9 }");
  began = beginnings();
  EXPECT_TRUE(differ({began["edition-1/LevelA_0_1.tmx"], began["edition-1/LevelA_0_2.tmx"],
                      began["edition-1/LevelA_0_3.tmx"], began["edition-1/LevelA_0_4.tmx"],
                      began["edition-1/LevelA_0_5.tmx"]}));

  // A pool with nothing new left gives what it would have given.
  writeBeginnings({"start-a"});
  writeCampaign("one", "edition = '2'", "{ name = 'Level1' }, { name = 'Level2' }");
  began = beginnings();
  EXPECT_EQ(began["edition-2/Level1.tmx"], "start-a");
  EXPECT_EQ(began["edition-2/Level2.tmx"], "start-a");
}

TEST_F(Levels, ASetPieceOfAPoolOfItsOwnIsDressedAsTheLandWhenItSaysSo) {
  const std::string ground(48, '#');
  const std::string field = "rows = '''\n.\n" + ground + "\n" + ground + "\n" + ground + "'''\n";
  write("levels/stretches/more.toml",
        "[hill]\npool = 'set-pieces'\nland = true\n" + field + "[bare]\npool = 'set-pieces'\n" + field);
  const auto ledgesIn = [&](const std::string& plan) {
    const TileMap map = join(R"(name = "A"
        pots = 0
        ledges = 1
        blocks = 1
        plan = )" + plan)[0];
    return std::pair(count(map, "Items", gid::ledge), map.remark);
  };
  EXPECT_GE(ledgesIn(R"(["start", "hill", "finish"])").first, 4);
  EXPECT_EQ(ledgesIn(R"(["start", "bare", "finish"])").first, 0);
  // Only a plan that names it, or its pool, lays it.
  EXPECT_THAT(ledgesIn(R"(["start", "land*", "finish"])").second, testing::Not(HasSubstr("hill")));
}

// A plateau eight rows over a long field, from whose edge the camera does not show the field.
TEST_F(Levels, WalkersTheJoiningLaysKeepOutOfWhatTheScreenHidesBelowADrop) {
  std::string plateau = "rows = '''\n.\n";
  for (int row = 0; row < 8; ++row) plateau += std::string(8, '#') + "\n";
  const std::string ground(std::string(8, '#') + std::string(60, '#'));
  plateau += ground + "\n" + ground + "\n" + ground + "'''\n";
  writeAfterLead("[plateau-and-field]\n" + plateau);
  const TileMap map = join(R"(name = "A"
      pots = 0
      walkers = 3
      difficulty = 9
      cast = { 1 = "s" }
      plan = ["start", "lead", "plateau-and-field", "finish"])")[0];
  int edge = 0;
  for (int x = 0; x < map.columns(); ++x) {
    if (map.at("Items", x, map.rows() - 11) != 0) edge = x;
  }
  std::vector<int> snails;
  for (int x = 0; x < map.columns(); ++x) {
    for (int y = 0; y < map.rows(); ++y) {
      if (map.at("Info", x, y) == mark::blueSnail && x > edge) snails.push_back(x - edge);
    }
  }
  EXPECT_GE(snails.size(), 3u);
  // A leap from the edge comes down as far as twelve columns beyond it.
  for (const int x : snails) EXPECT_GT(x, 12) << "a walker " << x << " columns beyond the edge";
}

// A plateau three rows over a field that a wall closes, and a long field beyond the wall: in edition 1 the
// phone's controls hide the near field from the plateau's edge, and whatever walks there patrols into it.
// The screen itself shows it.
TEST_F(Levels, WalkersTheJoiningLaysMoveOffWhatThePhonesControlsHideWhereTheyFindRoom) {
  const std::string ground(8 + 12 + 1 + 40, '#');
  // Taller than the screen, so that the camera follows the hero up and down.
  std::string stretch = "[plateau-and-fields]\nrows = '''\n.\n.\n.\n.\n.\n.\n########\n";
  stretch +=
      std::string(8, '#') + std::string(12, ' ') + "#\n" + std::string(8, '#') + std::string(12, ' ') + "#\n";
  stretch += ground + "\n" + ground + "\n" + ground + "'''\n";
  writeAfterLead(stretch);
  const TileMap map = join(R"(name = "A"
      edition = "1"
      pots = 0
      walkers = 1
      difficulty = 4
      cast = { 1 = "s" }
      plan = ["start", "lead", "plateau-and-fields", "finish"])")[0];
  // The plateau's top lies three rows over the fields, the wall's two.
  const int plateauTop = map.rows() - 6;
  int edge = 0;
  while (map.at("Items", edge, plateauTop) == 0) ++edge;
  while (map.at("Items", edge + 1, plateauTop) != 0) ++edge;
  int wall = edge + 1;
  while (map.at("Items", wall, plateauTop + 1) == 0) ++wall;
  ASSERT_EQ(wall - edge, 13);
  std::vector<int> snails;
  for (int x = edge + 1; x < map.columns(); ++x) {
    for (int y = 0; y < map.rows(); ++y) {
      if (map.at("Info", x, y) == mark::blueSnail) snails.push_back(x - edge);
    }
  }
  // Those cast in the near field have moved beyond the wall.
  EXPECT_GE(snails.size(), 3u);
  for (const int x : snails) EXPECT_GT(x, wall - edge) << "a walker " << x << " columns beyond the edge";
}

// A field that the relief raises, and after it one with spikes just past its entry: in edition 1 the
// phone's controls hide them from the raised field's edge, if it drops to them as a cliff.
TEST_F(Levels, ASteepLevelStepsDownToWhatKillsOutrightWhereTheControlsWouldHideIt) {
  const std::string ground(24, '#');
  write("levels/stretches/more.toml", "[high]\nrows = '''\n.\n" + ground + "\n" + ground + "\n" + ground +
                                          "'''\n[spiky]\nrows = '''\n.\n.    ^^^^\n" + ground + "\n" +
                                          ground + "\n" + ground + "'''\n");
  const TileMap map = join(R"(name = "A"
      edition = "1"
      pots = 0
      relief = 6
      features = ["spikes"]
      plan = ["start", "high", "spiky", "finish"])")[0];
  const auto heightAt = [&](int x) {
    int height = 0;
    while (map.at("Items", x, map.rows() - 1 - height) != 0) ++height;
    return height;
  };
  int spikes = 0;
  while (map.at("Items", spikes, map.rows() - 5) != gid::floorSpikes) ++spikes;
  int highest = 0;
  for (int x = 1; x < spikes; ++x) {
    highest = std::max(highest, heightAt(x));
    EXPECT_LE(heightAt(x - 1) - heightAt(x), 2) << "a drop into column " << x;
  }
  EXPECT_GE(highest, 8) << "the field raised by five rows or more";
  const DropMap drops({1, false}, map.columns(), map.rows(),
                      [&](const char* layer, int x, int y) { return map.at(layer, x, y); });
  for (const HiddenDrop& drop : hiddenDrops(drops, {.controls = true})) {
    EXPECT_FALSE(killsOutright(drop))
        << drop.what << " in column " << drop.column << " below the edge in column " << drop.edge;
  }
}

// A plateau three rows over a long field, and far beyond its edge a pen five columns wide between walls as
// high as the plateau. In edition 1 the phone's controls hide the field from seven to ten columns beyond the
// edge, and the left of the pen from its right wall; the screen shows the rest.
TEST_F(Levels, AStretchsOwnWalkerMovesAlongItsGroundOffWhatThePhonesControlsHide) {
  const std::string plateau(8, '#');
  const std::string field(30, ' ');
  const std::string beyond(8, ' ');
  const std::string ground(8 + 30 + 7 + 8 + 8, '#');
  // Taller than the screen, so that the camera follows the hero up and down.
  std::string stretch = "[plateau-field-and-pen]\nrows = '''\n.\n.\n.\n.\n.\n.\n";
  stretch += plateau + field + "#     #" + beyond + "########\n";
  stretch += plateau + field + "#     #" + beyond + "########\n";
  // Drawn eight columns beyond the edge, and in the pen four columns left of its right wall.
  stretch += plateau + "       b" + std::string(22, ' ') + "# b   #" + beyond + "########\n";
  stretch += ground + "\n" + ground + "\n" + ground + "'''\n";
  writeAfterLead(stretch);
  const TileMap map = join(R"(name = "A"
      edition = "1"
      pots = 0
      plan = ["start", "lead", "plateau-field-and-pen", "finish"])")[0];
  const int walkerRow = map.rows() - 4;
  int edge = 0;
  while (map.at("Items", edge, walkerRow - 2) == 0) ++edge;
  while (map.at("Items", edge + 1, walkerRow - 2) != 0) ++edge;
  std::vector<int> beetles;
  for (int x = 0; x < map.columns(); ++x) {
    for (int y = 0; y < map.rows(); ++y) {
      if (map.at("Info", x, y) != mark::beetle) continue;
      EXPECT_EQ(y, walkerRow) << "a beetle left his ground in column " << x;
      beetles.push_back(x - edge);
    }
  }
  // The one in the field comes to the nearest column that the controls do not hide, six beyond the edge,
  // where the progress bar lets three rows below it show; the one in the pen, shut in, stays.
  EXPECT_THAT(beetles, ElementsAre(6, 30 + 3));
  const DropMap drops({1, false}, map.columns(), map.rows(),
                      [&](const char* layer, int x, int y) { return map.at(layer, x, y); });
  const std::set<std::pair<int, int>> hidden = hiddenBelowDrops(drops, true);
  EXPECT_TRUE(hidden.contains({edge + 8, walkerRow}));
  EXPECT_FALSE(hidden.contains({edge + 6, walkerRow}));
  EXPECT_TRUE(hidden.contains({edge + 30 + 3, walkerRow})) << "the pen's walker stands where it is hidden";
}

TEST_F(Levels, WaysOfLedgesAreLaidWhereTheScreenShowsWhatTheyOverhang) {
  // A terrace four rows over a floor of spikes: from its edge the screen shows them, but not from a way of
  // ledges over the terrace that ends near its edge or reaches out over them.
  const std::string terrace(24, '#');
  const std::string end(16, '#');
  // Taller than the screen, so that the camera follows the hero up and down.
  std::vector<std::string> rows(6, ".");
  rows.insert(rows.end(), {terrace, terrace, terrace + std::string(20, ' ') + end,
                           terrace + "  " + std::string(16, '^') + "  " + end, std::string(60, '#')});
  std::string stretch = "[terrace]\nrows = '''";
  for (const std::string& row : rows) stretch += "\n" + row;
  write("levels/stretches/more.toml", stretch + "'''\n");
  int ledges = 0;
  for (const TileMap& map : join(R"(
      edition = "1"
      pots = 0
      ledges = 1
      plan = ["start", "terrace", "finish"]
      level = [{ name = "A" }, { name = "B" }, { name = "C" }, { name = "D" }, { name = "E" }, { name = "F" }])")) {
    const DropMap drops({1, false}, map.columns(), map.rows(),
                        [&](const char* layer, int x, int y) { return map.at(layer, x, y); });
    for (const HiddenDrop& drop : hiddenDrops(drops)) {
      EXPECT_NE(map.at("Items", drop.edge, drop.surface), gid::ledge)
          << drop.what << " in column " << drop.column << " below ledges in column " << drop.edge;
    }
    ledges += count(map, "Items", gid::ledge);
  }
  EXPECT_GE(ledges, 6 * 4) << "a way in each level, laid where it hides nothing";
}

// Floor goes on from the finish to column 150, where the arena of a fight begins.
TEST_F(Levels, TheRunBeforeAFloorIsFilledWithStretchesAsFarAsTheyFit) {
  std::string fields;
  const std::string ground(20, '#');
  for (const char name : std::string("abcdef"))
    fields += std::string("[field-") + name + "]\nrows = '''\n.\n" + ground + "\n" + ground + "\n" + ground +
              "'''\n";
  write("levels/stretches/more.toml", fields);
  const TileMap map = join(R"(name = "A"
      pots = 0
      columns = 60
      plan = ["start", "land*", "finish", "@150", "plateau"])")[0];
  const std::string& remark = map.remark;
  const size_t finish = remark.find(": finish;");
  ASSERT_NE(finish, std::string::npos) << remark;
  const int finishColumn = std::stoi(remark.substr(remark.rfind(' ', finish) + 1));
  EXPECT_GT(finishColumn + 4, 150 - 22) << "room for another field: " << remark;
  EXPECT_THAT(remark, HasSubstr("150: plateau;"));
}

TEST_F(Levels, MistakesAreToldWithTheirPlace) {
  const struct {
    const char* stretch;
    const char* campaign;
    const char* fault;
  } cases[] = {
      {"[a]\nrows = '''\n.\n##\t#'''", "", "more.toml:4: column 3: '\t' is not in the legend"},
      {"[a]\nrows = '''\n## '''", "", "more.toml:3: column 3: a stretch begins and ends with ground"},
      {"[a]\nrows = '#'\nhard = 3", "", "more.toml:3: a stretch has no 'hard'"},
      {"", "[[level]]\nname = 'A'\nplan = ['start', 'sky*']", "one.toml:1: A: no stretch fits 'sky*'"},
      {"", "\n[[level]]\nname = 'A'\nplan = ['start', 'pond']",
       "one.toml:2: A: its stretches have too few places"},
  };
  for (const auto& [stretch, campaign, fault] : cases) {
    write("levels/stretches/more.toml", stretch);
    write("levels/campaigns/one.toml", campaign);
    Plan plan{options.sources, {}, {}};
    planLevels(plan);
    EXPECT_THAT(plan.errors, testing::Contains(HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace tib::bake
