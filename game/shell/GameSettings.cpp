/*
 * Answers questions about products, addresses and the running edition from settings.toml. load
 * must come first: it fills the shared settings and then gives the bundle the identifier that the
 * tests for the running game compare with. Products are found by a letter, A to E, that names a
 * row under products; the promotions table, keyed by an edition's letter, says which product to
 * show where.
 */
#include "game/shell/GameSettings.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/common/Edition.h"
#include "platform/base/Exception.h"
#include "platform/services/Addresses.h"
#include "platform/storage/Bundle.h"
#include "platform/storage/Settings.h"

namespace tib {
namespace {

constexpr Promotion allPromotions[] = {Promotion::A, Promotion::B, Promotion::C, Promotion::D, Promotion::E};

const Value& setting(std::string_view name) { return Settings::shared().value(name); }

// Relies on the enumerators keeping the order A to E: Promotion::C is 2, and 'A' plus 2 is 'C'.
char letterOf(Promotion promotion) { return static_cast<char>('A' + static_cast<int>(promotion)); }

PromotedProduct productWithLetter(std::string_view letter) {
  const Value& row = setting("products")[letter];
  PromotedProduct product{
      row["name"].asText(), row["image"].asText(), row["scheme"].asText(), row["storeItem"].asInteger(), {}};
  for (const Value& identifier : row["bundleIdentifiers"].asArray()) {
    product.bundleIdentifiers.push_back(identifier.asText());
  }
  return product;
}

const Value& promotionsOf(Promotion edition) {
  // For Promotion::C this reads the table promotions.C, whose entries are letters of products.
  return setting(fmt::format("promotions.{}", letterOf(edition)));
}

bool isSchemeInstalled(const std::string& scheme) { return canOpenURL(scheme + "://"); }

}  // namespace

bool PromotedProduct::isInstalled() const { return isSchemeInstalled(scheme); }

bool PromotedProduct::isRunning() const {
  // Compares with the identifier that load gave the bundle, so it does not depend on the scheme.
  return std::ranges::count(bundleIdentifiers, Bundle::main().identifier()) > 0;
}

namespace settings {

PromotedProduct promotedProduct(Promotion promotion) {
  return productWithLetter(std::string(1, letterOf(promotion)));
}

Promotion promotionToShow() {
  for (const Promotion promotion : {Promotion::E, Promotion::B, Promotion::C, Promotion::D}) {
    // The running game is installed, whatever the system says of its scheme.
    const PromotedProduct product = promotedProduct(promotion);
    // With E and B installed and C absent, C is the answer. A is returned below without being
    // tested, so there is something to show even when the other four are installed.
    if (!product.isInstalled() && !product.isRunning()) return promotion;
  }
  return Promotion::A;
}

PromotedProduct levelPromotion(int index) {
  return productWithLetter(promotionsOf(ownProduct())["level"].at(index).asText());
}

PromotedProduct menuPromotion() { return productWithLetter(promotionsOf(ownProduct())["menu"].asText()); }

PromotedProduct scenePromotion(Promotion edition) {
  return productWithLetter(promotionsOf(edition)["scene"].asText());
}

Promotion ownProduct() {
  const Edition edition = Edition::current();
  // Tested before the number, so Duskvale is E whatever edition number it carries.
  if (edition.dusk()) return Promotion::E;
  return edition.is(1) ? Promotion::B : edition.is(2) ? Promotion::C : Promotion::D;
}

std::optional<PromotedProduct> productWithStoreItem(int64_t storeItem) {
  for (const Promotion promotion : allPromotions) {
    // The first match in the order A to E wins.
    if (PromotedProduct product = promotedProduct(promotion); product.storeItem == storeItem) return product;
  }
  return std::nullopt;
}

int64_t ownStoreItem() { return promotedProduct(ownProduct()).storeItem; }

std::string shareLink() { return text(fmt::format("products.{}.shareLink", letterOf(ownProduct()))); }

std::string facebookPage() { return text("addresses.facebookPage"); }

std::string twitterPage() {
  return text(Edition::current().dusk() ? "addresses.duskvaleTwitterPage" : "addresses.twitterPage");
}

std::string privacyPage() { return text("addresses.privacyPage"); }

std::string supportAddress() { return text("addresses.support"); }

std::string probeHost() { return text("addresses.probeHost"); }

bool hasCompanionApp() {
  return std::ranges::any_of(setting("addresses.companionSchemes").asArray(), isSchemeInstalled,
                             &Value::asText);
}

void load(std::string_view edition) {
  const std::string path = Bundle::main().pathForResource("settings.toml");
  if (path.empty()) throw Exception("Launch", "the resources are incomplete: settings.toml is missing");
  Settings::shared().load(path);
  // The name is looked up in the file just loaded, so this cannot come earlier; edition 2 reads
  // bundleIdentifier.2.
  Bundle::main().setIdentifier(text(fmt::format("bundleIdentifier.{}", edition)));
}

std::string text(std::string_view name) { return Settings::shared().text(name); }

bool listsThisBundle(std::string_view name) {
  // Matches the whole identifier; an empty list gives false.
  return std::ranges::count(setting(name).asArray(), Value(Bundle::main().identifier())) > 0;
}

}  // namespace settings

}  // namespace tib
