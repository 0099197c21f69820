#pragma once

#include "game/common/Popups.h"
#include "game/popups/Popup.h"

namespace tib {

class CCLabelTTF;

/// Shows the time to the next life, and sells five lives or a day of unlimited ones. The refill itself is
/// left to the screen beneath, so that a period never pays twice.
class heartPopup : public Findable<OpenLivesShop> {
public:
  static heartPopup* newgameHeartPopup() { return create<heartPopup>(); }
  bool init() override;

  void pushClosePopup() override;
  void getReward() override;

private:
  struct Offer {
    Ref<CCSprite> picture;
    Ref<CCMenuItemSprite> button;  ///< Its tag is the price.
  };

  void addCaptions();
  Offer addOffer(std::string_view picture, int price);
  void arrangeOffers();

  void calculateHearts();
  void showRefillTime();
  void showUnlimitedTime(int seconds);
  void showTime(std::string_view text, double fontSize, float scale);
  void sekundenTick();

  void buyHeart(CCMenuItem* button);
  void watchVideo();
  void restoreIAP();
  void pushNotificaton();

  int Zeitdifferenz = 0;  ///< Seconds to the next life.
  bool unlimited = false;
  Offer five;
  Offer endless;
  Ref<CCLabelTTF> heartTimeLeftLabel;
  Ref<CCMenuItemSprite> NotiButton;
  Ref<CCMenuItemSprite> restoreIAPButton;
  Ref<CCMenuItemSprite> watchFreeVideo;
};

}  // namespace tib
