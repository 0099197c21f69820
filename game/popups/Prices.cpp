/*
 * Chooses the price that applies to this save, formats it, and takes it from the wallet or sends
 * the player to the coin shop.
 */
#include "game/popups/Prices.h"

#include "game/common/Keys.h"
#include "game/common/Screens.h"
#include "game/common/Wallet.h"
#include "platform/base/Log.h"

namespace tib {

int Price::amount() const {
  // The flag is stored as text, and any value but "TRUE" selects the early price.
  if (key::newUser5.asText() != "TRUE") return early;
  return wallet::usesGems() ? gems : coins;
}

std::string groupedDigits(int amount, std::string_view separator) {
  if (amount < 1000) return std::to_string(amount);
  // The padding keeps inner zeros: 2005 splits into 2 and 5 and gives "2,005".
  return fmt::format("{}{}{:03}", groupedDigits(amount / 1000, separator), separator, amount % 1000);
}

std::string_view buyButtonPicture() {
  return wallet::usesGems() ? "buyBoostButtonGem.png" : "buyBoostButton.png";
}

bool payOrOpenCoinShop(int price, std::string_view itemName, int mustRemain) {
  const int balance = wallet::balance();
  // With a price of 49 and `mustRemain` 1, a balance of 49 is refused, while 50 pays and leaves 1.
  if (balance < price + mustRemain) {
    logProgress("zuwenig geld - öffne Gold");
    if (PopupHost* host = liveHost()) host->pushCoin();
    return false;
  }
  logProgress("genug geld");
  wallet::setBalance(balance - price);
  wallet::logSpending(itemName, price);
  return true;
}

}  // namespace tib
