#pragma once

#include <vector>

#include "game/common/SharedInstance.h"
#include "game/popups/CostumeCard.h"
#include "game/popups/StripShop.h"

namespace tib {

/// The costume shop: a tap on a card buys its costume, puts it on or takes it off.
class characterPopup : public Findable<SharedInstance<characterPopup>, StripShop> {
public:
  static characterPopup* newCharacterPopup() { return create<characterPopup>(); }
  bool init() override;
  void pushClosePopup() override;

private:
  void pushCharacter(CCMenuItem* button);
  void buy(CostumeCard& card);
  void wear(Costume costume);
  /// Moves the rays of light to the worn costume's card.
  void setStarAnimation();

  std::vector<CostumeCard> cards;
  Ref<CCSprite> effectSpriteA;
  Ref<CCSprite> effectSpriteB;
};

}  // namespace tib
