/*
 * Opens the popups of one table, one after another, over a host that notes their calls, and checks
 * how their frame behaves. For each row openAndCloseEach() opens the popup, drops the calls noted
 * so far, closes it by its cross and compares what the host then heard with the row's list. The
 * tests repeat this over editions, currencies and devices. Others look at where the coin shop's
 * badge is drawn, at taps that must stay off the host, and at popups added to a scene without a
 * noting host.
 */
#include "engine/render/menus/CCMenu.h"
#include "engine/render/textures/CCTextureCache.h"
#include "game/common/Nodes.h"
#include "game/popups/boostPopup.h"
#include "game/popups/characterPopup.h"
#include "game/popups/dailyRewardedGift.h"
#include "game/popups/eventPopup.h"
#include "game/popups/giftPopup.h"
#include "game/popups/heartPopup.h"
#include "game/popups/wheelPopup.h"
#include "platform/host/Device.h"
#include "tests/game/popups/PopupTest.h"
#include "tests/support/Drawn.h"

namespace tib {
namespace {

struct Kind {
  std::string_view name;
  std::function<CCNode*()> make;
  // Reads true while the popup is open and false once it has closed. A row without a flag, such as
  // the boosts, skips both checks.
  std::optional<SaveKey> flag;
  // Compared as a whole list, so the order of the calls counts as well as their names.
  Calls onClosing;
  // Whether one tap beside the frame closes the popup; the other rows must withstand several.
  bool closesFromOutside = false;
};

const Kind kinds[] = {
    {"wheel", wheelPopup::newWheelPopup, key::wheelPopup, {"updateFromWheel"}},
    {"gift", giftPopup::newGiftPopup, key::giftPopup, {"updateFromGift"}},
    {"lives", heartPopup::newgameHeartPopup, key::heartPopup, {"updateCoins", "calculateHearts"}, true},
    {"boosts", [] { return boostPopup::newgameBoostPopup(Boost::E); }, {}, {"updateCoins"}, true},
    {"deal", eventPopup::newgameEventPopup, key::eventPopup, {"updateFromEventPopup"}},
    {"coins", coinPopup::newgameCoinPopup, key::coinPopup, {"updateCoins"}},
    {"costumes", characterPopup::newCharacterPopup, key::charPopup, {"newCharPopupToNil", "updateCoins"}},
    {"start gift", dailyRewardedGift::newDailyRewardedGift, key::giftPopupReward, {"updateCoins"}},
};

class FrameTest : public PopupTest {
protected:
  /// By its cross, which must be on the screen.
  void close() {
    // Taps the middle of each item that closes the popup, as a finger would, passing over those
    // for which isNormalDarkMenu() holds. If no item matches, it only waits out the fade, so
    // callers check for themselves that the popup is gone.
    for (CCMenuItem* item : findAll<CCMenuItem>()) {
      if (item->actionName() != "pushClosePopup" || item->isNormalDarkMenu()) continue;
      const Point middle = item->convertToWorldSpaceAR({});
      ASSERT_TRUE(Rect({}, Layout::current().size()).contains(middle));
      tap(middle);
    }
    wait(0.4);
  }

