#pragma once

#include "game/common/Popups.h"
#include "game/popups/Deal.h"
#include "game/popups/PaymentVeil.h"
#include "game/popups/StripShop.h"

namespace tib {

/// Sells packs of gems or coins and the day's deal for money, and gives a few for a video.
class coinPopup : public Findable<OpenCoinShop, StripShop> {
public:
  static coinPopup* newgameCoinPopup() { return create<coinPopup>(); }
  bool init() override;
  void visit() override;
  void cleanup() override;

  void pushClosePopup() override;
  void showError() override;
  void stopPayment() override;
  /// Nothing in the shop goes stale while the game is away.
  void updateCoinShop() override {}

private:
  void addPacks();
  void addHighlights();
  void addDealBar();
  void addSpeechBubble();
  void addFreeVideo();
  void addPrice(CCNode& button, std::string_view code, Point offset, double fontSize, Size box = {}) const;

  void buyGold(CCMenuItem* button);
  void pushReward();
  void OneSecTimer();

  int iCoins = 0;  ///< The balance at opening.
  Ref<CCSprite> bottomBar;
  Ref<CCSprite> bottomBarEvent;
  DealCountdown countdown;
  PaymentVeil veil;
};

}  // namespace tib
