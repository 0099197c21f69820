/*
 * Offers a fixed number of gems for watching a video. The tap handled by pushReward opens the
 * video and pays nothing; payment waits for getReward, which adds the gems and closes the popup.
 * Both ignore calls once closing has begun.
 */
#include "game/popups/dailyRewardedGift.h"

#include "engine/core/actions/Storyboard.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Screens.h"
#include "game/common/Sounds.h"
#include "game/shell/MyNavigationController.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

constexpr int giftGems = 20;

// The node is made invisible at once, so it doesn't flash up during the delay. A delay of 0 still
// leaves the quarter second of fading.
void appear(CCNodeRGBA& node, double afterSeconds) {
  node.setOpacity(0);
  node.runAction(sequence(delay(afterSeconds), fadeIn(0.25)));
}

}  // namespace

bool dailyRewardedGift::init() {
  logProgress("giftreward test {:d}", key::giftPopupReward.asBool());
  // The flag is tested before initPopup receives the same key, so an open popup makes a second one
  // fail here.
  if (key::giftPopupReward.asBool() || !initPopup(key::giftPopupReward)) return false;
  logProgress("daily Reward Gift");

  addFrame("dailyGift_popup.png", layout.centre(), 11);
  addGlowAt(*PopUpMap, at(12, 25), {.scale = 1.65f, .opacity = 75, .z = 10});
  addBackdrop({.position = -at(0, 0), .scale = 199});
  addCloseButton(*PopUpMap, at(140, 117), 12);
  place(*PopUpMap, fileSprite("dailyGift_text.png"), edition.dusk() ? at(0, 15) : at(12, 10), 11);
  if (!edition.dusk()) {
    place(*PopUpMap, fileSprite("dailyGift_tib.png"), at(-170, layout.isTablet ? -130 : -110), 11)
        ->runAction(pulse(1.02f, 0.98f));
  }
  CCMenuItem* video = addButton(*PopUpMap, "dailyGift_Button.png", SELECTOR(dailyRewardedGift, pushReward),
                                edition.dusk() ? at(0, -85) : at(32, -92), 12);
  video->runAction(pulse(1.02f, 0.98f));

  // The player sees the offer first: the close button is fully visible after 2.25 + 0.25 = 2.5
  // seconds.
  appear(*PopupCloseButton, 2.25);
  appear(*video, 0);
  appear(*PopUpMap, 0);
  MyNavigationController::current()->disableAds();
  becomeSharedInstance();
  return true;
}

void dailyRewardedGift::pushReward() {
  if (isClosing()) return;
  logProgress("pushReward");
  playButtonSound();
  MyNavigationController::current()->openRewardVideo();
}

void dailyRewardedGift::getReward() {
  if (isClosing()) return;
  logProgress("gesehen");
  // Added before closing, because pushClosePopup has the host refresh its counters.
  key::gems.add(giftGems);
  pushClosePopup();
}

void dailyRewardedGift::pushClosePopup() {
  if (!beginClosing()) return;
  playButtonSound();
  fadeAway();
  // The lobby takes precedence; liveHost is asked when there is none.
  PopupHost* host = LobbyScreen::sharedInstance();
  if (!host) host = liveHost();
  if (host) host->updateCoins();
}

}  // namespace tib
