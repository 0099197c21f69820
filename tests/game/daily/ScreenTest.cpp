/*
 * Drives the daily lobby as a player would: a test stores the keys it needs, opens the lobby,
 * presses buttons by the name of their action, and then reads the keys, the lobby's parts or the
 * nodes left on the scene. Time is counted in frames, sixty to the second, so waits and frame
 * counts decide what has already happened when a check runs. Keys have to be written before the
 * scene is entered, because the lobby pays out refills and pots from them as it runs. Pressing
 * looks for a live action, while tapping goes to a point on the screen and so also shows what
 * covers what.
 */
#include "engine/render/textures/CCTextureCache.h"
#include "game/common/Costumes.h"
#include "game/common/Layout.h"
#include "game/hub/Wheel.h"
#include "game/popups/Popup.h"
#include "game/popups/heartPopup.h"
#include "platform/host/Device.h"
#include "platform/services/AdClient.h"
#include "tests/game/daily/LobbyTest.h"
#include "tests/support/Drawn.h"

namespace tib {
namespace {

class LobbyScreenTest : public LobbyTest {
protected:
  // Textures are compared by address. That works because the cache hands back the same texture for
  // a file it has already loaded.
  static bool portraitIs(std::string_view file) {
    const auto* picture = static_cast<CCSprite*>(lobby().portrait.Char_A_Daily->normalImage());
    return picture->texture() == CCTextureCache::sharedTextureCache()->addImage(file);
  }
};

TEST_F(LobbyScreenTest, EveryEditionOpensItsShopsAndGetsTheScreenBack) {
  for (const std::string_view edition : everyEdition) {
    SCOPED_TRACE(edition);
    use(edition);
    open({{key::gemUpdate, edition != "2"}});
    // Taken before anything opens, so that a menu left behind by the preview shows up as a higher
    // count at the end.
    const size_t menus = findAll<CCMenu>().size();
    for (const std::string_view shop : {"pushHeart", "pushCoin", "pushRedChar"}) {
      pressAndWait(shop);
      EXPECT_NE(find<Popup>(), nullptr) << shop;
      pressAndWait("pushClosePopup");
    }
    pressAndWait("pushLocate");
    EXPECT_FALSE(isLive("pushChangeGameMode"));
    pressAndWait("pushClosePopupDelay");
    EXPECT_EQ(findAll<CCMenu>().size(), menus);
    // This leaves the lobby for the map, so it has to be the last step for an edition.
    pressAndWait("pushChangeGameMode");
    EXPECT_EQ(sceneName(), "MapScene");
  }
}

TEST_F(LobbyScreenTest, AWheelButtonRebuiltUnderTheLivesShopTakesNoTapThroughIt) {
  open({{key::lives, "0"}});
  pressAndWait("pushHeart");
  ASSERT_NE(find<heartPopup>(), nullptr);
  Point where;
  // The button is built while the shop is already open, which puts it later into the scene than
  // the shop. Its centre is converted to screen coordinates because the tap knows nothing of
  // nodes.
  act([&] {
    hub::createWheelButton(lobby());
    const CCMenuItem& button = *lobby().wheel.wheelButton;
    where = button.convertToWorldSpace(button.contentSize().centre());
  });
  frames(2);
  tap(where);
  wait(1);
  // A tap beside the shop's frame closes it.
  EXPECT_EQ(find<heartPopup>(), nullptr);
}

TEST_F(LobbyScreenTest, ThePlainVariantHasNeitherLivesNorAShop) {
  open({{key::variant, plainVariant}});
  EXPECT_FALSE(isLive("pushHeart"));
  EXPECT_FALSE(isLive("pushCoin"));
  // The character shop still opens here, and closing it must clear the lobby's own record of an
  // open popup.
  pressAndWait("pushRedChar");
  pressAndWait("pushClosePopup");
  EXPECT_FALSE(lobby().openPopup);
}

TEST_F(LobbyScreenTest, LivesRefillAndOneArrivesUnderTheirPopup) {
  // A life takes 30 minutes. After 65 minutes two are due, so 7 becomes 9, and the 5 minutes left
  // over count towards the next one, which leaves 25:00 on the label.
  prepare({{key::highestLevel, 5}, {key::lives, "7"}});
  set({{key::livesRefillStart, Date::now() - 65 * 60}});
  enter();
  wait(0.6);
  EXPECT_EQ(key::lives.asText(), "9");
  EXPECT_EQ(lobby().lives.heartTimeLeftLabel->string(), "25:00");

  set({{key::lives, "2"}, {key::livesRefillStart, Date::now() - (30 * 60 - 5)}});
  // The refill now has 5 seconds to go, and the 6 seconds spent in the shop let it fall due while
  // the popup covers the lobby: 2 becomes 3.
  enter();
  pressAndWait("pushHeart");
  wait(6);
  pressAndWait("pushClosePopup");
  EXPECT_EQ(key::lives.asInt(), 3);
}

TEST_F(LobbyScreenTest, WithoutLivesPlayLeadsThroughTheirShop) {
  open({{key::lives, "0"}, {key::gems, 24}, {key::currentLevel, 801}});
  key::livesRefillStart.setToNow();
  std::vector<int> started;
  // Stands in for the level: it notes the number asked for and returns an empty scene, so the way
  // out of the lobby can be followed without loading a map.
  routes().levelScene = [&](const LevelRequest& request) {
    started.push_back(request.level);
    return CCScene::node();
  };
  pressAndWait("pushLocate");
  pressAndWait("pushStartLevel");
  ASSERT_NE(find<heartPopup>(), nullptr);
  // The 24 gems are exactly the price, so the purchase must succeed and leave none.
  pressAndWait("buyHeart", 24);
  EXPECT_EQ(key::lives.asInt(), 5);
  EXPECT_EQ(key::gems.asInt(), 0);

  press("pushStartLevel");
  // The empty scene has no layer, so the search comes up empty once the lobby is gone. Plain press
  // is used above because the frames are counted from it.
  EXPECT_NEAR(framesUntil([&] { return !find<CCLayer>(); }), 78, 4);
  EXPECT_THAT(started, ElementsAre(10));
  EXPECT_TRUE(key::mergeTileMaps.asBool());
  EXPECT_EQ(key::currentLevel.asInt(), 1);
}

TEST_F(LobbyScreenTest, ABoosterIsBoughtFromThePreview) {
  open({{availableKey(Boost::A), true}, {key::gems, 65}});
  pressAndWait("pushLocate");
  pressAndWait("pushBoostA");
  CCMenuItem* button = lobby().preview.ButtonBoost[0];
  // The purchase is seen twice: nine more sprites on the button, and nine more boosts in the key.
  // The 65 gems are spent to the last one.
  const size_t before = findAll<CCSprite>(button).size();
  press("buyBoost", 1);
  EXPECT_EQ(findAll<CCSprite>(button).size(), before + 9);
  EXPECT_EQ(key::gems.asInt(), 0);
  EXPECT_EQ(countKey(Boost::A).asInt(), 9);
  EXPECT_TRUE(selectedKey(Boost::A).asBool());
}

TEST_F(LobbyScreenTest, EveryPartOfThePreviewIsWhollyOnTheScreenOfEveryDevice) {
  for (const Device& device : Device::all()) {
    SCOPED_TRACE(device.name);
    use("1", device.name);
    open();
    pressAndWait("pushLocate");
    wait(1.2);  // Until the side panel has slid out.
    const hub::Preview& parts = lobby().preview;
    ASSERT_TRUE(parts.PopUpMap);
    std::vector<std::optional<Rect>> boxes = {drawnBox(*parts.PopupCloseButton),
                                              drawnBox(*parts.PopupPlayButton)};
    // These parts may be absent, and an absent one is skipped. The close and play buttons above
    // are dereferenced without a check, so they must exist.
    if (parts.highscoreFake) boxes.push_back(drawnBox(*parts.highscoreFake));
    if (parts.FB_ButtonLevel) boxes.push_back(drawnBox(*parts.FB_ButtonLevel));
    for (const Ref<CCMenuItem>& boost : parts.ButtonBoost) {
      if (boost) boxes.push_back(drawnBox(*boost));
    }
    if (parts.donotAgainButton->visible()) boxes.push_back(drawnBox(*parts.donotAgainButton));
    const Size size = Layout::current().size();
    for (const std::optional<Rect>& box : boxes) {
      // A box is empty when there is nothing to measure, and it must not be dereferenced then.
      ASSERT_TRUE(box);
      // The frame leaves 2 units free on each side: a layout of 480 by 320 allows 2 to 478 across
      // and 2 to 318 upwards.
      EXPECT_TRUE(lieWithin(*box, Rect({2, 2}, {size.width - 4, size.height - 4}))) << describe(*box);
    }
  }
}

TEST_F(LobbyScreenTest, ThePreviewShieldsWhatLiesUnderItAndWaitsOutANotice) {
  open({{availableKey(Boost::B), false}});
  pressAndWait("pushLocate");
  tap({390, 232});  // The league bar.
  tap({255, 254});  // The missions' info button.
  wait(0.5);
  EXPECT_FALSE(showsSheet());
  EXPECT_FALSE(lobby().info.LPInfoPopup);

  // The boost is not available yet, so this brings up a notice over the preview. Both close with
  // the same action: the first press must take down the notice alone, the second the preview.
  press("pushBoostB");
  pressAndWait("pushClosePopupDelay");
  EXPECT_TRUE(lobby().preview.PopUpMap);
  pressAndWait("pushClosePopupDelay");
  for (const char* action : {"pushLocate", "pushBack", "pushChangeGameMode"}) EXPECT_TRUE(isLive(action));
}

TEST_F(LobbyScreenTest, TheChestAndTheWheelPay) {
  open({{key::highestLevel, 7},
        {key::adsEnabled, 1},
        {key::brindlemas, true},
        {key::giftAvailable, true},
        {key::spins, 1}});
  ASSERT_TRUE(isLive("pushReward"));
  EXPECT_THAT(texts(lobby().controls.dailyGiftButton), ElementsAre("4"));
  press("pushReward");
  wait(AdClient::videoSeconds + 0.5);
  // The sheet may or may not appear after the video, so it is answered only if it is there.
  if (showsSheet()) answer("Close");
  wait(2);
  EXPECT_EQ(key::gems.asInt(), 104);
  EXPECT_FALSE(key::giftAvailable.asBool());
  press("pushReward");  // Through the open popup.
  wait(AdClient::videoSeconds + 0.5);
  EXPECT_FALSE(showsSheet());
  // The gift was used up by the first press, so a second one starts no video and pays nothing: 100
  // gems and the 4 on the button stay 104.
  EXPECT_EQ(key::gems.asInt(), 104);
  pressAndWait("pushClosePopup");
  EXPECT_EQ(gemsShown(), 104);

  pressAndWait("pushWheel");
  wait(0.5);
  // The action is pressed twice, with 8 seconds between for the wheel to run out. The single spin
  // must be gone afterwards, and no popup may remain.
  pressAndWait("pushStopWheel");
  wait(8);
  pressAndWait("pushStopWheel");
  pressAndWait("pushClosePopup");
  EXPECT_EQ(key::spins.asInt(), 0);
  EXPECT_EQ(find<Popup>(), nullptr);
  EXPECT_TRUE(isLive("pushLocate"));
}

TEST_F(LobbyScreenTest, PotsWaitForTheLeaguePoints) {
  prepare({{key::wheelAvailable, true}});
  // With no league points the pots arrive after 3.8 seconds, or 228 frames. With 3 points they
  // come 2 seconds later, at frame 348.
  for (const auto& [points, seconds] : {std::pair(0, 3.8), {3, 5.8}}) {
    set({{key::wheelGoldPots, 9}, {key::newWheelGoldPots, 3}, {key::newEloPoints, points}});
    enter();
    EXPECT_NEAR(framesUntil([] { return key::wheelGoldPots.asInt() == 10; }), 60 * seconds, 3);
    wait(1);
    // Nine pots and three new ones would make twelve, but the count stops at ten. The extra second
    // shows that it stays there.
    EXPECT_EQ(key::wheelGoldPots.asInt(), 10);
  }
}

TEST_F(LobbyScreenTest, ThePortraitBlinksAndWearsWhatIsBought) {
  open();
  EXPECT_NEAR(framesUntil([] { return portraitIs("Char_A_Daily_2.png"); }), 300, 2);
  // The open picture returns after exactly 14 frames.
  EXPECT_EQ(framesUntil([] { return portraitIs("Char_A_Daily.png"); }), 14);

  tap(lobby().portrait.Char_A_Daily->position());
  wait(1);
  pressAndWait("pushCharacter", 2);
  pressAndWait("pushClosePopup");
  // The wait is capped at 14 frames, the length of a blink measured above, in case the portrait is
  // caught with its eyes shut.
  framesUntil([] { return portraitIs("Char_C_Daily.png"); }, 14);
  EXPECT_EQ(gemsShown(), 100 - 49);
}

TEST_F(LobbyScreenTest, TheMissionsLeaveRoomForTheBackButtonAndTheLeagueBar) {
  for (const Device& device : Device::all()) {
    if (device.idiom != InterfaceIdiom::phone) continue;  // The tablet has room, and places its own.
    SCOPED_TRACE(device.name);
    use("1", device.name);
    open();
    const Rect board = lobby().missions.MissionsBG->boundingBox();
    EXPECT_GE(board.minY(), 0);
    EXPECT_LE(board.maxY(), Layout::current().size().height);
    EXPECT_FALSE(board.intersects(lobby().controls.BackButton->boundingBox()));
    // The league bar is found by its action among the menu items of the scene.
    for (const CCMenuItem* item : findAll<CCMenuItem>()) {
      if (item->actionName() == "pushHighscore") {
        EXPECT_FALSE(board.intersects(item->boundingBox()));
      }
    }
  }
}

TEST_F(LobbyScreenTest, CloudsComeBackOnTheRight) {
  for (const std::string_view edition : {"1", "3"}) {
    use(edition);
    open();
    const CCSprite& cloud = *lobby().cloudArray.front();
    framesUntil([&] { return cloud.position().x > 568; });
    // The height is at least 0.7 of 320, which is 224; the 0.01 allows for rounding.
    EXPECT_GE(cloud.position().y, 0.7 * 320 - 0.01);
  }
}

}  // namespace
}  // namespace tib
