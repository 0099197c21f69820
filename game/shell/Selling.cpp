// How the delegate asks the store for prices and starts purchases.

#include <algorithm>

#include "game/shell/Products.h"
#include "game/shell/TibAppDelegate.h"
#include "platform/base/Log.h"

namespace tib {
namespace {

/// A longer price goes without its currency symbol, to fit the buttons.
constexpr std::ptrdiff_t longestPrice = 7;

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Counting the others
// counts characters: a euro sign is three bytes but counts once.
bool beginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

}  // namespace

void TibAppDelegate::requestProducts() {
  Store& store = Store::shared();
  store.catalogue = storeCatalogue(FD_Version);
  std::set<std::string> identifiers;
  for (const Product& product : productsOf(FD_Version)) identifiers.insert(productIdentifier(product.code));
  // The callback holds a reference, so the delegate stays alive until the store answers. A failed
  // request leaves the earlier product list as it was.
  store.requestProducts(std::move(identifiers), [delegate = Ref(this)](auto products) {
    if (!products) return logError("Failed to connect with error: the store cannot be reached");
    logProgress("Loaded list of products...: {}", delegate->allSKProducts.size());
    delegate->allSKProducts = std::move(*products);
  });
}

void TibAppDelegate::buyShopIAP(std::string_view code) {
  const std::string identifier = productIdentifier(code);
  logProgress("test starte Payment");
  logProgress("test {}", identifier);
  Store::shared().addPayment(identifier);
}

const StoreProduct* TibAppDelegate::productMatching(std::string_view identifier) const {
  // Every string contains the empty one, so the search by part below would answer with the first
  // product.
  if (identifier.empty()) return nullptr;
  // The identifier of product "3" is also the beginning of that of "30a".
  auto found = std::ranges::find(allSKProducts, identifier, &StoreProduct::productIdentifier);
  if (found == allSKProducts.end()) {
    // Only when no identifier is equal: the first product whose identifier contains the text. Run
    // earlier, it could pick a longer identifier that stands ahead of the exact one.
    found = std::ranges::find_if(allSKProducts, [&](const StoreProduct& product) {
      return product.productIdentifier.find(identifier) != std::string::npos;
    });
  }
  // Points into `allSKProducts`, so it must not be kept: a newly loaded list replaces the
  // elements.
  return found == allSKProducts.end() ? nullptr : &*found;
}

std::string TibAppDelegate::getProductPrice(std::string_view identifier) const {
  const StoreProduct* product = productMatching(identifier);
  if (!product) {
    logProgress("inApp {}", identifier);
    // "NoInApp" stands for something that is not sold, so it reads "Free" rather than as an
    // unknown price.
    return identifier == "NoInApp" ? "Free" : "-";
  }
  const std::string price = formatPrice(product->price, product->currencySymbol);
  // A price written "€12.99" has 6 characters and stays. One written "CHF 12.99" has 9, more than
  // the 7 allowed, and is formatted again with an empty symbol.
  return std::ranges::count_if(price, beginsCharacter) <= longestPrice ? price
                                                                       : formatPrice(product->price, "");
}

std::optional<double> TibAppDelegate::getProductPriceFloat(std::string_view identifier) const {
  const StoreProduct* product = productMatching(identifier);
  // An empty optional keeps an unknown price apart from a price of 0.
  return product ? std::optional(product->price) : std::nullopt;
}

}  // namespace tib
