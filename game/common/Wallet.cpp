/*
 * Reads and writes the balance under one of two keys, chosen at each call by a saved flag.
 * `credit` writes through `setBalance`, so the choice of text or number is made in one place.
 */
#include "game/common/Wallet.h"

#include "game/common/Edition.h"
#include "game/common/Keys.h"
#include "platform/base/Numbers.h"
#include "platform/services/Analytics.h"

namespace tib::wallet {

bool usesGems() { return key::gemUpdate.asBool(); }

SaveKey currencyKey() { return usesGems() ? key::gems : key::coinPurse; }

int balance() { return currencyKey().asInt(); }

void setBalance(int amount, CoinForm form) {
  const bool asText = form == CoinForm::text && !usesGems() && !Edition::current().is(3);
  asText ? currencyKey().setAsText(amount) : currencyKey().set(amount);
}

void credit(int amount, CoinForm form) {
  // Added as doubles, because the sum of two ints can overflow. A negative amount lowers the
  // balance.
  setBalance(truncated(static_cast<double>(balance()) + amount), form);
}

void logSpending(std::string_view item, int price) {
  if (!key::analyticsTestUser.asBool()) return;
  logAnalyticsEvent("spend_virtual_currency",
                    {{"item_name", std::string(item)}, {"virtual_currency_name", "Gems"}, {"value", price}});
}

}  // namespace tib::wallet