  void openAndCloseEach() {
    for (const Kind& kind : kinds) {
      SCOPED_TRACE(kind.name);
      open(kind.make);
      // Calls noted while opening are dropped here, so that the comparison below sees those of the
      // closing alone.
      takeCalls();
      EXPECT_TRUE(!kind.flag || kind.flag->asBool());
      close();
      EXPECT_EQ(find<Popup>(), nullptr);
      EXPECT_FALSE(kind.flag && kind.flag->asBool());
      EXPECT_EQ(takeCalls(), kind.onClosing);
    }
  }
};

TEST_F(FrameTest, EachOpensAndClosesInEveryEditionAndCurrency) {
  for (const std::string_view edition : everyEdition) {
    for (const bool gems : {true, false}) {
      SCOPED_TRACE(fmt::format("edition {}, gems {}", edition, gems));
      use(edition);
      // These entries are applied after the defaults of start(), so gems here overrides the true
      // set there.
      start({{key::gemUpdate, gems}, {key::lives, "0"}});
      openAndCloseEach();
    }
  }
}

TEST_F(FrameTest, EachCanBeClosedOnEveryDevice) {
  for (const Device& device : Device::all()) {
    SCOPED_TRACE(device.name);
    use("1", device.name);
    start();
    openAndCloseEach();
  }
}

TEST_F(FrameTest, TheCoinShopsBadgeIsClearOfTheCrossAndOfTheWaresBeneathIt) {
  for (const std::string_view edition : everyEdition) {
    for (const Device& device : Device::all()) {
      SCOPED_TRACE(fmt::format("edition {} on the {}", edition, device.name));
      use(edition, device.name);
      start();
      open(coinPopup::newgameCoinPopup);
      const CCSprite* badge = nullptr;
      const CCSprite* wares = nullptr;
      const CCSprite* front = nullptr;
      for (CCSprite* sprite : findAll<CCSprite>()) {
        // Sprites are told apart by the file their texture came from. If several match, the last
        // one found is kept.
        const std::string file = CCTextureCache::sharedTextureCache()->getTexturePath(sprite->texture());
        if (file.starts_with("bestOffer")) badge = sprite;
        if (file.starts_with("popupGemsInfosSix") || file.starts_with("popupCoinsInfosSix")) wares = sprite;
        if (file.starts_with("popupCoinsB")) front = sprite;
      }
      ASSERT_TRUE(badge && wares && front);
      const std::optional<Rect> badgeBox = drawnBox(*badge);
      ASSERT_TRUE(badgeBox);
      // The strip lies under the front frame, whose border would cut the badge's points, and the star must
      // fit its own picture, whose edge would cut them as straight.
      EXPECT_FALSE(drawsInto(*front, *badgeBox)) << "the frame covers the badge at " << describe(*badgeBox);
      const Point low = badge->parent()->convertToWorldSpace(badge->boundingBox().origin);
      const Point high = badge->parent()->convertToWorldSpace(
          badge->boundingBox().origin +
          Point(badge->boundingBox().size.width, badge->boundingBox().size.height));
      // The badge's box, taken in world space and drawn in by one point on each side, hence the 2
      // off the width and height. Drawing that reaches the outermost point would count as cut.
      const Rect picture(low + Point(1, 1), Size(high.x - low.x - 2, high.y - low.y - 2));
      EXPECT_TRUE(lieWithin(*badgeBox, picture)) << describe(*badgeBox) << " in " << describe(picture);
      const std::vector<CCMenuItem*> items = findAll<CCMenuItem>();
      const auto closer = std::ranges::find_if(items, [](const CCMenuItem* item) {
        return item->actionName() == "pushClosePopup" && !item->isNormalDarkMenu();
      });
      ASSERT_NE(closer, items.end());
      const std::optional<Rect> cross = drawnBox(**closer);
      ASSERT_TRUE(badgeBox && cross);
      EXPECT_FALSE(overlap(*badgeBox, *cross)) << describe(*badgeBox) << " and " << describe(*cross);
      // Beyond duskvale the wares lie over it, and must leave its words, in the middle of its star, clear.
      const Rect words(
          {badgeBox->minX() + badgeBox->size.width / 5, badgeBox->minY() + badgeBox->size.height / 5},
          badgeBox->size * 0.6);
      if (edition != "duskvale") {
        EXPECT_FALSE(drawsInto(*wares, words)) << "the wares cover the badge";
      }
      close();
    }
  }
}

TEST_F(FrameTest, TapsBesideTheFrameNeverReachTheHost) {
  start();
  int presses = 0;
  open([&] {
    // An item as large as the screen, lying under each popup, counts whatever tap gets through.
    CCMenuItem* everywhere = CCMenuItem::itemWithBlock([&] { ++presses; });
    everywhere->setActiveArea({{}, Layout::current().size()});
    return menuOf({everywhere});
  });
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    open(kind.make);
    if (!kind.closesFromOutside) {
      // A finger held on the backdrop, and another that taps beside it.
      run("down 1 3 3");
      wait(0.1);
      tap({5, 5});
      run("up 1");
      wait(0.4);
    }
    // A popup that closes from outside gets one tap only, as a second would land on the bare host
    // and be counted.
    for (int taps = kind.closesFromOutside ? 1 : 3; taps > 0; --taps) {
      tap({3, 3});
      wait(0.4);
    }
    EXPECT_EQ(find<Popup>() == nullptr, kind.closesFromOutside);
    // Where the tap has already closed the popup, this finds no cross and merely waits.
    close();
  }
  EXPECT_EQ(presses, 0);
  // Shows that the item was listening all along; without this, zero presses would prove nothing.
  tap({3, 3});
  EXPECT_EQ(presses, 1);
}

TEST_F(FrameTest, EachClosesWithNoHost) {
  launchBlank();
  for (const Kind& kind : kinds) {
    // Without start() there is no host for open() to add to, so the popup goes straight onto the
    // running scene.
    act([&] { runningScene().addChild(kind.make()); });
    wait(0.5);
    close();
    EXPECT_EQ(find<Popup>(), nullptr) << kind.name;
  }
}

}  // namespace
}  // namespace tib
