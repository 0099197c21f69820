#pragma once

#include <string>
#include <string_view>

namespace tib {

/// A price in each of the three ways in which a player can be charged.
struct Price {
  int gems = 0;
  int coins = 0;
  int early = 0;  ///< For a save from before the present prices, whatever its currency.

  int amount() const;
};

/// "2,499".
std::string groupedDigits(int amount, std::string_view separator = ",");

/// The picture of a button that spends the player's currency.
std::string_view buyButtonPicture();

/// Takes `price` from the balance and reports it. When that would leave less than `mustRemain`, it has
/// the host open the coin shop instead, and answers false.
bool payOrOpenCoinShop(int price, std::string_view itemName, int mustRemain = 0);

}  // namespace tib
