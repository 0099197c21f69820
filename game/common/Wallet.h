#pragma once

#include "game/common/save/SaveKey.h"

/// The currency of prices and prizes: gems, or coins in a save that was never converted.
namespace tib::wallet {

bool usesGems();
SaveKey currencyKey();
int balance();

/// How a balance of coins is written outside edition 3. Gems are always an integer.
enum class CoinForm { number, text };

void setBalance(int amount, CoinForm form = CoinForm::number);
void credit(int amount, CoinForm form = CoinForm::number);

/// Reports a purchase to analytics, for the players who are in its sample.
void logSpending(std::string_view item, int price);

}  // namespace tib::wallet
