#pragma once

#include "game/common/Popups.h"
#include "game/popups/Popup.h"

namespace tib {

/// Offers gems for a video to a player who has been away.
class dailyRewardedGift : public Findable<OpenStartGift> {
public:
  /// Null while one is open.
  static dailyRewardedGift* newDailyRewardedGift() { return create<dailyRewardedGift>(); }
  bool init() override;

  void pushClosePopup() override;
  void getReward() override;

private:
  void pushReward();
};

}  // namespace tib
