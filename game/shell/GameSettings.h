#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's view of settings.toml. What differs between editions is answered for the running one.

namespace tib {

/// The maker's products, by the letter of their tap action: `pushPromoB` opens `Promotion::B`.
enum class Promotion {
  A,  ///< The further product.
  B,  ///< Edition 1.
  C,  ///< Edition 2.
  D,  ///< Edition 3.
  E,  ///< Duskvale.
};

struct PromotedProduct {
  std::string name;
  std::string image;  ///< A picture file of 52 by 52 points.
  std::string scheme;
  int64_t storeItem = 0;
  std::vector<std::string> bundleIdentifiers;

  bool isInstalled() const;
  /// Whether it is the game that is being played.
  bool isRunning() const;
};

namespace settings {

PromotedProduct promotedProduct(Promotion promotion);
/// What the corner button of map and lobby shows: the first of E, B, C and D that is not installed, else A.
Promotion promotionToShow();
/// The products of the level's end panels, `index` 0 to 2.
PromotedProduct levelPromotion(int index);
/// The product of the menu's promotion button.
PromotedProduct menuPromotion();
/// The product of `PromoSceneQuill` in the game that is `edition`.
PromotedProduct scenePromotion(Promotion edition);
/// Which of the products the running edition is.
Promotion ownProduct();

/// The product that has this store item, if there is one.
std::optional<PromotedProduct> productWithStoreItem(int64_t storeItem);

/// The store item of the running edition.
int64_t ownStoreItem();
std::string shareLink();
std::string facebookPage();
std::string twitterPage();
std::string privacyPage();
std::string supportAddress();
/// The host that is probed before a friend race.
std::string probeHost();
/// Whether one of the three companion applications is installed.
bool hasCompanionApp();

/// Reads the bundle's settings.toml, and gives the bundle the identifier of `edition`: "1", "2", "3" or
/// "duskvale". Raises when the file is faulty.
void load(std::string_view edition);
/// For a setting that must exist.
std::string text(std::string_view name);
/// Whether the list of that name holds the running bundle's identifier.
bool listsThisBundle(std::string_view name);

}  // namespace settings

}  // namespace tib
