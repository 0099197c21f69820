/*
 * Checks the preview that opens over the map when a level or bonus button is tapped: what it
 * shows, what Play does, and how boosters are chosen or bought. Most tests settle the map at level
 * 10, tap a button and press actions by name, then read the stored keys and the recorded level
 * starts. The map's touch gate and its popup flag decide whether a press counts, so the waits
 * between steps matter. Some tests set these flags by hand to reach states that are hard to time.
 */
#include "game/common/Layout.h"
#include "game/map/Launch.h"
#include "game/popups/boostPopup.h"
#include "game/popups/heartPopup.h"
#include "platform/host/Device.h"
#include "tests/game/map/MapTest.h"
#include "tests/support/Drawn.h"

namespace tib {
namespace {

using namespace worldmap;

class PreviewTest : public MapTest {
protected:
  void preview(int level, const Entries& entries = {}) {
    openAndSettle(10, entries);
    // The map is always opened at level 10, whichever level is tapped, so the argument must be a
    // level that has a button there.
    tapOnMap(levelButton(level));
    wait(0.6);
  }

  // The first eight pots get code 3 and the other 312 stay 0.
  static Entries fullFirstWorld() { return {{key::potCodes, potCodes({3, 3, 3, 3, 3, 3, 3, 3})}}; }

