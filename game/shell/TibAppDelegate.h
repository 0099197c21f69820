#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/support/Types.h"
#include "platform/base/Lifetime.h"
#include "platform/host/Application.h"
#include "platform/services/Store.h"

namespace tib {

class CCDirector;
class CCSprite;
class MyNavigationController;
class PaymentObserver;

/// Launches the game, answers its life cycle, and sells for the screens.
class TibAppDelegate : public ApplicationDelegate {
public:
  /// The running application's delegate; null when that is not the game's.
  static TibAppDelegate* shared();

  bool applicationDidFinishLaunching() override;
  void applicationDidBecomeActive() override;
  void applicationWillResignActive() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  void applicationWillTerminate() override;
  void applicationDidReceiveMemoryWarning() override;
  void applicationSignificantTimeChange() override;

  Window* window() const;
  MyNavigationController* navController() const;
  CCDirector* director() const;

  /// Starts the purchase of a product code, such as "30a". The outcome comes through `PaymentObserver`.
  void buyShopIAP(std::string_view code);
  void buyCoinIAP(std::string_view code) { buyShopIAP(code); }
  void buyIAP4() { buyShopIAP("4"); }
  /// For an identifier (`productIdentifier` in Products.h): "-" while the price is not known.
  std::string getProductPrice(std::string_view identifier) const;
  std::optional<double> getProductPriceFloat(std::string_view identifier) const;

  /// Starts a new tournament period, with new missions.
  static void resetTournamentVars();
  /// The game keeps nothing in the cloud, so there is nothing to save.
  static void saveToKeyStore() {}

  /// A line of text with a solid outline. It draws the text 361 times: not for every frame.
  static CCSprite* labelWithString(std::string_view text, std::string_view fontName, double fontSize,
                                   ccColor3B color, double strokeSize, ccColor3B strokeColor);

private:
  void requestProducts();
  void installRootController();
  void watchSaveStore();
  void tellPlayer(std::string_view topic, const std::string& detail);
  const StoreProduct* productMatching(std::string_view identifier) const;

  Ref<Window> window_;
  Ref<MyNavigationController> navController_;
  Ref<CCDirector> director_;
  Ref<PaymentObserver> observer;
  int FD_Version = 0;
  std::vector<StoreProduct> allSKProducts;
  std::vector<Subscription> _saveWatchers;
  Lifetime _lifetime;
};

}  // namespace tib
