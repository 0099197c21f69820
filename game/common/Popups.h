#pragma once

#include "game/common/SharedInstance.h"

// The popups as the shell sees them, when a purchase or a rewarded video ends.

namespace tib {

/// A popup that sells for money.
class StorePopup {
public:
  virtual void pushClosePopup() = 0;
  virtual void showError() = 0;
  virtual void stopPayment() = 0;

protected:
  ~StorePopup() = default;
};

/// A popup that gives something for a watched video.
class RewardPopup {
public:
  virtual void getReward() = 0;

protected:
  ~RewardPopup() = default;
};

class OpenCoinShop : public StorePopup, public SharedInstance<OpenCoinShop> {
public:
  virtual void updateCoinShop() = 0;
};

class OpenDeal : public StorePopup, public SharedInstance<OpenDeal> {};

class OpenLivesShop : public RewardPopup, public SharedInstance<OpenLivesShop> {
public:
  virtual void pushClosePopup() = 0;
};

class OpenWheel : public RewardPopup, public SharedInstance<OpenWheel> {};

class OpenDailyGift : public RewardPopup, public SharedInstance<OpenDailyGift> {};

class OpenStartGift : public RewardPopup, public SharedInstance<OpenStartGift> {};

}  // namespace tib
