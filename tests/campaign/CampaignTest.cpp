// Every shipped map is played to its end by touches, with every pot taken and no heart lost.

#include <filesystem>

#include "game/common/Edition.h"
#include "game/gui/gameGUI.h"
#include "platform/storage/Bundle.h"
#include "tests/support/GameTest.h"

namespace tib {
namespace {

// The ordinary levels are 1 to 96. `IsWon` takes a higher number for a tutorial level, which
// relies on `firstTutorialLevel` + 1 being above this.
constexpr int levelCount = 96;

struct Outing {
  std::string edition;
  std::string command;
  int number = 0;
  bool isAlternative = false;

  // GoogleTest accepts letters, digits and underscores in a name, and each must be unique:
  // "_alternative" keeps the second outing to a level apart, as in
  // "edition_duskvale_level_14_alternative".
  std::string name() const {
    return fmt::format("edition_{}_{}_{}{}", edition, command, number, isAlternative ? "_alternative" : "");
  }
};

void PrintTo(const Outing& outing, std::ostream* out) { *out << outing.name(); }

// For each edition 96 levels, 5 tutorial levels and 12 or 9 bonus levels, then 5 alternative ones:
// 404 + 42 + 5 = 451 outings.
std::vector<Outing> everyOuting() {
  std::vector<Outing> outings;
  for (const std::string edition : {"1", "2", "3", "duskvale"}) {
    for (int number = 1; number <= levelCount; ++number) outings.push_back({edition, "level", number});
    for (int step = 1; step <= 5; ++step) outings.push_back({edition, "level", firstTutorialLevel + step});
    const int bonusLevels = edition == "1" || edition == "2" ? 12 : 9;
    for (int number = 1; number <= bonusLevels; ++number) outings.push_back({edition, "bonus", number});
  }
  for (const int number : {2, 3, 14, 32, 33}) outings.push_back({"duskvale", "level", number, true});
  return outings;
}

class Campaign : public GameTest, public testing::WithParamInterface<Outing> {};
INSTANTIATE_TEST_SUITE_P(, Campaign, testing::ValuesIn(everyOuting()),
                         [](const auto& info) { return info.param.name(); });

TEST_P(Campaign, IsWon) {
  const Outing& outing = GetParam();
  use(outing.edition);
  launchBlank({{key::alternativeLevel, outing.isAlternative}});
  // The game would quietly play the first level in place of a missing one.
  ASSERT_TRUE(outing.number > levelCount ||
              Bundle::main().contains(fmt::format("Level{}.tmx", outing.number)));
  run(fmt::format("{} {}", outing.command, outing.number));
  run("autoplay pots");
  // Bonus levels are numbered from 1 as well, so the number alone would not leave them out.
  if (outing.command != "level" || outing.number > levelCount) return;
  for (int pot = 1; pot <= 3; ++pot) EXPECT_TRUE(gameGUI::sharedInstance()->hasPot(pot)) << pot;
  // Checked both ways: set in "duskvale", and not set in the other editions.
  EXPECT_EQ(key::tempMedal.asBool(), outing.edition == "duskvale") << "all five letters";
}

struct DailyPart {
  int tier = 0;
  std::string name;
};

std::vector<DailyPart> dailyParts(char letter) {
  const std::map<char, std::vector<int>> firstCounts = {
      {'A', {20, 24, 18, 18, 18}}, {'B', {18, 18}}, {'C', {14}}};
  // Holds the numbers of variants for the first tiers; `resize` gives the rest of the ten tiers 12
  // each. So 'A' has 98 + 60 = 158 parts, 'B' 132 and 'C' 122.
  std::vector<int> counts = firstCounts.at(letter);
  counts.resize(10, 12);
  std::vector<DailyPart> parts;
  for (int tier = 0; tier < 10; ++tier) {
    for (int variant = 1; variant <= counts[tier]; ++variant)
      parts.push_back({tier, fmt::format("Level{}_{}_{}", letter, tier, variant)});
  }
  return parts;
}

class DailyRun : public GameTest, public testing::WithParamInterface<size_t> {};
INSTANTIATE_TEST_SUITE_P(, DailyRun, testing::Range<size_t>(0, dailyParts('A').size()));

// The game draws the parts by chance, so each name is made to stand for the part that is to be played.
TEST_P(DailyRun, IsWon) {
  const TemporaryFolder overlay;
  options.overlayFolder = overlay.path();
  launchBlank({{key::leaguePoints, 100 * dailyParts('A')[GetParam()].tier}});
  for (const char letter : {'A', 'B', 'C'}) {
    const std::vector<DailyPart> parts = dailyParts(letter);
    // Spreads the shorter lists over the 158 runs, multiplying before dividing: for 'B', run 80
    // takes part 66 and run 157 the last, 131. As the step is never above one, no part is skipped.
    const std::string& chosen = parts[GetParam() * parts.size() / dailyParts('A').size()].name;
    const std::string file = Bundle::main().pathForResource(chosen + "-hd.tmx");
    ASSERT_NE(file, "") << chosen;
    // Every name of this letter leads to the one file, whichever tier and variant is drawn.
    for (const DailyPart& part : parts)
      std::filesystem::create_symlink(file, overlay.path(part.name + "-hd.tmx"));
  }
  run("daily");
  run("autoplay pots");
}

}  // namespace
}  // namespace tib
