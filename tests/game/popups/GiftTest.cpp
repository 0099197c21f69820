/*
 * Checks what the gift popups pay, and when. The first two tests open the daily gift, read its
 * amount from the first label on the screen and compare it with the purse. The last sends the app
 * to the background and back with a chosen absence, and collects the gems for a video.
 */
#include "game/popups/dailyRewardedGift.h"
#include "game/popups/giftPopup.h"
#include "tests/game/popups/PopupTest.h"

namespace tib {
namespace {

using GiftTest = PopupTest;

TEST_F(GiftTest, TheDailyGiftIsPaidAsItOpens) {
  start({{key::currentReward, 4}, {key::giftAvailable, true}, {key::coinPurse, 5}});
  // No time is allowed for the popup to settle, so the payment must have been made by the opening
  // itself.
  open(giftPopup::newGiftPopup, 0);
  EXPECT_EQ(key::gems.asInt(), 4);
  EXPECT_FALSE(key::giftAvailable.asBool());
  press("pushClosePopup");
  wait(0.4);

  set({{key::gemUpdate, false}});
  open(giftPopup::newGiftPopup);
  const int gift = std::stoi(texts().at(0));
  EXPECT_THAT(gift, testing::AnyOf(100, 110, 120, 130, 140));
  // Pays the same gift once more and doubles the label: a gift of 110 leaves 5 + 220 = 225 in the
  // purse and "220" to read.
  act([] { giftPopup::sharedInstance()->getReward(); });
  EXPECT_EQ(key::coinPurse.asInt(), 5 + 2 * gift);
  EXPECT_EQ(texts().at(0), std::to_string(2 * gift));
}

TEST_F(GiftTest, OnlyTheFirstEditionKeepsTheGiftsCoinsAsText) {
  const std::pair<std::string_view, Value::Kind> cases[] = {
      {"1", Value::Kind::text}, {"2", Value::Kind::integer}, {"3", Value::Kind::integer}};
  for (const auto& [edition, stored] : cases) {
    SCOPED_TRACE(edition);
    use(edition);
    start({{key::gemUpdate, false}, {key::coinPurse, "5"}});
    open(giftPopup::newGiftPopup);
    const int gift = std::stoi(texts().at(0));
    EXPECT_EQ(key::coinPurse.value().kind(), stored);
    EXPECT_EQ(key::coinPurse.asInt(), 5 + gift);
  }
}

TEST_F(GiftTest, TwelveHoursAwayEarnTwentyGemsForAVideo) {
  start();
  const auto comeBackAfter = [&](double seconds) {
    run("background");
    set({{key::savedDateReward, Date::now() - seconds}});
    run("foreground");
    wait(0.5);
  };
  // One minute short of twelve hours, 43200 - 60, brings no gift.
  comeBackAfter(43140);
  EXPECT_EQ(find<dailyRewardedGift>(), nullptr);
  EXPECT_EQ(key::startWithReward.asInt(), 0);

  comeBackAfter(43200);
  // A second return while the gift is still open must not stack another on it.
  comeBackAfter(43200);
  ASSERT_EQ(findAll<dailyRewardedGift>().size(), 1u);
  EXPECT_EQ(find<dailyRewardedGift>()->zOrder(), 9999);
  watchVideo("pushReward");
  wait(0.4);
  EXPECT_EQ(key::gems.asInt(), 20);
  EXPECT_EQ(find<dailyRewardedGift>(), nullptr);
}

}  // namespace
}  // namespace tib
