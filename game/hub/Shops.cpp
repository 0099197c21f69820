/*
 * Opens the lives, coin and character shops above a hub, each behind its own checks. A shop that
 * opens marks the hub with `openPopup` and makes it forget the fingers that are down. The coin and
 * character shops also switch off the hub's touches and stop its gliding.
 */
#include "game/hub/Shops.h"

#include "game/common/Popups.h"
#include "game/hub/Counter.h"
#include "game/hub/Lives.h"
#include "game/hub/Preview.h"
#include "game/hub/Widgets.h"
#include "game/popups/characterPopup.h"
#include "game/popups/coinPopup.h"
#include "game/popups/heartPopup.h"

namespace tib::hub {
namespace {

void addShop(Hub& hub, CCNode* shop, int64_t duskZ) {
  hub.addChild(shop, hub.edition.dusk() ? duskZ : 99);
  raiseCounter(hub);
}

}  // namespace

void freezeUnderPopup(Hub& hub) {
  hub.setTouchEnabled(false);
  hub.openPopup = true;
  hub.forgetFingers();
}

void pushHeart(Hub& hub) {
  if (!hub.touchEnabledVariable || hub.openPopup) return;
  playOpenSound(hub);
  addShop(hub, heartPopup::newgameHeartPopup(), 100);
  hub.openPopup = true;
  hub.forgetFingers();
}

void openCoinShop(Hub& hub) {
  // Does not ask for `openPopup`, so this shop can open above another popup; only a second coin
  // shop is refused.
  if (!hub.touchEnabledVariable || OpenCoinShop::sharedInstance()) return;
  playOpenSound(hub);
  if (!hub.style.opensCoinShop) return;
  addShop(hub, coinPopup::newgameCoinPopup(), 230);
  if (hub.counter.eventMarker) hub.counter.eventMarker->setOpacity(0);
  freezeUnderPopup(hub);
  hub.stopGliding();
}

void openCharacterShop(Hub& hub) {
  // Happens before the checks, so the lives reappear even when the shop stays shut.
  setLivesVisible(hub, true);
  if (!hub.touchEnabledVariable || hub.openPopup) return;
  if (hub.preview.PopUpMap) {
    // Duskvale closes the preview and goes on; elsewhere an open preview keeps the shop shut.
    if (!hub.edition.dusk()) return;
    pushClosePopupDelay(hub);
  }
  playOpenSound(hub);
  // The field is emptied first, while the local reference keeps the badge alive for its removal.
  if (const Ref<CCSprite> badge = std::exchange(hub.controls.charUpdateBG, nullptr))
    badge->removeFromParent();
  hub.newCharPopup = characterPopup::newCharacterPopup();
  addShop(hub, hub.newCharPopup, 100);
  freezeUnderPopup(hub);
  hub.stopGliding();
}

}  // namespace tib::hub