  static CCSprite& playableBonus() {
    const std::vector<CCSprite*> all = buttons(button::bonus);
    // Searches by tag for the first world's bonus. One star dereferences the iterator and the
    // other the pointer, so a bonus button with tag 1 must exist.
    return **std::ranges::find(all, 1, &CCNode::tag);
  }
};

TEST_F(PreviewTest, PlayStartsTheTappedLevel) {
  preview(9, {{selectedKey(Boost::A), true}});
  // Level 9 reads "02 - 01", the first level of the second world, as the first world has eight.
  EXPECT_THAT(texts(map().preview.PopUpMap), Contains("02 - 01"));
  EXPECT_FALSE(isLive("pushBack"));
  press("pushStartLevel");
  EXPECT_THAT(levelsStarted, ElementsAre(9));
  EXPECT_EQ(key::selectedLevel.value(), Value("9"));
  EXPECT_TRUE(selectedKey(Boost::A).asBool());
  // Play has left the map for the empty level scene, so the shared instance is gone.
  EXPECT_EQ(MapScene::sharedInstance(), nullptr);
}

TEST_F(PreviewTest, EveryPartIsWhollyOnTheScreenOfEveryDevice) {
  for (const std::string_view edition : {"1", "duskvale"}) {
    for (const Device& device : Device::all()) {
      SCOPED_TRACE(fmt::format("edition {} on the {}", edition, device.name));
      use(edition, device.name);
      preview(9);
      wait(1.2);  // Until the side panel has slid out.
      const hub::Preview& parts = map().preview;
      std::vector<std::optional<Rect>> boxes = {
          drawnBox(*parts.highscoreFake), drawnBox(*parts.FB_ButtonLevel), drawnBox(*parts.PopupCloseButton),
          drawnBox(*parts.PopupPlayButton)};
      for (const Ref<CCMenuItem>& boost : parts.ButtonBoost) boxes.push_back(drawnBox(*boost));
      if (parts.donotAgainButton->visible()) boxes.push_back(drawnBox(*parts.donotAgainButton));
      // A part that touches the edge looks cut by it.
      const Size size = Layout::current().size();
      // Insets the window by 2 on each side: a window of 568 by 320 leaves 564 by 316 starting at
      // (2, 2).
      const Rect screen({2, 2}, {size.width - 4, size.height - 4});
      for (const std::optional<Rect>& box : boxes) {
        // A part that draws nothing has no box. The assertion stops the test before the next line
        // would dereference it.
        ASSERT_TRUE(box);
        EXPECT_TRUE(lieWithin(*box, screen)) << describe(*box);
      }
    }
  }
}

TEST_F(PreviewTest, WithoutLivesPlayOpensTheirShop) {
  // No lives are left and no refill is under way, so Play must lead to the shop instead of the
  // level.
  preview(9, {{key::lives, "0"}, {key::livesRefillStart, Value()}});
  press("pushStartLevel");
  EXPECT_TRUE(levelsStarted.empty());
  EXPECT_NE(find<heartPopup>(), nullptr);
}

TEST_F(PreviewTest, ABonusLevelIsPlayedOnceAndWithoutBoosters) {
  // The next line also takes away all lives and selects a booster. The bonus must start regardless
  // of the lives and drop the booster.
  openAndSettle(10, fullFirstWorld());
  set({{selectedKey(Boost::B), true}, {key::lives, "0"}});
  tapOnMap(playableBonus());
  wait(0.4);
  EXPECT_THAT(texts(map().preview.PopUpMap), ElementsAre("01"));
  press("pushStartLevel");
  // The recorded number is that of the bonus, 1, not a level on the path.
  EXPECT_THAT(levelsStarted, ElementsAre(1));
  EXPECT_EQ(key::bonusLevel.asInt(), 1);
  EXPECT_FALSE(selectedKey(Boost::B).asBool());
  // Lets the change to the level scene finish before the map is entered again.
  wait(1.2);

  // With 25 stored for its world, the bonus counts as played. The map reads this when it is built,
  // so it is entered anew.
  key::potsPerWorld.setAt(0, 25);
  enter();
  wait(1.6);
  EXPECT_EQ(playableBonus().childCount(), 1u) << "its lock";
  tapOnMap(playableBonus());
  EXPECT_FALSE(showsPreview());
  // A tap on the locked bonus opens nothing but shuts the touch gate, which is open again 2.1
  // seconds later.
  EXPECT_FALSE(map().touchEnabledVariable);
  wait(2.1);
  EXPECT_TRUE(map().touchEnabledVariable);
}

TEST_F(PreviewTest, TheLastPotOfAWorldLeadsToItsBonus) {
  Entries entries = fullFirstWorld();
  // Comes after the default "10" from the seeding and replaces it, so the head starts on level 4,
  // inside the completed world.
  entries.emplace_back(key::selectedLevel, "4");
  // Opens without settling, because the head's place is checked before anything moves. The bonus
  // then opens by itself within 5.6 seconds, without a tap.
  open(10, entries);
  EXPECT_EQ(map().markers.playersHead->position(), levelButton(4).position());
  wait(5.6);
  EXPECT_EQ(key::bonusLevel.asInt(), 1);
  EXPECT_TRUE(showsPreview());
}

TEST_F(PreviewTest, NoBonusStaysChosenWithoutItsPreview) {
  openAndSettle(10, fullFirstWorld());
  // An open popup makes the map refuse the bonus. The refused call must not leave the bonus number
  // stored, or a later start could take it for a chosen one.
  map().openPopup = true;
  act([] { pushBonusLevel(map(), 1, {}); });
  EXPECT_EQ(key::bonusLevel.asInt(), 0);

  map().openPopup = false;
  tapOnMap(playableBonus());
  wait(0.4);
  // Closes the preview while the touch gate is shut. The close must still clear the bonus number
  // and bring the map's own buttons back.
  map().touchEnabledVariable = false;
  press("pushClosePopupDelay");
  wait(0.3);
  EXPECT_EQ(key::bonusLevel.asInt(), 0);
  EXPECT_TRUE(isLive("pushBack"));
}

TEST_F(PreviewTest, ABoosterIsChosenBoughtOrLocked) {
  preview(9, {{availableKey(Boost::A), true},
              {countKey(Boost::A), 2},
              {selectedKey(Boost::A), false},
              {availableKey(Boost::B), true},
              {countKey(Boost::B), 0},
              {availableKey(Boost::C), false}});
  // C is locked, so this press only raises a notice. The notice shuts the gate for about a second,
  // which is why the press on A right after it is lost and has to be repeated.
  press("pushBoostC");
  press("pushBoostA");
  EXPECT_FALSE(selectedKey(Boost::A).asBool()) << "the notice holds the gate";
  wait(1.1);
  press("pushBoostA");
  EXPECT_TRUE(selectedKey(Boost::A).asBool());
  press("pushBoostB");
  EXPECT_NE(find<boostPopup>(), nullptr);
  // Buys nine on top of a count of 0, so the button reads "9", and the purchase also selects the
  // booster.
  act([] { map().buyBoostB(9); });
  EXPECT_THAT(texts(map().preview.ButtonBoost[1]), ElementsAre("9"));
  EXPECT_TRUE(selectedKey(Boost::B).asBool());
}

// The boost shop darkens nothing more, and the preview's cross and side panel lie beside its frame.
TEST_F(PreviewTest, TheBoostShopHidesThePreviewsButtonsUntilItCloses) {
  for (const std::string_view edition : {"1", "duskvale"}) {
    SCOPED_TRACE(edition);
    use(edition);
    preview(9, {{availableKey(Boost::A), true}, {countKey(Boost::A), 0}});
    wait(1.2);
    const hub::Preview& parts = map().preview;
    // Takes the cross's place in the window now, since its parent is hidden while the shop is open
    // and the tap goes to bare coordinates.
    const Point cross =
        parts.PopupCloseButton->convertToWorldSpace(parts.PopupCloseButton->activeArea().centre());
    // The side panel has a different action in each edition, so the list of covered buttons
    // depends on it.
    const std::string_view panelAction = edition == "1" ? "pushHighscore" : "pushRedChar";
    const std::string_view beneath[] = {"pushClosePopupDelay", "pushStartLevel", "pushBoostA", panelAction};
    ASSERT_TRUE(isLive(panelAction));
    press("pushBoostA");
    wait(0.5);
    ASSERT_NE(find<boostPopup>(), nullptr);
    for (const std::string_view action : beneath) EXPECT_FALSE(isLive(action)) << action;
    EXPECT_FALSE(parts.PopupCloseButton->parent()->visible());
    EXPECT_FALSE(parts.donotAgainButton->visible());

    // A tap where the preview's cross was closes only the shop.
    tap(cross);
    wait(0.5);
    EXPECT_EQ(find<boostPopup>(), nullptr);
    ASSERT_TRUE(showsPreview());
    for (const std::string_view action : beneath) EXPECT_TRUE(isLive(action)) << action;
  }
}

TEST_F(PreviewTest, BoostersBoughtWithoutAPreviewStillCount) {
  use("duskvale");
  open(10, {{countKey(Boost::C), 0}, {countKey(Boost::E), 1}});
  // In this edition and with no preview open, the three bought boosters go to E: 1 + 3 = 4, while
  // C stays at 0.
  act([] { map().buyBoostC(3); });
  EXPECT_EQ(countKey(Boost::E).asInt(), 4);
  EXPECT_EQ(countKey(Boost::C).asInt(), 0);
}

}  // namespace
}  // namespace tib
