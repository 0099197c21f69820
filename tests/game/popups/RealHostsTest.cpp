/*
 * Plays the popups on the real map and in a real level, where one popup leads to another and the
 * host acts on what it is told. enterMap() launches with the usual defaults and then replaces the
 * noting host with the map's scene. The tests go on by pressing buttons and waiting, and judge by
 * the save keys, the popups left open and the state of the map's own buttons. Since the noting
 * host is replaced, takeCalls() has no part here.
 */
#include "game/common/Costumes.h"
#include "game/common/Routes.h"
#include "game/map/MapScene.h"
#include "game/popups/eventPopup.h"
#include "game/popups/heartPopup.h"
#include "game/popups/wheelPopup.h"
#include "platform/services/AdClient.h"
#include "tests/game/popups/PopupTest.h"

namespace tib {
namespace {

class RealHostsTest : public PopupTest {
protected:
  // The refill clock starts now, so no life falls due by surprise, and a test's entries come after
  // it and may override it.
  void enterMap(const Entries& entries) {
    start({{key::selectedLevel, "10"}, {key::mapLevelAnimation, "10"}, {key::tutorialVar, 0}});
    set({{key::livesRefillStart, Date::now()}});
    set(entries);
    showScene(routes().mapScene);
    wait(3);
  }

  void pressAndWait(std::string_view action, std::optional<int> tag = {}) {
    tag ? press(action, *tag) : press(action);
    wait(1.5);
  }

  // Does nothing when no preview is open, so tests can call it wherever one may have appeared.
  void closePreview() {
    if (isLive("pushClosePopupDelay")) pressAndWait("pushClosePopupDelay");
  }
};

TEST_F(RealHostsTest, OneShopLeadsToTheNextAndBack) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    use(edition);
    enterMap({{key::lives, "0"}});
    closePreview();
    pressAndWait("pushHeart");
    // With no gems in the purse, this leads to the coin shop instead of selling lives.
    pressAndWait("buyHeart", 24);
    // From here the store completes purchases without a sheet to answer.
    run("service store buys");
    pressAndWait("buyGold", 2);
    wait(4);  // The map thanks the buyer.
    // The lives shop is still open beneath, so the same offer can be pressed again, now with 100
    // gems to pay for it.
    pressAndWait("buyHeart", 24);
    EXPECT_EQ(key::lives.asInt(), 5);

    pressAndWait("pushRedChar");
    pressAndWait("pushCharacter", 2);
    pressAndWait("pushClosePopup");
    EXPECT_TRUE(wornKey(Costume::girl).asBool());
    // The pack's 100 gems, less 24 for the lives and 49 for the costume, leave 27.
    EXPECT_EQ(key::gems.asInt(), 100 - 24 - 49);
    EXPECT_EQ(find<Popup>(), nullptr);

    pressAndWait("pushCoin");
    EXPECT_NE(find<coinPopup>(), nullptr);
  }
}

TEST_F(RealHostsTest, TheLivesPopupAndTheMapGrantOneLifeBetweenThem) {
  enterMap({{key::lives, "2"}});
  set({{key::livesRefillStart, Date::now() - (30 * 60 - 6)}});
  // The clock stands six seconds short of a period, at 1794 of 1800. The map counts once before
  // the popup opens, and the life falls due while both are there to grant it; 2 must become 3, not
  // 4.
  act([] { liveHub()->calculateHearts(); });
  closePreview();
  pressAndWait("pushHeart");
  wait(8);
  pressAndWait("pushClosePopup");
  EXPECT_EQ(key::lives.asInt(), 3);
}

TEST_F(RealHostsTest, TheDealTheGiftAndTheWheelFollowEachOther) {
  options.now = "2026-01-06T12:00:00";  // A Tuesday.
  enterMap({{key::eventPopupShowAble, true}, {key::giftAvailable, true}});
  ASSERT_NE(find<eventPopup>(), nullptr);
  pressAndWait("buyGold");
  answer("Cancel");
  wait(4.5);
  pressAndWait("pushClosePopup");
  closePreview();

  // No step opens the gift: closing the deal, and the preview if there was one, must have brought
  // it up.
  watchVideo("pushReward");
  EXPECT_EQ(key::gems.asInt(), 4);
  pressAndWait("pushClosePopup");
  closePreview();

  set({{key::spins, 1}});
  pressAndWait("pushWheel");
  wait(1);
  pressAndWait("pushStopWheel");
  wait(8);
  pressAndWait("pushStopWheel");
  wait(0.5);
  pressAndWait("pushClosePopup");
  // The single spin set above has been used up.
  EXPECT_EQ(key::spins.asInt(), 0);
  EXPECT_EQ(find<Popup>(), nullptr);
}

