/*
 * Exercises the coin shop and the weekly deal against a store that buys, fails or asks, and then
 * the coin shop's scrolling strip and how its band is drawn. The purchase tests press a pack and
 * follow the gems, the sounds, the host's calls and whether the popup still answers. The scrolling
 * tests send raw touches through drag(). The last two turn blind off before start(), take a
 * screenshot and read pixels along its middle row.
 */
#include "engine/core/director/CCDirector.h"
#include "game/popups/characterPopup.h"
#include "game/popups/eventPopup.h"
#include "game/shell/Products.h"
#include "platform/base/Exception.h"
#include "tests/game/popups/PopupTest.h"

namespace tib {
namespace {

using testing::Contains;
using testing::ElementsAre;

class StoreTest : public PopupTest {
protected:
  double stripX() const { return find<StripShop>()->strip()->position().x; }

  // Moves the whole distance in one step, with a frame after each event so that the press and the
  // move are handled apart.
  void drag(Point from, double distance) {
    game().down(0, from);
    frames(1);
    game().move(0, from + Point(distance, 0));
    frames(1);
    game().up(0);
    frames(2);
  }

  // Gives the origin if no item has the tag.
  Point middleOfPack(int tag) const {
    for (CCMenuItem* item : findAll<CCMenuItem>()) {
      if (item->tag() == tag) return item->convertToWorldSpaceAR({});
    }
    return {};
  }
};

TEST_F(StoreTest, EachPackGrantsItsAmountAndClosesTheShop) {
  const struct {
    int tag, gems, coins;
  } packs[] = {{1, 18, 1800},   {2, 100, 10000},   {3, 215, 21500},
               {4, 500, 50000}, {5, 1360, 136000}, {7, 3500, 350000}};
  start();
  run("service store buys");
  for (const bool gems : {true, false}) {
    for (const auto& pack : packs) {
      set({{key::gemUpdate, gems}, {key::gems, 0}, {key::coinPurse, 0}});
      open(coinPopup::newgameCoinPopup);
      // This pack is reached by scrolling the strip to the left first.
      if (pack.tag == 7) drag({20, 20}, -100);
      press("buyGold", pack.tag);
      wait(1);
      // Only the currency in use is credited; the other purse stays at zero. Each pack holds a
      // hundred coins for every gem.
      EXPECT_EQ(key::gems.asInt(), gems ? pack.gems : 0);
      EXPECT_EQ(key::coinPurse.asInt(), gems ? 0 : pack.coins);
      EXPECT_THAT(sounds(), Contains("purchase_successful.caf"));
      EXPECT_EQ(find<coinPopup>(), nullptr);
    }
  }
}

TEST_F(StoreTest, AFailureLocksThePopupWhileItShows) {
  start();
  run("service store fails");
  for (const Maker& make : {Maker(coinPopup::newgameCoinPopup), Maker(eventPopup::newgameEventPopup)}) {
    open(make);
    press("buyGold");
    wait(3.5);
    // The coin shop plays the failure sound once, the deal not at all. The flag tells which of the
    // two is open.
    EXPECT_EQ(std::ranges::count(sounds(), "purchase_fail.caf"), key::coinPopup.asBool() ? 1 : 0);
    // While the message shows, the cross is dead, but the item behind pushClosePopupBig still
    // answers.
    EXPECT_FALSE(isLive("pushClosePopup"));
    EXPECT_TRUE(isLive("pushClosePopupBig"));
    press("buyGold");
    wait(0.8);
    // By now the message is over and the cross works again.
    press("pushClosePopup");
    wait(0.4);
    EXPECT_EQ(find<Popup>(), nullptr);
    EXPECT_EQ(key::gems.asInt(), 0);
  }
}

TEST_F(StoreTest, AShopOpenedDuringTheOldOnesFadeHearsItsPurchase) {
  start();
  open(coinPopup::newgameCoinPopup);
  press("pushClosePopup");
  // Opened with no wait after the cross, so the old shop is still fading. The purchase must close
  // the new one, leaving neither.
  open(coinPopup::newgameCoinPopup);
  press("buyGold", 1);
  answer("Buy");
  wait(1);
  EXPECT_EQ(find<coinPopup>(), nullptr);
}

TEST_F(StoreTest, ABoughtDealCannotBeBoughtAgainWhileItFades) {
  start();
  run("service store buys");
  open(eventPopup::newgameEventPopup);
  press("buyGold");
  // Steps frame by frame to the moment the deal is marked closed, which is when its fade begins.
  // The bound of 60 frames ends the loop even if that moment does not come.
  for (int frame = 0; frame < 60 && key::eventPopup.asBool(); ++frame) frames(1);
  EXPECT_FALSE(isLive("pushClosePopup"));
  press("buyGold");
  wait(1);
  // One deal's worth of gems, so the press during the fade granted nothing.
  EXPECT_EQ(key::gems.asInt(), WeeklyDeal::current().gems);
  EXPECT_THAT(takeCalls(), ElementsAre("updateFromEventPopup"));
}

TEST_F(StoreTest, TheDealBarEndsAtMidnight) {
  options.now = "2026-01-05T23:59:57";
  start();
  open(coinPopup::newgameCoinPopup);
  // About 2.5 seconds are left after the half second of open(), and the label rounds them up to
  // three.
  EXPECT_THAT(texts(), Contains("0:00:03"));
  wait(3);
  // Past midnight the deal's button is gone, and press() throws when it finds nothing to press.
  EXPECT_THROW(press("buyGold", 6), Exception);
}

TEST_F(StoreTest, TheFreeVideoClosesTheShopExceptInALevel) {
  start();
  open(coinPopup::newgameCoinPopup);
  watchVideo("pushReward");
  EXPECT_THAT(takeCalls(), ElementsAre("updateCoins", "dailyGiftReward"));
  wait(0.4);
  set({{key::highestLevel, 6}});
  open(coinPopup::newgameCoinPopup);
  // The video is not on offer at this level, though it was at the level 10 that start() sets.
  EXPECT_FALSE(isLive("pushReward"));

  use("1");
  start<NotingLevel>();
  open(coinPopup::newgameCoinPopup);
  watchVideo("pushReward");
  // In a level the host hears a different call, and the shop stays open.
  EXPECT_THAT(takeCalls(), ElementsAre("updateCoinsReward"));
  EXPECT_TRUE(key::coinPopup.asBool());
}

TEST_F(StoreTest, ADragOverAButtonScrollsInsteadOfBuying) {
  start();
  open(coinPopup::newgameCoinPopup);
  // Sixteen points count as a scroll: the strip moves from 292 to 276 and no purchase sheet
  // appears. The drag of fifteen at the end of the test still counts as a press.
  drag(middleOfPack(2), -16);
  EXPECT_DOUBLE_EQ(stripX(), 292 - 16);
  wait(0.5);
  EXPECT_FALSE(showsSheet());

  // Both drags of 550 go beyond the strip's travel of 419 points, so it stops at its ends, -135
  // and 284.
  drag({560, 10}, -550);
  EXPECT_EQ(stripX(), 284 - 419);
  drag({8, 10}, 550);
  EXPECT_EQ(stripX(), 284);

  drag(middleOfPack(2), -15);
  wait(0.5);
  EXPECT_TRUE(showsSheet());
}

TEST_F(StoreTest, OnlyTheDimmedHostShowsBesideTheBand) {
  options.blind = false;
  const std::pair<std::string_view, int> marginsInPixels[] = {{"phone", 66},       {"phone-small", 1},
                                                              {"phone-large", 79}, {"phone-wide", 224},
                                                              {"tablet", 5},       {"tablet-hd", 21}};
  for (const auto& [device, margin] : marginsInPixels) {
    SCOPED_TRACE(device);
    use("1", device);
    start();
    // A plain blue layer under the shop gives the host a known colour, which the backdrop dims to
    // a blue of about 75.
    open([] { return CCLayerColor::layerWithColor({0, 0, 255, 255}); }, 0);
    open(coinPopup::newgameCoinPopup);
    drag({20, 20}, -40);
    const Image screen = game().host().screenshot();
    const auto isDimmedHost = [&](int x) {
      const uint8_t* pixel = screen.pixel(x, screen.height / 2);
      return pixel[0] == 0 && pixel[1] == 0 && std::abs(pixel[2] - 75) < 10;
    };
    // On the phone, with a margin of 66, column 65 must show the host and column 67 the band. The
    // other two checks do the same at the right edge.
    EXPECT_TRUE(isDimmedHost(margin - 1));
    EXPECT_FALSE(isDimmedHost(margin + 1));
    EXPECT_FALSE(isDimmedHost(screen.width - margin - 3));
    EXPECT_TRUE(isDimmedHost(screen.width - margin));
  }
}

// The band cuts the front's sides at a place that differs by device; wherever it is, the cut runs through the
// front's broad outline, not through its wood, so that the frame's edge looks whole.
TEST_F(StoreTest, TheFrontsOutlineShowsWholeAtBothEdgesOfTheBand) {
  options.blind = false;
  for (const std::string_view edition : {"1", "duskvale"}) {
    for (const std::string_view device :
         {"phone", "phone-small", "phone-large", "phone-wide", "tablet", "tablet-hd"}) {
      for (const Maker& make :
           {Maker(coinPopup::newgameCoinPopup), Maker(characterPopup::newCharacterPopup)}) {
        SCOPED_TRACE(fmt::format("{} {}", edition, device));
        use(edition, device);
        start();
        open([] { return CCLayerColor::layerWithColor({0, 0, 255, 255}); }, 0);
        open(make);
        const Image screen = game().host().screenshot();
        // Pixels for one point of the shop's own drawing: those for a point of the window, times
        // the device's factor, times the shop's scale. It lets one limit in points serve all the
        // devices.
        const double pixelsPerPoint = screen.width / CCDirector::sharedDirector()->winSize().width *
                                      Layout::current().iPadFactor * find<StripShop>()->scale();
        const int y = screen.height / 2;
        // Wider limits than in the test above: nearly no red or green, and some blue.
        const auto isHost = [&](int x) {
          const uint8_t* pixel = screen.pixel(x, y);
          return pixel[0] < 8 && pixel[1] < 8 && pixel[2] > 40;
        };
        const auto isInk = [&](int x) {
          const uint8_t* pixel = screen.pixel(x, y);
          return std::abs(pixel[0] - 0x3b) < 24 && std::abs(pixel[1] - 0x24) < 24 &&
                 std::abs(pixel[2] - 0x17) < 24;
        };
        // From each edge of the screen inwards: the dimmed host, if any, then the outline.
        for (const int step : {1, -1}) {
          int x = step > 0 ? 0 : screen.width - 1;
          while (isHost(x)) x += step;
          // Counts the unbroken run of outline pixels from where the host ends. At two pixels to
          // the point, at least five are needed; wood at the cut would end the run at once.
          int ink = 0;
          for (; isInk(x); x += step) ++ink;
          EXPECT_GE(ink, 2.5 * pixelsPerPoint) << (step > 0 ? "left" : "right");
        }
      }
    }
  }
}

}  // namespace
}  // namespace tib
