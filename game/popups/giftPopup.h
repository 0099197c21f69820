#pragma once

#include "game/common/Popups.h"
#include "game/popups/Popup.h"

namespace tib {

class CCLabelBMFont;

/// Shows the gift for a watched video, which is paid as the popup is made.
class giftPopup : public Findable<OpenDailyGift> {
public:
  static giftPopup* newGiftPopup() { return create<giftPopup>(); }
  bool init() override;

  void pushClosePopup() override;
  /// Pays the gift once more.
  void getReward() override;

private:
  /// Pays the gift.
  void addGewinn() const;

  int giftValue = 0;
  Ref<CCLabelBMFont> coinGiftXLabel;
};

}  // namespace tib
