#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/services/Service.h"

namespace tib {

struct StoreProduct {
  std::string productIdentifier;
  std::string title{};
  double price = 0;
  std::string currencySymbol = "$";
  /// What is used up cannot be restored.
  bool consumable = true;
};

/// "$1,234.50".
std::string formatPrice(double price, std::string_view currencySymbol);

enum class TransactionState { purchasing, purchased, failed, restored };
enum class StoreError { none, unknownProduct = 1, paymentCancelled = 2, unavailable = 3 };

struct Transaction {
  int64_t identifier = 0;
  std::string productIdentifier;
  TransactionState state = TransactionState::purchasing;
  StoreError error = StoreError::none;

  std::string errorDescription() const;
};

class TransactionObserver {
public:
  virtual void updatedTransactions(std::span<const Transaction> transactions) = 0;

protected:
  ~TransactionObserver() = default;
};

/// A store that takes no money. Open transactions and what the player owns are kept in the save store, so
/// that a grant and the end of its transaction reach the disk together.
class Store : public Service<Store> {
public:
  /// What happens to a payment.
  enum class Behaviour { ask, buy, cancel, fail };

  /// The products that the store knows, in its order; nothing when it is not available.
  using ProductsHandler = std::function<void(std::optional<std::vector<StoreProduct>>)>;
  void requestProducts(std::set<std::string> identifiers, ProductsHandler handler);

  /// There is one observer, or null. A new one hears of every transaction that is still open.
  void setTransactionObserver(TransactionObserver* observer);
  void addPayment(const std::string& productIdentifier);
  void restoreCompletedTransactions();
  void finishTransaction(const Transaction& transaction);

  /// The purchased and restored ones that nobody has finished.
  std::vector<Transaction> openTransactions() const;
  /// Tells the observer of those again, on a later turn.
  void deliverOpenTransactions();

  std::vector<StoreProduct> catalogue;
  Behaviour behaviour = Behaviour::ask;
  bool available = true;

private:
  const StoreProduct* productNamed(std::string_view identifier) const;
  void decide(const Transaction& transaction);
  void askPlayer(const Transaction& transaction, const StoreProduct& product);
  void settle(Transaction transaction, StoreError error);
  void open(const Transaction& transaction);
  void tellObserver(const Transaction& transaction);

  TransactionObserver* _observer = nullptr;
};

}  // namespace tib