TEST_F(RealHostsTest, AButtonRebuiltUnderAnOpenPopupTakesNoTapThroughItsBackdrop) {
  // As the return to the foreground and the end of the wheel's rest rebuild them.
  const std::pair<std::string_view, std::function<CCMenuItem&()>> cases[] = {
      {"gift chest",
       [] {
         // The lambda's return type is deduced, so returning the button itself would mean a copy.
         // The reference wrapper converts to the reference that the table's function type returns.
         MapScene::sharedInstance()->createDailyGift();
         return std::ref(*MapScene::sharedInstance()->controls.dailyGiftButton);
       }},
      {"wheel button",
       [] {
         MapScene::sharedInstance()->createWheelButton();
         return std::ref(*MapScene::sharedInstance()->wheel.wheelButton);
       }},
  };
  for (const auto& [name, rebuild] : cases) {
    SCOPED_TRACE(name);
    use("1");
    enterMap({{key::lives, "0"}});
    closePreview();
    pressAndWait("pushHeart");
    ASSERT_NE(find<heartPopup>(), nullptr);
    // Cleared so that an ad asked for by the tap below would show as a placement that is no longer
    // empty.
    AdClient::shared().lastPlacement.clear();

    Point where;
    // The place is taken from the rebuilt button, in the same step that makes it, so the tap is
    // sure to aim at the new one.
    act([&] {
      const CCMenuItem& button = rebuild();
      where = button.convertToWorldSpace(button.contentSize().centre());
    });
    frames(2);
    tap(where);
    frames(2);
    EXPECT_FALSE(showsSheet());
    EXPECT_EQ(AdClient::shared().lastPlacement, "");
    // A tap beside the lives shop's frame closes it.
    wait(1);
    EXPECT_EQ(find<heartPopup>(), nullptr);
  }
}

TEST_F(RealHostsTest, ButtonsRebuiltUnderTheWheelStayHiddenUntilItCloses) {
  enterMap({{key::spins, 1}});
  closePreview();
  pressAndWait("pushWheel");
  ASSERT_NE(find<wheelPopup>(), nullptr);
  MapScene& map = *MapScene::sharedInstance();
  // Both buttons are made anew while the wheel is open; they must take on the hidden state of
  // those they replace, and closing the wheel must reach the new ones.
  act([&] {
    map.createDailyGift();
    map.createWheelButton();
  });
  ASSERT_TRUE(map.controls.dailyGiftButton);
  EXPECT_FALSE(map.controls.dailyGiftButton->visible());
  EXPECT_FALSE(map.wheel.wheelButton->visible());

  pressAndWait("pushClosePopup");
  EXPECT_EQ(find<wheelPopup>(), nullptr);
  EXPECT_TRUE(map.controls.dailyGiftButton->visible());
  EXPECT_TRUE(map.wheel.wheelButton->visible());
}

TEST_F(RealHostsTest, BoostsAreBoughtInALevelByWayOfTheCoinShop) {
  start({{key::tutorialVar, 0}, {countKey(Boost::A), 0}, {availableKey(Boost::A), true}});
  // Leaves the noting lobby for a real level, which receives the boosts itself.
  run("level 10");
  run("service store buys");
  pressAndWait("pushBoostA");
  // The purse is empty, so the first try leads to the coin shop; after its 100 gems the second
  // succeeds, leaving 9 boosts and 35 gems.
  pressAndWait("buyBoost", 1);
  pressAndWait("buyGold", 2);
  pressAndWait("buyBoost", 1);
  EXPECT_EQ(countKey(Boost::A).asInt(), 9);
  EXPECT_EQ(key::gems.asInt(), 100 - 65);
  EXPECT_EQ(find<Popup>(), nullptr);
}

}  // namespace
}  // namespace tib
