/*
 * Launches the game on new, existing, older and damaged saves and checks the state it starts with.
 * use() picks the edition and device and has to come before the launch; entries placed in the save
 * before a launch show what that launch converts, keeps or resets. The remaining tests cover the
 * check of the bundle's files and the start of a new tournament period.
 */
#include <filesystem>

#include "game/common/Costumes.h"
#include "game/common/Edition.h"
#include "game/common/Missions.h"
#include "game/shell/LaunchKeys.h"
#include "game/shell/Products.h"
#include "platform/base/Exception.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveStore.h"
#include "tests/game/shell/ShellTest.h"

namespace tib {
namespace {

using namespace testing;

class Launch : public ShellTest {
protected:
  /// Launches on a save that an earlier version made, with just these entries.
  void launchOlderSave(const Entries& entries) {
    // The entries must be in the save before launchBlank(), because the conversion takes place
    // during the launch.
    use("1");
    set({{key::language, "GER"}, {key::iCloud, "TRUE"}});
    set(entries);
    launchBlank();
  }

  static int productCount() {
    return static_cast<int>(std::ranges::count_if(SaveStore::standard().contents(), [](const auto& entry) {
      return entry.first.starts_with("InApp_");
    }));
  }
};

TEST_F(Launch, NewInstallationOfEachEdition) {
  const std::tuple<const char*, int, int, int, const char*> editions[] = {
      {"1", 1, 30, 8, "org.example.fernwold.shop.InApp30a"},
      {"2", 2, 36, 8, "org.example.fernwold2.InApp30a"},
      {"3", 3, 36, 10, "org.example.fernwold3.InApp30a"},
      {"duskvale", 3, 36, 10, "org.example.duskvale.InApp30a"}};
  // Editions 3 and duskvale share the number 3, so dusk() is what tells them apart.
  for (const auto& [name, number, products, perBonus, identifier] : editions) {
    SCOPED_TRACE(name);
    use(name);
    launch();
    EXPECT_EQ(sceneName(), "MenuScene");
    EXPECT_EQ(Edition::current().FD_Version, number);
    // One side is a std::string so that the text is compared. Two const char pointers would be
    // compared by address.
    EXPECT_EQ(Edition::current().dusk(), name == std::string("duskvale"));
    EXPECT_EQ(productCount(), products);
    EXPECT_EQ(productIdentifier("30a"), identifier);
    const Entries expected = {
        {key::lives, "7"},           {key::availableHearts, 10},    {key::endLevel, 96},
        {key::maxLevels, "96"},      {key::tutorialVar, 1},         {key::tutorialFinish, false},
        {key::potCodes, zeros(320)}, {key::levelTries, zeros(321)}, {key::levelPerBonus, perBonus},
        {key::medals, zeros(320)},   {key::gemUpdateText, false},   {key::alternativePotCodes, zeros(10)},
        {key::version, 12},          {key::language, "ENG"},        {key::analyticsTestUser, true},
        {key::adsEnabled, 1},        {key::newAdKeys, "TRUE"},      {availableKey(Boost::A), false},
        {key::coinPurse, 0},         {key::mapLevelAnimation, "0"}, {key::progressBar, true}};
    // Whole values are compared rather than asInt(), so the table gives each entry in the form in
    // which it is stored, such as lives as the text "7".
    for (const auto& [key, value] : expected) EXPECT_EQ(key.value(), value) << key.name;
    EXPECT_EQ(Analytics::shared().userProperties["MoneyUser"], Value("Non-Monetizers"));
  }
}

TEST_F(Launch, RelaunchKeepsProgressAndForgetsTheScene) {
  // Lives of 3 and adsEnabled of 0 differ from the 7 and 1 of a new installation, so a relaunch
  // that wrote its starting values again would be noticed.
  const Entries progress = {
      {key::highestLevel, "23"},       {key::lives, "3"},      {key::gems, 41}, {key::adsEnabled, 0},
      {key::medals, ValueArray{1, 0}}, {countKey(Boost::B), 2}};
  launchBlank();
  set(progress);
  beIn({key::inGame, key::coinPopup});
  quit();
  launchBlank();
  for (const auto& [key, value] : progress) EXPECT_EQ(key.value(), value) << key.name;
  EXPECT_FALSE(key::inGame.asBool() || key::coinPopup.asBool());
}

TEST_F(Launch, OlderSaveHasItsCoinsConvertedOnce) {
  // A debt is converted too: -150 coins become -1 gem. The pair with 14 gems has to stay last,
  // because the check after the relaunch reads the save it leaves behind.
  for (const auto& [coins, gems] : {std::pair(-150, -1), std::pair(1234, 14)}) {
    launchOlderSave({{key::coinPurse, coins}});
    EXPECT_EQ(key::gems.asInt(), gems);
    EXPECT_EQ(key::coinPurse.value(), Value("50"));
    EXPECT_TRUE(key::gemUpdateText.asBool());
  }
  quit();
  // The conversion leaves "50" in coinPurse. A second conversion would turn that into gems as
  // well, so 14 must still stand here, and the notice about it is taken back.
  launchBlank();
  EXPECT_EQ(key::gems.asInt(), 14);
  EXPECT_FALSE(key::gemUpdateText.asBool());
}

TEST_F(Launch, OlderSaveSkipsTheTutorialAndKeepsItsPots) {
  // The old list has 121 entries of 7. Index 100 is carried over and index 101 is not, so the old
  // list is cut even though it goes on.
  launchOlderSave({{slot(1).oldPotCodes, ValueArray(121, Value(7))},
                   {key::selectedLevel, "12"},
                   {marker::ads, "TRUE"},
                   {key::adsEnabled, 0}});
  EXPECT_EQ(key::tutorialVar.asInt(), 0);
  EXPECT_EQ(key::gems.asInt(), 50);
  EXPECT_TRUE(availableKey(Boost::C).asBool() && wornKey(Costume::original).asBool());
  EXPECT_EQ(key::potCodes.intAt(100), 7);
  EXPECT_EQ(key::potCodes.intAt(101), 0);
  EXPECT_EQ(key::mapLevelAnimation.value(), Value("12"));
  // Converting an older save turns adsEnabled from 0 back to 1, whereas a plain relaunch keeps the
  // 0.
  EXPECT_EQ(key::adsEnabled.asInt(), 1);
  EXPECT_EQ(key::variant.asInt(), 1);
}

TEST_F(Launch, DeviceDecidesTileSizeAndPerformance) {
  const std::tuple<const char*, int, bool, int> devices[] = {{"phone", 27, true, 4},
                                                             {"phone-small", 27, true, 2},
                                                             {"tablet", 54, false, 3},
                                                             {"tablet-hd", 27, false, 4}};
  for (const auto& [device, tileSize, isPhone, performance] : devices) {
    use("1", device);
    launchBlank();
    // Comparing tuples shows all three values of a device in one failure. The tile size does not
    // follow isPhone: tablet-hd has the 27 of the phones.
    EXPECT_EQ(std::tuple(key::tileSize.asInt(), key::isPhone.asBool(), GameCenterManager::Performance()),
              std::tuple(tileSize, isPhone, performance))
        << device;
  }
}

TEST_F(Launch, BundleWithAMissingFileIsRefusedByName) {
  const TemporaryFolder bundle;
  // The list names a file that the folder does not hold, and the exception must carry that name so
  // that the gap can be found.
  bundle.write("files.txt", "common/Jump.caf\n");
  options.resourceFolder = bundle.path();
  EXPECT_THAT([&] { openGameFiles(options); }, ThrowsMessage<Exception>(HasSubstr("common/Jump.caf")));
}

TEST_F(Launch, PlayerIsToldOfADamagedSave) {
  std::filesystem::create_directories(options.saveFolder);
  // 5000 equal bytes are no database. The game must tell the player, go on after the answer and
  // start with the 7 lives of a new installation.
  ASSERT_TRUE(writeFileAtomically(options.saveFolder + "/save.db", Bytes(5000, 'x')));
  run("launch");
  answer("OK");
  EXPECT_TRUE(gameRuns());
  EXPECT_EQ(key::lives.asInt(), 7);
}

TEST_F(Launch, TournamentResetStartsAFreshPeriodWhoseIconsMatchItsPay) {
  launchBlank();
  std::set<int> kinds;
  for (int period = 0; period < 200; ++period) {
    // Progress and completion are filled first, so the zeros checked below can come only from the
    // reset.
    for (int mission = 0; mission < missionCount; ++mission)
      progressKey(static_cast<Mission>(mission)).set(20003);
    for (const MissionSlot& row : missionSlots) row.complete.set(1);
    TibAppDelegate::resetTournamentVars();

    for (int mission = 0; mission < missionCount; ++mission) {
      ASSERT_EQ(progressKey(static_cast<Mission>(mission)).asInt(), 0);
      // Missions from 10 on are exempt from needing a target.
      ASSERT_TRUE(mission >= 10 || targetKey(static_cast<Mission>(mission)).asInt() > 0);
    }
    for (int row = 0; row < 4; ++row) {
      ASSERT_EQ(missionSlots[row].complete.asInt(), 0);
      // Row 0 pays 11 to 19, row 1 pays 21 to 29, and so on up to 41 to 49 for row 3.
      ASSERT_THAT(missionSlots[row].reward.asInt() - 10 * (row + 1), AllOf(Ge(1), Le(9)));
      if (row == 3) continue;
      const int kind = missionSlots[row].kind.asInt();
      // Kinds 1 to 6 belong to row 0, 7 to 12 to row 1 and the rest to row 2. Kind 19 gives 18 / 6
      // = 3, which the minimum brings down to 2.
      ASSERT_EQ(std::min((kind - 1) / 6, 2), row);
      kinds.insert(kind);
    }
  }
  // Kinds are drawn anew each period, and 200 periods are enough for the full 19 to turn up.
  EXPECT_EQ(kinds.size(), 19u);
  // This is an exact comparison, so the clock must stand still between the reset and this line.
  EXPECT_EQ(key::resetTime.value(), Value(Date::now()));
}

}  // namespace
}  // namespace tib
