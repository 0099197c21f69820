/*
 * Simulates purchases as transactions that move through run loop turns and the save store. A
 * payment is announced as purchasing, then decided by the configured behaviour or by the player in
 * a sheet, and settled. Success is written to a saved list of open transactions, which is
 * delivered to the observer until each entry is finished; failure is announced once and never
 * saved. Restoring feeds owned products into the same list under new identifiers.
 */
#include "platform/services/Store.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/services/sheets/Sheet.h"
#include "platform/storage/LocalizedStrings.h"
#include "platform/storage/SaveStore.h"

namespace tib {
namespace {

constexpr std::string_view openKey = "store.openTransactions";
constexpr std::string_view ownedKey = "store.ownedProducts";
constexpr std::string_view counterKey = "store.lastTransaction";

ValueArray savedList(std::string_view key) { return SaveStore::standard().value(key).asArray(); }

// The counter is saved with each use, so numbering goes on from the stored value in a later
// process. finishTransaction() relies on this, as it matches by identifier alone.
Transaction newTransaction(std::string productIdentifier, TransactionState state) {
  SaveStore& save = SaveStore::standard();
  const int64_t identifier = save.intForKey(counterKey) + int64_t{1};
  save.set(counterKey, identifier);
  return {identifier, std::move(productIdentifier), state};
}

void rememberAsOwned(const std::string& productIdentifier) {
  ValueArray owned = savedList(ownedKey);
  // A product bought twice stays listed once, so a restore opens one transaction for it.
  if (std::ranges::count(owned, Value(productIdentifier)) > 0) return;
  owned.emplace_back(productIdentifier);
  SaveStore::standard().set(ownedKey, std::move(owned));
}

}  // namespace

std::string formatPrice(double price, std::string_view currencySymbol) {
  std::string digits = fmt::format("{:.2f}", price);
  // The last six characters are three digits, the point and two decimals. "1234567.50" has ten
  // characters, so commas go in at 4 and then at 1, giving "1,234,567.50"; "999.00" starts at 0
  // and gets none.
  for (auto place = std::ssize(digits) - 6; place > 0; place -= 3) digits.insert(place, ",");
  return std::string(currencySymbol) + digits;
}

std::string Transaction::errorDescription() const {
  switch (error) {
    case StoreError::none: break;
    case StoreError::unknownProduct: return fmt::format("the store does not sell \"{}\"", productIdentifier);
    case StoreError::paymentCancelled: return "the payment was cancelled";
    case StoreError::unavailable: return "the store cannot be reached";
  }
  return {};
}

void Store::requestProducts(std::set<std::string> identifiers, ProductsHandler handler) {
  // Availability and catalogue are read when the turn comes, not when the request is made.
  // Identifiers the catalogue lacks are simply absent from the answer.
  later([this, identifiers = std::move(identifiers), handler = std::move(handler)] {
    if (!available) return handler(std::nullopt);
    std::vector<StoreProduct> known = catalogue;
    std::erase_if(known,
                  [&](const StoreProduct& each) { return !identifiers.contains(each.productIdentifier); });
    handler(std::move(known));
  });
}

void Store::setTransactionObserver(TransactionObserver* observer) {
  _observer = observer;
  if (observer) deliverOpenTransactions();
}

void Store::addPayment(const std::string& productIdentifier) {
  // The transaction is created during the call itself, so identifiers follow the order of the
  // payments even though the observer hears later.
  later([this, transaction = newTransaction(productIdentifier, TransactionState::purchasing)] {
    tellObserver(transaction);
    // One more turn lets the screen show that it waits, before the sheet stops it.
    later([this, transaction] { decide(transaction); });
  });
}

void Store::decide(const Transaction& transaction) {
  const StoreProduct* product = productNamed(transaction.productIdentifier);
  // Unavailability is tested before the product, so an unknown product in an unreachable store
  // reports unavailable.
  if (!available || behaviour == Behaviour::fail) return settle(transaction, StoreError::unavailable);
  if (!product) return settle(transaction, StoreError::unknownProduct);
  if (behaviour == Behaviour::ask) return askPlayer(transaction, *product);
  settle(transaction, behaviour == Behaviour::buy ? StoreError::none : StoreError::paymentCancelled);
}

void Store::askPlayer(const Transaction& transaction, const StoreProduct& product) {
  // Each button gets its own copy of the transaction, because the sheet is answered after this
  // method has returned.
  const auto answer = [=, this](StoreError error) { return [=, this] { settle(transaction, error); }; };
  const std::string offer = product.title + "\n" + formatPrice(product.price, product.currencySymbol);
  const Sheet* sheet = Sheet::present(
      Sheet::message(localizedString("sheetStore"), offer, localizedString("sheetNoMoney"),
                     {Sheet::button("Cancel", paint::red, answer(StoreError::paymentCancelled)),
                      Sheet::button("Buy", paint::orange, answer(StoreError::none))}));
  // With no sheet there is no button to press, and the payment would stay in purchasing for good.
  if (!sheet) settle(transaction, StoreError::unavailable);
}

void Store::settle(Transaction transaction, StoreError error) {
  transaction.error = error;
  transaction.state = error == StoreError::none ? TransactionState::purchased : TransactionState::failed;
  // A failure skips the open list, so an observer that is not set on that turn misses it.
  if (error != StoreError::none) return later([this, transaction] { tellObserver(transaction); });

  const StoreProduct* product = productNamed(transaction.productIdentifier);
  // Ownership is recorded before the transaction opens, and both precede the synchronize below.
  // The observer hears on a later turn, when the purchase has already been saved.
  if (product && !product->consumable) rememberAsOwned(transaction.productIdentifier);
  open(transaction);
  // From here on it counts as paid for, whatever becomes of the process.
  SaveStore::standard().synchronize();
}

void Store::restoreCompletedTransactions() {
  if (!available) return;
  // Every open() queues a delivery of the whole list. Three owned products cause three deliveries,
  // and the first already holds all three, so an observer must cope with hearing of a transaction
  // again.
  for (const Value& owned : savedList(ownedKey))
    open(newTransaction(owned.asText(), TransactionState::restored));
}

void Store::open(const Transaction& transaction) {
  ValueArray entries = savedList(openKey);
  entries.emplace_back(ValueMap{{"identifier", transaction.identifier},
                                {"product", transaction.productIdentifier},
                                {"restored", transaction.state == TransactionState::restored}});
  SaveStore::standard().set(openKey, std::move(entries));
  deliverOpenTransactions();
}

void Store::finishTransaction(const Transaction& transaction) {
  ValueArray entries = savedList(openKey);
  std::erase_if(
      entries, [&](const Value& entry) { return entry["identifier"].asInteger() == transaction.identifier; });
  SaveStore::standard().set(openKey, entries.empty() ? Value() : Value(std::move(entries)));
}

std::vector<Transaction> Store::openTransactions() const {
  std::vector<Transaction> transactions;
  for (const Value& entry : savedList(openKey)) {
    // A single flag is enough to rebuild the state, since purchasing and failed transactions are
    // never put in this list.
    transactions.push_back(
        {entry["identifier"].asInteger(), entry["product"].asText(),
         entry["restored"].asBool() ? TransactionState::restored : TransactionState::purchased});
  }
  return transactions;
}

void Store::deliverOpenTransactions() {
  // The list is read when the turn comes, so that none is delivered after it was finished.
  later([this] {
    const std::vector<Transaction> transactions = openTransactions();
    // The observer is also looked up on this turn, so one that was cleared meanwhile is not
    // called.
    if (_observer && !transactions.empty()) _observer->updatedTransactions(transactions);
  });
}

void Store::tellObserver(const Transaction& transaction) {
  // The span points at the caller's transaction and is valid just for the duration of the call.
  if (_observer) _observer->updatedTransactions({&transaction, 1});
}

// The pointer leads into the catalogue, so changing that list can invalidate it. An unknown
// identifier gives null.
const StoreProduct* Store::productNamed(std::string_view identifier) const {
  const auto found = std::ranges::find(catalogue, identifier, &StoreProduct::productIdentifier);
  return found == catalogue.end() ? nullptr : &*found;
}

}  // namespace tib
