#pragma once

#include <span>
#include <string_view>

#include "engine/render/menus/CCMenuItemSprite.h"
#include "engine/render/sprites/CCSprite.h"
#include "game/common/Costumes.h"

namespace tib {

/// How a costume is come by: it is bought, earned, or neither and owned from the start.
struct CostumeOffer {
  Costume costume;
  std::string_view picture;
  int coins = 0;
  int gems = 0;
  std::string_view itemName{};  ///< For analytics.
  int pots = 0;
  int medals = 0;  ///< Duskvale counts these in place of pots.

  bool isForSale() const { return gems != 0; }
  bool isEarned() const { return pots != 0; }
  bool isOwned() const { return costume == Costume::original || ownedKey(costume).asBool(); }
  int price() const;
  int needed() const;
};

/// In the order of the shop's cards.
std::span<const CostumeOffer> costumeOffers();

/// One costume's card in the shop.
class CostumeCard {
public:
  /// `collected` is the player's count of pots or medals.
  CostumeCard(const CostumeOffer& offer, int collected, Object* target, Selector action);

  const CostumeOffer& offer() const { return *_offer; }
  CCSprite& node() const { return *_card; }
  CCMenuItem& button() const { return *_button; }

  /// Shows whether an owned costume is worn, and takes off its lock and price.
  void refresh();

private:
  void addIdleFigure(CCSprite& picture);
  void addLock();
  void addPrice();
  void addProgress(int collected);

  const CostumeOffer* _offer;
  Ref<CCSprite> _card;
  Ref<CCMenuItemSprite> _button;
  Ref<CCSprite> _figure;  ///< Only in duskvale.
  Ref<CCNode> _lock;
  Ref<CCNode> _price;
};

}  // namespace tib
