#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/Store.h"

// What the game sells. A product goes by a short code, such as "30a"; the store knows it by an identifier.

namespace tib {

/// What a product grants, besides the end of the ads.
enum class Goods {
  nothing,
  currency,
  weeklyDeal,
  lives,
  slotLives,
  restartLives,
  mostLives,
  nextLevel,
  levels
};

struct Product {
  enum Editions { first, later, all };

  std::string_view code;
  Editions editions = all;
  Goods goods = Goods::nothing;
  int amount = 0;  ///< Gems or lives, or the level that is unlocked.
  int coins = 0;   ///< In place of the gems, in a save that was never converted.
  int units = 0;   ///< About what it costs, for the player's total.
  int slot = 0;    ///< Whose levels it unlocks.
};

/// What an edition asks the store about.
std::vector<Product> productsOf(int edition);
/// One that grants nothing when the identifier is none of this installation's.
Product productWithIdentifier(std::string_view identifier);

/// As the launch stored it; empty for a code that this installation never had.
std::string productIdentifier(std::string_view code);
void setProductIdentifier(std::string_view code, std::string_view prefix);

/// The running edition's products, with the prices of the settings.
std::vector<StoreProduct> storeCatalogue(int edition);

/// The special deal of one week.
struct WeeklyDeal {
  int gems = 0;
  int coins = 0;
  int boosts[4] = {};  ///< A to D.

  static const WeeklyDeal& current();
};

}  // namespace tib
