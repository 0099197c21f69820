#pragma once

#include "game/common/Popups.h"
#include "game/popups/Deal.h"
#include "game/popups/PaymentVeil.h"
#include "game/popups/Popup.h"

namespace tib {

/// Offers the week's bundle of currency and boosts until midnight. It is laid out to be shown at scale 1.2.
class eventPopup : public Findable<OpenDeal> {
public:
  static eventPopup* newgameEventPopup() { return create<eventPopup>(); }
  bool init() override;
  void cleanup() override;

  void pushClosePopup() override;
  void showError() override;
  void stopPayment() override;

private:
  void addBuyButton();
  void addCrossedOutPrice();

  void buyGold();
  void OneSecTimer() { countdown.tick(); }

  DealCountdown countdown;
  PaymentVeil veil;
};

}  // namespace tib
