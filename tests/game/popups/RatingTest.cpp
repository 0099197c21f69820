/*
 * Drives the rating prompt over a level's host or a lobby's, and checks what follows from the
 * stars chosen. A star is pressed before the rating is sent; the analytics event, the mail, the
 * review request and the lives then show which path was taken.
 */
#include "game/popups/ratePopup.h"
#include "platform/services/Analytics.h"
#include "platform/services/Dialogs.h"
#include "tests/game/popups/PopupTest.h"

namespace tib {
namespace {

class RatingTest : public PopupTest {
protected:
  void openPrompt() {
    open([] { return ratePopup::sceneWithState(2); }, 0.7);
  }
};

TEST_F(RatingTest, OnlyFiveStarsAskForAReviewAndOnlyOneForAMail) {
  for (const int stars : {1, 4, 5}) {
    SCOPED_TRACE(stars);
    use("1");
    start<NotingLevel>({{key::variant, plainVariant}, {slot(1).lifes, "3"}});
    openPrompt();
    press("pushStar", 33);
    // Star buttons are tagged 30 plus their number. Three stars are chosen first, so the later
    // choice must replace the earlier.
    press("pushStar", 30 + stars);
    press("pushRate");
    EXPECT_EQ(find<ratePopup>(), nullptr);
    EXPECT_THAT(takeCalls(), testing::ElementsAre("updateCoins"));
    EXPECT_EQ(Analytics::shared().events.back().parameters["Stars"].asInt(), stars);
    EXPECT_EQ(Dialogs::shared().lastMail.has_value(), stars == 1);
    EXPECT_EQ(Dialogs::shared().reviewRequests, stars == 5 ? 1 : 0);
    EXPECT_EQ(key::rated.asText() == "TRUE", stars == 5);
    // Five stars add five lives to the 3 at the start, giving 8; fewer leave them alone.
    EXPECT_EQ(slot(1).lifes.asInt(), stars == 5 ? 8 : 3);
    if (stars == 1) answer("Cancel");  // The mail outlives the prompt.
  }
}

TEST_F(RatingTest, WithoutStarsItCanOnlyBeRefused) {
  start();
  openPrompt();
  const size_t events = Analytics::shared().events.size();
  // With no star chosen, neither this nor the tap in the corner may send an event, and the prompt
  // must remain for pushClose.
  press("pushRate");
  tap({3, 3});
  press("pushClose");
  EXPECT_EQ(find<ratePopup>(), nullptr);
  EXPECT_EQ(Analytics::shared().events.size(), events);
}

}  // namespace
}  // namespace tib
