/*
 * Settles the size of a gift, shows it and pays it while the popup is being built. A later
 * getReward pays the same amount again and doubles the number shown, so closing has nothing left
 * to pay. giftValue must be set before addGewinn runs, as that credits whatever it holds.
 */
#include "game/popups/giftPopup.h"

#include "engine/core/actions/Storyboard.h"
#include "engine/render/labels/CCLabelBMFont.h"
#include "game/common/Keys.h"
#include "game/common/Nodes.h"
#include "game/common/Screens.h"
#include "game/common/Sounds.h"
#include "game/common/Wallet.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"

namespace tib {

bool giftPopup::init() {
  if (!initPopup(key::giftPopup)) return false;
  addFrame("giftPopup.png", layout.centre(), 11);
  const Point middle = edition.dusk() ? at(5, -10) : at(0, -35);
  addGlowAt(*PopUpMap, middle, {.scale = 1.65f, .opacity = 75, .z = 10});
  addBackdrop({.position = at(0, 0), .opacity = 160});
  addCloseButton(*PopUpMap, at(104, 110), 12);
  PopupCloseButton->setOpacity(0);
  PopupCloseButton->runAction(sequence(delay(1.25), fadeIn(0.25)));

  // With gemUpdate the amount was stored beforehand, as coinPopup does for its video. Otherwise it
  // is drawn in steps of ten: a draw of 3 gives 100 + 10 * 3 = 130.
  giftValue = gemUpdate ? key::currentReward.asInt() : 100 + 10 * randomBelow(5);
  place(*PopUpMap, fileSprite(gemUpdate ? "gemGiftX.png" : "coinGiftX.png"), middle + layout.scaled(-10, 0),
        10)
      ->setScale(1.2f);
  coinGiftXLabel =
      place(*PopUpMap, numberLabel(std::to_string(giftValue)), middle + layout.scaled(24, -27), 10);
  coinGiftXLabel->setScale(1.25f);

  addGewinn();
  // Written at opening, right after the payment, so it makes no difference how the popup is
  // closed.
  key::giftAvailable.set(false);
  key::giftDayTimer.setToNow();
  becomeSharedInstance();
  return true;
}

void giftPopup::addGewinn() const {
  // Only edition 1 keeps its coins as text; the others read a 2 as a 3 and store an integer.
  wallet::credit(giftValue, edition.is(1) ? wallet::CoinForm::text : wallet::CoinForm::number);
  if (HubScreen* hub = liveHub()) hub->updateCoinsFromWheel();
}

void giftPopup::getReward() {
  logProgress("gesehen");
  key::giftVideoAvailable.set(false);
  addGewinn();
  // Shows the sum of both payments, 260 for a gift of 130. Widening to 64 bits first keeps the
  // doubling from overflowing an int.
  coinGiftXLabel->setString(std::to_string(2 * int64_t{giftValue}));
}

void giftPopup::pushClosePopup() {
  if (!beginClosing()) return;
  playButtonSound();
  fadeAway();
  if (HubScreen* hub = hubOutsideLevel()) hub->updateFromGift();
}

}  // namespace tib
