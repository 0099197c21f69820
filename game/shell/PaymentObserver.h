#pragma once

#include "game/shell/Products.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Object.h"
#include "platform/services/Store.h"

namespace tib {

/// Grants what was bought or restored, tells the screens, and finishes the transaction.
class PaymentObserver : public Object, public TransactionObserver {
public:
  void updatedTransactions(std::span<const Transaction> transactions) override;

private:
  void fulfil(const Transaction& transaction);
  void failedTransaction(const Transaction& transaction);
  /// Ends ads, and grants currency, lives and boosts.
  void checkInAppCoins(const Product& product);
  /// Grants the single unlocks.
  void checkInApp(const Product& product);
  void tryAgainLater();

  bool _isWaiting = false;
  Lifetime _lifetime;
};

/// Asks the store for everything that the player bought for good.
void restorePurchases();

}  // namespace tib
