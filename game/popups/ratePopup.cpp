/*
 * Asks for a rating in stars and acts on the answer. A tap on a star sets rateValue, and pushRate
 * then chooses by it: the lowest rating opens a mail, the highest asks for a review, and those
 * between are just logged. Whichever it is, pushClose follows, refreshing the flagged screens and
 * removing the layer. Until a star is tapped rateValue is 0, which makes the rate button do
 * nothing and keeps closing out of the analytics.
 */
#include "game/popups/ratePopup.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/render/menus/CCMenu.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Screens.h"
#include "game/popups/Popup.h"
#include "game/shell/GameSettings.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"
#include "platform/host/Device.h"
#include "platform/services/Analytics.h"
#include "platform/services/Dialogs.h"

namespace tib {
namespace {

constexpr int firstStarTag = 31;
constexpr float buttonScale = 0.85f;
constexpr int livesForRating = 5;
constexpr double firstSystemWithReviews = 10.3;

bool rewardsRating() { return key::variant.asInt() == plainVariant; }

/// Gives a button a picture that darkens when pressed, where others grow.
void dress(CCMenuItemSprite& button, std::string_view file) {
  button.setNormalImage(fileSprite(file));
  button.setSelectedImage(fileSprite(file));
  button.setIsNormalDarkMenu(true);
  button.setDarken();
}

void appear(auto& node) {
  node.setOpacity(0);
  node.runAction(fadeIn(0.6));
}

void logMailResult(MailResult result) {
  // Looked up by the result's number, so the words must stay in the order of MailResult's values,
  // with an entry for each.
  constexpr std::string_view outcomes[] = {"cancelled", "saved", "sent", "sent failure"};
  logProgress("Mail {}", outcomes[static_cast<int>(result)]);
}

void askForReview() {
  // Set before the request goes out, so they hold whatever the player then does with it.
  setAll({key::lvl8Rate, key::lvl16Rate, key::lvl35Rate}, true);
  key::rated.set("TRUE");
  if (leadingReal(Device::current().systemVersion) >= firstSystemWithReviews) {
    requestReview();
  } else {
    MyNavigationController::current()->rateApp(settings::ownStoreItem());
  }
  // The lives are given for having been asked; no outcome of the review is awaited.
  if (!rewardsRating()) return;
  const SaveKey lives = slot(1).lifes;
  // Adds to the lives already there, so 3 become 8. The sum is a double and can't overflow an int.
  lives.setAsText(truncated(lives.asInt() + double{livesForRating}));
}

// Needs both the screen and its flag, since a screen may exist without being the one marked as
// showing.
void refreshIfShowing(SaveKey flag, PopupHost* screen) {
  if (screen && flag.asBool()) screen->updateCoins();
}

}  // namespace

CCScene* ratePopup::sceneWithState(int) {
  CCScene* holder = CCScene::node();
  holder->addChild(create<ratePopup>());
  return holder;
}

bool ratePopup::init() {
  if (!CCLayer::init()) return false;
  setModal(true);
  MyNavigationController::current()->disableAds();
  logProgress("Promotion Scene");
  setTouchEnabled(true);

  const Layout layout = Layout::current();
  CCMenuItem* backdrop = backdropButton(this, SELECTOR(ratePopup, pushEmpty), 199, 140);
  backdrop->setPosition(layout.centre());
  addChild(menuOf({backdrop}), 10);

  CCSprite* frame = place(*this, fileSprite("rateItPopup.png"), layout.centre(), 10);
  // The stars are children of the frame, so this lets them fade in together with it.
  frame->setCascadeOpacityEnabled(true);
  addStars(*frame);
  appear(*frame);
  if (rewardsRating()) {
    appear(*place(*this, fileSprite("getGift.png"), layout.centre() + layout.scaled(134, -58), 10));
  }
  addButtons();
  return true;
}

void ratePopup::addStars(CCNode& frame) {
  CCMenu* menu = place(frame, menuOf({}), {}, 100);
  // Stars stand 40 design points apart from -80 on, so the one with i = 2 is at 40 * 2 - 80 = 0,
  // the frame's middle.
  for (int i = 0; i < std::ssize(stars); ++i) {
    stars[i] = place(*menu,
                     CCMenuItemImage::itemWithNormalImage("rateItStarOff.png", "rateItStarOn.png", this,
                                                          SELECTOR(ratePopup, pushStar)),
                     frame.contentSize().centre() + Layout::current().scaled(40 * i - 80, -32));
    stars[i]->setTag(firstStarTag + i);
    stars[i]->setScale(0.65f);
    stars[i]->setIsNormalDarkMenu(true);
  }
}

void ratePopup::addButtons() {
  const Layout layout = Layout::current();
  CCMenu* menu = place(*this, menuOf({}), {}, 100);
  const auto add = [&](std::string_view file, Selector action, double x) {
    CCMenuItemSprite* button = CCMenuItemSprite::itemWithNormalSprite(nullptr, nullptr, this, action);
    dress(*button, file);
    button->setScale(buttonScale);
    return place(*menu, button, layout.centre() + layout.scaled(x, -77));
  };
  // Starts out grey and gets its other picture from pushStar. It can be pressed before that, but
  // pushRate then returns at once.
  buttonRate = add("close_button_yesRateGrey.png", SELECTOR(ratePopup, pushRate), 62);
  add("close_button_noRateNew.png", SELECTOR(ratePopup, pushClose), -62);
  // Width and height take turns at 0.85 * 1.04 = 0.884 while the other returns to 0.85, so the
  // button wobbles instead of growing.
  const float stretched = buttonScale * 1.04f;
  buttonRate->runAction(
      forever(sequence(scaleTo(1, stretched, buttonScale), scaleTo(1, buttonScale, stretched))));
  appear(*menu);
}

void ratePopup::pushStar(CCMenuItem* star) {
  logProgress(" CCMenuItemImage {}", star->tag());
  // Tags count from 31 and ratings from 1: the star with tag 33 gives 33 - 31 + 1 = 3, which
  // lights indexes 0 to 2.
  rateValue = static_cast<int>(star->tag()) - firstStarTag + 1;
  for (int i = 0; i < std::ssize(stars); ++i) {
    stars[i]->setNormalImage(fileSprite(i < rateValue ? "rateItStarOn.png" : "rateItStarOff.png"));
  }
  dress(*buttonRate, "close_button_yesRateNew.png");
}

void ratePopup::pushRate() {
  logProgress("rate with Value {}", rateValue);
  if (rateValue == 0) return;
  if (rateValue == 1) {
    // The mail's outcome goes to logMailResult, while the popup closes without waiting for it.
    composeMail({settings::supportAddress(), "Fernwold Feedback"}, logMailResult);
  } else if (rateValue == std::ssize(stars)) {
    askForReview();
  } else {
    logProgress("kein gutes Rating!");
  }
  pushClose();
}

void ratePopup::pushClose() {
  if (rateValue != 0) logAnalyticsEvent("new_Rating", {{"Stars", rateValue}});
  refreshIfShowing(key::inGame, LevelScreen::sharedInstance());
  refreshIfShowing(key::mapScene, MapScreen::sharedInstance());
  refreshIfShowing(key::dailyChallengeScene, LobbyScreen::sharedInstance());
  // Leaving the parent may release the last other reference; this one keeps the object alive until
  // the method has returned.
  const Ref<ratePopup> held = this;
  removeFromParent();
}

// Bound to the backdrop, so a tap beside the popup ends here with no effect beyond the log.
void ratePopup::pushEmpty() { logProgress("Drücke ins Leere"); }

}  // namespace tib
