#pragma once

#include "game/common/Boosts.h"
#include "game/common/SharedInstance.h"
#include "game/popups/Popup.h"

namespace tib {

/// Sells one kind of boost in packs of 3, 9 and 18. The screen beneath stores what is bought.
class boostPopup : public Findable<SharedInstance<boostPopup>> {
public:
  static boostPopup* newgameBoostPopup(Boost boost);
  bool initWithBoost(Boost boost);
  void pushClosePopup() override;

private:
  void addRow(int pack);
  int priceOfPack(int pack) const;
  /// The button's tag is the pack's index.
  void buyBoost(CCMenuItem* button);
  void grant(int count) const;

  Boost globalBoost = Boost::A;
};

}  // namespace tib
