#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/services/Store.h"

// What the game sells. A product goes by a short code, such as "30a"; the store knows it by an identifier.

namespace tib {

/// The codes that an edition asks the store about.
std::span<const std::string_view> productCodes(int edition);

/// As the launch stored it; empty for a code that this installation never had.
std::string productIdentifier(std::string_view code);
void setProductIdentifier(std::string_view code, std::string_view prefix);

/// The running edition's products, with the titles and prices of the settings.
std::vector<StoreProduct> storeCatalogue(int edition);

/// The special deal of one week.
struct WeeklyDeal {
  int gems = 0;
  int coins = 0;
  int boosts[4] = {};  ///< A to D.

  static const WeeklyDeal& current();
};

}  // namespace tib
