/*
 * Spends gems and coins in the costume, lives and boost shops, and checks the balance, the goods
 * and the order in which the host is told. Tests set the save keys, open a shop on a noting host,
 * press offers by tag and read the keys and labels back. Many cases sit right at a limit: a purse
 * one short of the price, a clock seconds before a period ends, a pack that would overfill the
 * lives. Refusals are recognised by an untouched balance, and in places by the sound played.
 */
#include "game/popups/boostPopup.h"
#include "game/popups/characterPopup.h"
#include "game/popups/heartPopup.h"
#include "platform/services/Analytics.h"
#include "tests/game/popups/PopupTest.h"

namespace tib {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class CostumeShopTest : public PopupTest {
protected:
  // Tags of the cards as press() takes them; they are not values of Costume.
  static constexpr int originalCard = 1, girlCard = 2, superCard = 3;

  // Lists the costumes marked as worn in the order of allCostumes. More than one would show up
  // here, which is why the tests compare the whole list.
  static std::vector<Costume> worn() {
    std::vector<Costume> found;
    std::ranges::copy_if(allCostumes, std::back_inserter(found),
                         [](Costume each) { return wornKey(each).asBool(); });
    return found;
  }
};

TEST_F(CostumeShopTest, ThePriceAloneIsNotEnoughButAPackMakesItSo) {
  start({{key::gems, 49}, {key::analyticsTestUser, true}});
  open(characterPopup::newCharacterPopup);
  // A purse of exactly 49 does not buy the costume but opens the coin shop. With its pack of 18
  // the purse holds 67, and the second press leaves 18.
  press("pushCharacter", girlCard);
  wait(0.5);
  press("buyGold", 1);
  answer("Buy");
  wait(1);
  // Drops what the purchase of the pack told the host, leaving the costume's own calls to be
  // compared.
  takeCalls();

  press("pushCharacter", girlCard);
  EXPECT_EQ(key::gems.asInt(), 18);
  EXPECT_THAT(worn(), ElementsAre(Costume::girl));
  EXPECT_THAT(takeCalls(), ElementsAre("updateCoins", "changeCharacter"));
  EXPECT_THAT(texts(), Not(Contains("49")));
  EXPECT_EQ(Analytics::shared().events.back().parameters["item_name"].asText(), "Character Colleen");
}

TEST_F(CostumeShopTest, ChangingCostumeLeavesOneWornAndTheBalanceAlone) {
  start({{ownedKey(Costume::girl), true}});
  open(characterPopup::newCharacterPopup);
  set({{key::gems, 20}});
  // Tapping the owned costume puts it on, and the super card, not owned, changes nothing. Tapping
  // the worn costume again returns to the original, which cannot itself be taken off.
  const std::pair<int, Costume> taps[] = {{girlCard, Costume::girl},
                                          {superCard, Costume::girl},
                                          {girlCard, Costume::original},
                                          {originalCard, Costume::original}};
  for (const auto& [card, costume] : taps) {
    press("pushCharacter", card);
    EXPECT_THAT(worn(), ElementsAre(costume));
  }
  EXPECT_EQ(key::gems.asInt(), 20);
}

TEST_F(CostumeShopTest, PotsAndMedalsEarnCostumesFromArraysOfAnyLength) {
  ValueArray pots(32, 3);
  pots.insert(pots.end(), {5, 7});
  start({{key::potCodes, pots}, {key::gemUpdate, false}});
  open(characterPopup::newCharacterPopup);
  EXPECT_THAT(texts(), IsSupersetOf({"099", "100", "4,999"}));
  // The labels read 099 and 100, and the costume is not yet owned. Once tutLevelC is set as well,
  // the next opening grants it, as progress is weighed when the popup opens.
  EXPECT_FALSE(ownedKey(Costume::super).asBool());
  set({{key::tutLevelC, 4}});
  open(characterPopup::newCharacterPopup);
  EXPECT_TRUE(ownedKey(Costume::super).asBool());

  use("duskvale");
  start({{key::medals, ValueArray(14, 2)}, {key::alternativePotCodes, ValueArray{10, 9, 12}}});
  open(characterPopup::newCharacterPopup);
  EXPECT_TRUE(ownedKey(Costume::robot).asBool());
  EXPECT_FALSE(ownedKey(Costume::zombie).asBool());
}

using LivesShopTest = PopupTest;

TEST_F(LivesShopTest, EachPeriodStoresOneLife) {
  start({{key::lives, "7"}});
  set({{key::livesRefillStart, Date::now() - 65 * 60}});
  open(heartPopup::newgameHeartPopup);
  // 65 minutes hold two periods of 30 and five minutes over: 7 lives become 9, and 25 minutes
  // remain until the next.
  EXPECT_EQ(key::lives.asInt(), 9);
  EXPECT_THAT(texts(), Contains("25:00"));
  press("pushClosePopup");
  wait(0.4);

  set({{key::lives, "2"}, {key::livesRefillStart, Date::now() - (30 * 60 - 2)}});
  open(heartPopup::newgameHeartPopup);
  // The life falls due two seconds after the set. With the half second of open(), some 4.5 seconds
  // of the next period have then passed, hence 29:56.
  wait(6);
  EXPECT_EQ(key::lives.asInt(), 3);
  EXPECT_THAT(texts(), Contains("29:56"));
}

TEST_F(LivesShopTest, FiveLivesCostExactlyTheirPrice) {
  const struct {
    bool gems;
    const char* newUser;
    int price;
  } tariffs[] = {{true, "TRUE", 24}, {false, "TRUE", 2399}, {false, "FALSE", 749}};
  start();
  for (const auto& [gems, newUser, price] : tariffs) {
    // The currency decides which purse pays. The price also serves as the tag of the offer.
    const SaveKey purse = gems ? key::gems : key::coinPurse;
    set({{key::gemUpdate, gems}, {key::newUser5, newUser}, {key::lives, "0"}, {purse, price - 1}});
    open(heartPopup::newgameHeartPopup);
    // One short of the price opens the coin shop over this one.
    press("buyHeart", price);
    wait(0.5);
    ASSERT_TRUE(key::coinPopup.asBool());
    set({{purse, price}});
    // Closed through its instance, because the lives shop beneath has a cross with the same action
    // name.
    act([] { coinPopup::sharedInstance()->pushClosePopup(); });
    wait(0.4);
    // Here the exact price is enough, and it leaves the purse at zero.
    press("buyHeart", price);
    wait(0.4);
    EXPECT_EQ(key::lives.asInt(), 5);
    EXPECT_EQ(purse.asInt(), 0);
    EXPECT_EQ(find<Popup>(), nullptr);
  }
}

TEST_F(LivesShopTest, UnlimitedLivesLastADayAndAreNotSoldTwice) {
  start({{key::gems, 400}, {key::lives, "1"}});
  open(heartPopup::newgameHeartPopup);
  press("buyHeart", 149);
  wait(0.4);
  EXPECT_EQ(key::lives.asInt(), 10);

  set({{key::unlimitedHeartsStart, Date::now() - (86400 - 3601)}});
  open(heartPopup::newgameHeartPopup);
  // 3601 seconds were left when the clock was set, so the label still counts in hours. A second
  // later less than an hour remains and it turns to minutes and seconds.
  EXPECT_THAT(texts(), Contains("1h"));
  press("buyHeart", 149);
  wait(0.6);
  EXPECT_THAT(texts(), Contains("60:00"));
  // The second press, made while unlimited lives still ran, cost nothing: 251 gems remain.
  EXPECT_EQ(key::gems.asInt(), 400 - 149);

  set({{key::unlimitedHeartsStart, Date::now() - 86400}});
  wait(1);
  EXPECT_FALSE(key::unlimitedHearts.asBool());
  EXPECT_THAT(texts(), Contains("-"));
}

TEST_F(LivesShopTest, TheOffersKeepTheirLookWhenUnlimitedLivesEnd) {
  // Maps the tag of each of the two offers to its opacity, so that the pair can be compared before
  // and after in one step.
  const auto opacities = [this] {
    std::map<int64_t, int> found;
    for (const CCMenuItemSprite* item : findAll<CCMenuItemSprite>()) {
      if (item->tag() == 149 || item->tag() == 24) found[item->tag()] = item->opacity();
    }
    return found;
  };
  for (const auto& [edition, dimmed] : {std::pair{"1", 50}, {"duskvale", 150}}) {
    SCOPED_TRACE(edition);
    use(edition);
    start({{key::gems, 400}, {key::lives, "10"}, {key::unlimitedHearts, true}});
    set({{key::unlimitedHeartsStart, Date::now() - (86400 - 2)}});
    open(heartPopup::newgameHeartPopup);
    const std::map<int64_t, int> atOpening{{24, dimmed}, {149, dimmed}};
    EXPECT_EQ(opacities(), atOpening);
    // Unlimited lives run out during this wait, yet the ten lives are still full, so the offers
    // must stay as dim as they were.
    wait(3);
    ASSERT_FALSE(key::unlimitedHearts.asBool());
    EXPECT_EQ(opacities(), atOpening);
    if (edition != std::string_view("duskvale")) continue;
    press("buyHeart", 149);
    EXPECT_THAT(sounds(), ElementsAre("heroEnableDisable.caf"));
    EXPECT_EQ(key::gems.asInt(), 400);
    EXPECT_FALSE(key::unlimitedHearts.asBool());
  }
}

TEST_F(LivesShopTest, DuskvaleRefusesAPackThatDoesNotFitAndAVideoGivesOneLife) {
  use("duskvale");
  start({{key::gems, 400}, {key::lives, "6"}});
  set({{key::livesRefillStart, Date::now()}});
  open(heartPopup::newgameHeartPopup);
  // Six lives and a pack of five would make 11, over the limit of 10, so nothing is sold. The
  // single life for the video still fits.
  press("buyHeart", 24);
  EXPECT_THAT(sounds(), ElementsAre("heroEnableDisable.caf"));
  watchVideo("watchVideo");
  EXPECT_EQ(key::lives.asInt(), 7);
  EXPECT_EQ(key::gems.asInt(), 400);
  // The video has closed the shop as well.
  EXPECT_FALSE(key::heartPopup.asBool());
}

using BoostShopTest = PopupTest;

// Each sale names the grant its host must hear. The grant for Boost::E arrives through buyBoostC.
TEST_F(BoostShopTest, ALevelIsReleasedBeforeItGetsItsBoosts) {
  const struct {
    Boost boost;
    int pack, price;
    const char* grant;
  } sales[] = {{Boost::A, 1, 65, "buyBoostA 9"},
               {Boost::B, 0, 29, "buyBoostB 3"},
               {Boost::C, 2, 148, "buyBoostC 18"},
               {Boost::D, 1, 52, "buyBoostD 9"},
               {Boost::E, 0, 30, "buyBoostC 3"}};
  start<NotingLevel>({{selectedKey(Boost::A), false}});
  for (const auto& sale : sales) {
    set({{key::gems, 2 * sale.price}});
    open([&] { return boostPopup::newgameBoostPopup(sale.boost); });
    press("buyBoost", sale.pack);
    press("buyBoost", sale.pack);  // It is fading.
    wait(0.4);
    EXPECT_EQ(key::gems.asInt(), sale.price);
    // The order matters: the level is told that the popup is closed before the balance and the
    // boosts reach it. Nothing was dropped after open(), so the opening itself must have noted
    // nothing.
    EXPECT_THAT(takeCalls(), ElementsAre("setBoostPopupOpen false", "updateCoins", sale.grant));
  }
  // The start set this to false; buying the boost has selected it.
  EXPECT_TRUE(selectedKey(Boost::A).asBool());
}

}  // namespace
}  // namespace tib
