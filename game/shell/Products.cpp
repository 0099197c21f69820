/*
 * Holds the table of everything sold and answers questions about it by code, identifier or
 * edition. A code is fixed in the table, while its store identifier is kept in the save under a
 * key made from the code. The identifiers must therefore be stored with setProductIdentifier
 * before a purchase can be matched or the catalogue filled. The catalogue joins the table with
 * localized titles and the prices of the settings.
 */
#include "game/shell/Products.h"

#include <fmt/core.h>

#include "game/shell/Calendar.h"
#include "game/shell/GameSettings.h"
#include "platform/storage/LocalizedStrings.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/Settings.h"

namespace tib {
namespace {

using enum Product::Editions;

// clang-format off
constexpr Product products[] = {
    {"2", all, Goods::slotLives, 5},
    {"3a", later, Goods::levels, 64, 0, 0, 1},
    {"3b", later, Goods::levels, 64, 0, 0, 2},
    {"3c", later, Goods::levels, 64, 0, 0, 3},
    {"4", all, Goods::nextLevel},
    {"14a", later, Goods::restartLives, 5},
    {"21", first, Goods::lives, 2},
    {"31", all, Goods::lives, 2},
    {"32", all, Goods::weeklyDeal, 0, 0, 4},
    {"33", first, Goods::mostLives, 10},

    {"20a", first, Goods::currency, 449, 449},
    {"20b", first, Goods::currency, 2499, 2499},
    {"20c", first, Goods::currency, 5399, 5399},
    {"20d", first, Goods::currency, 12599, 12599},
    {"30a", all, Goods::currency, 18, 1800, 1},       {"34a", all, Goods::currency, 18, 1800, 1},
    {"30b", all, Goods::currency, 100, 10000, 5},     {"34b", all, Goods::currency, 100, 10000, 5},
    {"30c", all, Goods::currency, 215, 21500, 10},    {"34c", all, Goods::currency, 215, 21500, 10},
    {"30d", all, Goods::currency, 500, 50000, 20},    {"34d", all, Goods::currency, 500, 50000, 20},
    {"30e", all, Goods::currency, 1360, 136000, 50},  {"34e", all, Goods::currency, 1360, 136000, 50},
    {"30f", all, Goods::currency, 3500, 350000, 100}, {"34f", all, Goods::currency, 3500, 350000, 100},

    // Still in the store, though no screen sells them.
    {"5", all}, {"6", all}, {"7", all},
    {"1", first}, {"3", first}, {"8a", first}, {"8b", first}, {"8c", first},
    {"8", later}, {"9", later}, {"10", later}, {"11", later}, {"12", later}, {"13", later}, {"14b", later},
    {"14c", later}, {"15", later}, {"16", later}, {"17a", later}, {"17b", later}, {"17c", later},
};
// clang-format on

constexpr WeeklyDeal weeklyDeals[] = {
    {77, 2000, {1, 3, 1, 3}}, {84, 2700, {2, 1, 2, 2}}, {74, 1700, {3, 3, 1, 1}}};

// The code "30a" is kept under "InApp_30a". Changing this format would cut existing saves off from
// their identifiers.
std::string identifierKey(std::string_view code) { return fmt::format("InApp_{}", code); }

// A product that grants nothing takes the title for no ads, since ending them is all it does.
std::string_view titleKey(Goods goods) {
  switch (goods) {
    case Goods::nothing: break;
    case Goods::currency: return "productGems";
    case Goods::weeklyDeal: return "productDeal";
    case Goods::lives:
    case Goods::slotLives:
    case Goods::restartLives: return "productLives";
    case Goods::mostLives: return "productHearts";
    case Goods::nextLevel: return "productNextLevel";
    case Goods::levels: return "productLevels";
  }
  return "productNoAds";
}

// The catalogue passes on the opposite of this. Currency, lives, level skips and the weekly deal
// can be used up and bought again.
bool isOwnedForGood(Goods goods) {
  return goods == Goods::nothing || goods == Goods::mostLives || goods == Goods::levels;
}

double priceOf(std::string_view code) {
  const Value& store = Settings::shared().value("store");
  const Value& price = store["prices"][code];
  // A code without a price of its own in the settings costs the usual price.
  return (price.isNull() ? store["usualPrice"] : price).asReal();
}

}  // namespace

std::vector<Product> productsOf(int edition) {
  std::vector<Product> sold;
  for (const Product& product : products) {
    // Edition 1 leaves out the later products and any other number leaves out the first ones, so
    // "21" is sold only in edition 1 and "14a" only outside it. Those marked all pass in both
    // cases.
    if (product.editions != (edition == 1 ? later : first)) sold.push_back(product);
  }
  return sold;
}

Product productWithIdentifier(std::string_view identifier) {
  // Searches the whole table, not just one edition's part, so a stored identifier is still found
  // after the edition has changed.
  for (const Product& product : products) {
    // A code that was never stored reads back as an empty text. Without the first test, an empty
    // identifier would match the first such code.
    if (!identifier.empty() && productIdentifier(product.code) == identifier) return product;
  }
  return {};
}

std::string productIdentifier(std::string_view code) {
  return SaveStore::standard().stringForKey(identifierKey(code));
}

void setProductIdentifier(std::string_view code, std::string_view prefix) {
  // The prefix "abc" and the code "30a" give "abc.InApp30a".
  SaveStore::standard().set(identifierKey(code), fmt::format("{}.InApp{}", prefix, code));
}

std::vector<StoreProduct> storeCatalogue(int edition) {
  std::vector<StoreProduct> catalogue;
  for (const Product& product : productsOf(edition)) {
    catalogue.push_back({productIdentifier(product.code),
                         fmt::format(fmt::runtime(localizedString(titleKey(product.goods))), product.amount),
                         priceOf(product.code), settings::text("store.currencySymbol"),
                         !isOwnedForGood(product.goods)});
  }
  return catalogue;
}

const WeeklyDeal& WeeklyDeal::current() {
  // The deals take turns by the week's number: week 7 gives 7 % 3 = 1, the deal of 84 gems or 2700
  // coins. A fourth entry in the table would join the cycle by itself.
  return weeklyDeals[weekOfYear(Date::now()) % std::ssize(weeklyDeals)];
}

}  // namespace tib
