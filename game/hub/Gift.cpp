/*
 * Offers a chest that starts a reward video and, once that has been watched, shows the gift popup
 * and sets up the next chest. createDailyGift can be called again and again, since it removes the
 * old chest before adding a new one.
 */
#include "game/hub/Gift.h"

#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/hub/Widgets.h"
#include "game/popups/giftPopup.h"
#include "game/shell/MyNavigationController.h"

namespace tib::hub {
namespace {

// The chest stays on screen under its own popup, and a video watched from there would pay that gift again.
void pushReward() {
  if (key::giftPopup.asBool()) return;
  MyNavigationController::current()->openRewardVideo();
}

}  // namespace

void createDailyGift(Hub& hub) {
  const MyNavigationController& ads = *MyNavigationController::current();
  // Every condition must hold: with a highest level of 6 there is no chest, with 7 there may be.
  // Returning here leaves a chest that already stands untouched.
  if (!key::tutorialFinish.asBool() || key::adsEnabled.asInt() == 0 ||
      key::highestLevel.asInt() < firstGiftLevel || !ads.rewardVideoReady()) {
    return;
  }
  const Style& style = hub.style;
  const int amount = ads.rewardVideoInfo(style.giftPlacement);
  // Stored together with the number written on the chest, so both give the same amount.
  key::currentReward.set(amount);

  const bool mayShow = removeForRebuild(hub.controls.dailyGiftButton);
  CCMenuItem* chest = addButton(hub, "dailyGiftButtonFree.png", {pushReward, "pushReward"},
                                hub.fromTopLeft(style.giftInset.x, style.giftInset.y), style.giftZ);
  addNumber(*chest, std::to_string(amount), hub.scaled(26, 12));
  chest->runAction(pulse(style.giftPulse[0], style.giftPulse[1]));
  addGlow(*chest, {.scale = 0.62f, .opacity = 180});
  // An open preview keeps the new chest hidden, so a rebuild cannot make it pop up beside it.
  chest->setVisible(mayShow && !hub.preview.PopUpMap);
  hub.controls.dailyGiftButton = chest;
}

void dailyGiftReward(Hub& hub) {
  place(hub, giftPopup::newGiftPopup(), {}, 190);
  createDailyGift(hub);
}

// Old touches and any gliding are dropped before the gate opens, so the map does not go on moving
// from before the popup.
void updateFromGift(Hub& hub) {
  hub.forgetFingers();
  hub.stopGliding();
  hub.openGate();
}

}  // namespace tib::hub
