/*
 * Buys products through the app delegate and checks what the screens hear, what the save holds and
 * what is left after a restart or a kill. Most tests launch, make listening screens, set the scene
 * flags with beIn, then buy and compare heard with the expected calls. Grants are written to the
 * save, so quitting and launching again shows whether a purchase was really kept. The last test
 * stands apart and checks day and week numbers.
 */
#include <csignal>

#include "game/shell/Calendar.h"
#include "game/shell/PaymentObserver.h"
#include "game/shell/Products.h"
#include "platform/services/Analytics.h"
#include "tests/game/shell/ShellTest.h"

namespace tib {
namespace {

using Purchase = ShellTest;

TEST_F(Purchase, PackIsGrantedClosesTheShopAndSurvivesARestart) {
  launchBlank({{key::gameOverTracking, 3}});
  const ListeningScreens screens;
  beIn({key::mapScene, key::coinPopup});
  buy("30a");
  // All nine listening screens are live here, but the flags name the map and the coin popup, so
  // those two alone are told.
  EXPECT_EQ(heard(), "map.updateCoins shop.pushClosePopup shop.stopPayment");
  EXPECT_EQ(Analytics::shared().userProperties["MoneyUser"], Value("Minnows"));
  ASSERT_EQ(Analytics::shared().events.size(), 1u);
  EXPECT_EQ(Analytics::shared().events[0].parameters.at("group_id"), Value("3"));

  quit();
  // A second blank launch keeps the save folder, so the 18 gems below were read back and not left
  // over in memory.
  launchBlank();
  EXPECT_EQ(key::gems.asInt(), 18);
  EXPECT_EQ(key::totalMoney.asInt(), 1);
  EXPECT_EQ(key::adsEnabled.asInt(), 0);
  buy("34e");
  EXPECT_EQ(Analytics::shared().userProperties["MoneyUser"], Value("Whales"));
  // The second purchase changes the user property but adds no event, and the first launch's event
  // is gone after the restart.
  EXPECT_TRUE(Analytics::shared().events.empty());
}

TEST_F(Purchase, CancellingOrFailingGrantsNothingAndTellsTheScreenInFront) {
  launchBlank();
  const ListeningScreens screens;
  beIn({key::inGame, key::coinPopup});
  buy("30a", "Cancel");
  // With the coin popup open the error goes to the shop, while stopPayment still goes to the level
  // behind it. Without the popup, below, the level gets both.
  EXPECT_EQ(heard(), "shop.showError level.stopPayment");

  beIn({key::inGame});
  // These store states answer without a sheet, so there is no button to press and buyShopIAP is
  // called directly instead of through buy.
  for (const auto& [state, code] : {std::pair("fails", "31"), {"off", "31"}, {"buys", "no such code"}}) {
    run(fmt::format("service store {}", state));
    app().buyShopIAP(code);
    frames(5);
    EXPECT_EQ(heard(), "level.showError level.stopPayment") << state;
  }
  EXPECT_EQ(std::tuple(key::gems.asInt(), key::lives.asInt(), key::adsEnabled.asInt()), std::tuple(0, 7, 1));
}

TEST_F(Purchase, EachKindOfProductGrantsItsOwn) {
  // One purchase from a new save: before is what the save starts with, after what it must hold,
  // and calls what the level hears, in order.
  struct Case {
    std::string_view edition, code;
    Entries before, after;
    std::string_view calls = "level.updateCoins";
  };
  // The fifth of January 2026 is in week 2.
  const Case cases[] = {
      {"1",
       "30b",
       {{key::gemUpdate, false}, {key::coinPurse, "50"}},
       {{key::coinPurse, 10050}, {key::gems, 0}}},
      {"1", "31", {}, {{key::lives, "9"}, {key::totalMoney, 0}}, "level.extraLifeBuyed level.stopPayment"},
      {"1", "33", {{key::availableHearts, 7}}, {{key::availableHearts, 10}}},
      {"2",
       "32",
       {},
       {{key::gems, 74},
        {countKey(Boost::B), 3},
        {countKey(Boost::D), 1},
        {key::spins, 1},
        {key::totalMoney, 4}},
       "level.buyBoostA level.buyBoostB level.buyBoostC level.buyBoostD level.updateCoins"},
      {"2", "3b", {}, {{slot(2).level, 64}, {slot(2).endStory, true}, {slot(1).level, 1}}},
      {"2", "3a", {{key::highestLevel, "90"}}, {{key::highestLevel, 90}}},
      {"3", "2", {{key::currentSlot, 3}}, {{slot(3).lifes, 12}}, "level.updateCoins level.changeLifeLabel"},
      {"3", "2", {{key::currentSlot, 4}}, {{slot(1).lifes, 15}}, "level.updateCoins level.changeLifeLabel"},
      {"3", "14a", {}, {{slot(1).lifes, 15}}, "level.updateCoins level.changeLifeLabel level.stopPayment"},
  };
  // Starting values may be text: a purse of "50" is read as a number, so 10000 more coins make
  // 10050. A highest level of "90" is kept by a product that unlocks levels.
  for (const auto& [edition, code, before, after, calls] : cases) {
    SCOPED_TRACE(code);
    use(edition);
    launchBlank(before);
    const ListeningLevel level;
    beIn({key::inGame});
    buy(code);
    EXPECT_EQ(heard(), calls);
    for (const auto& [key, value] : after) EXPECT_EQ(key.value(), value) << key.name;
  }
}

TEST_F(Purchase, SkippingALevelWaitsForALevelEvenOverARestart) {
  launchBlank();
  // No level is live to be skipped, so the transaction has to stay open across the restart.
  buy("4");
  quit();
  launchBlank();
  // Gives the reopened transaction time to be tried without a level. Were it spent here, buyNext
  // would be missing from the calls below.
  wait(3);
  const ListeningLevel level;
  beIn({key::inGame});
  wait(5);
  EXPECT_EQ(heard(), "level.updateCoins level.buyNext");
  EXPECT_TRUE(Store::shared().openTransactions().empty());
}

TEST_F(Purchase, RestoringBringsBackUnlocksButNoGems) {
  use("2");
  launchBlank();
  for (const char* code : {"30a", "31", "32", "3c"}) buy(code);
  set({{key::gems, 0}, {key::lives, "1"}, {slot(3).level, 1}});
  // The values set above undo the purchases, so whatever returns came from the restore: slot 3
  // goes from level 1 back to 64, while gems stay at 0 and lives at 1.
  act(restorePurchases);
  frames(3);
  EXPECT_EQ(slot(3).level.asInt(), 64);
  EXPECT_EQ(key::somethingRestored.asInt(), 1);
  EXPECT_EQ(std::pair(key::gems.asInt(), key::lives.asInt()), std::pair(0, 1));
}

/// Is killed in the middle of a grant, when the gems are in the purse and the transaction is still open.
struct FatalMap : ListeningMap {
  // SIGKILL cannot be caught, so no handler or destructor gets to finish the save or close the
  // transaction.
  void updateCoins() override { raise(SIGKILL); }
};

TEST_F(Purchase, IsGrantedExactlyOnceWhereverTheProcessIsKilled) {
  // Killed after 0 or 1 turns, the purchase leaves nothing to grant and later launches find 0
  // gems. From 2 turns on they must find 18.
  constexpr int turnThatPays = 2;
  // Doubles as the marker for the case with a FatalMap, which dies inside updateCoins before the
  // raise at the end of buyAndDie is reached.
  constexpr int duringTheGrant = 6;
  std::vector<std::string> saves;
  const auto buyAndDie = [&](int turns) {
    launchBlank({{key::mapScene, true}});
    std::optional<FatalMap> map;
    if (turns == duringTheGrant) map.emplace();
    run("service store buys");
    act([] { app().buyShopIAP("30a"); });
    frames(turns);
    raise(SIGKILL);
  };
  // All deaths come first: a process that has used GL has threads, and cannot be forked.
  for (int turns = 0; turns <= duringTheGrant; ++turns) {
    use("1");
    saves.push_back(options.saveFolder);
    // The purchase runs in a child process, so the kill ends the child and this process goes on to
    // the next count of turns.
    EXPECT_EXIT(buyAndDie(turns), testing::KilledBySignal(SIGKILL), "");
  }
  for (int turns = 0; turns <= duringTheGrant; ++turns) {
    options.saveFolder = saves[turns];
    // The first launch may complete a transaction left open. The second shows that it was closed
    // then, since another grant would make 36 gems instead of 18.
    for (int launches = 0; launches < 2; ++launches) {
      launchBlank();
      frames(3);
      EXPECT_EQ(key::gems.asInt(), turns < turnThatPays ? 0 : 18) << turns;
      quit();
    }
  }
}

TEST_F(Purchase, PricesComeWithTheStoresAnswer) {
  run("launch");
  const auto price = [](std::string_view code) { return app().getProductPrice(productIdentifier(code)); };
  EXPECT_EQ(price("30a"), "-");
  for (StoreProduct& product : Store::shared().catalogue) {
    if (product.productIdentifier == productIdentifier("3")) product.price = 1234.5;
    if (product.productIdentifier == productIdentifier("1"))
      product = {product.productIdentifier, "", 123, "€"};
  }
  // The store's answer arrives in this frame, so the catalogue has to be changed before it. Until
  // then a price reads "-".
  frames(1);
  EXPECT_EQ(price("30b"), "$4.99");
  EXPECT_EQ(price("1"), "€123.00");
  // "3a" is not sold in this edition, and "30a", which comes earlier in the store's answer, begins like "3".
  EXPECT_EQ(price("3a"), "-");
  EXPECT_EQ(price("3"), "1,234.50");
  EXPECT_EQ(app().getProductPriceFloat("InApp30f"), 99.99);
  EXPECT_EQ(app().getProductPrice("NoInApp"), "Free");
}

TEST(Calendar, WeeksBeginOnSundayAndTheFirstHasNewYearsDay) {
  // The first of January 2026 is a Thursday, so week 1 ends on Saturday the third and Sunday the
  // fourth opens week 2. The week of 27 December 2026 already holds the next New Year's Day and
  // therefore counts as week 1. In 2022 the year ends on a Saturday, a day before the new week, so
  // its last day stays in week 53.
  const std::tuple<const char*, int, int> days[] = {{"2026-01-03T23:59:00", 3, 1},
                                                    {"2026-01-04T00:00:00", 4, 2},
                                                    {"2026-12-27T12:00:00", 361, 1},
                                                    {"2022-12-31T12:00:00", 365, 53},
                                                    {"2024-12-31T12:00:00", 366, 1}};
  for (const auto& [text, day, week] : days) {
    const Date date = Date::parse(text).value();
    EXPECT_EQ(std::pair(dayOfYear(date), weekOfYear(date)), std::pair(day, week)) << text;
  }
}

}  // namespace
}  // namespace tib
