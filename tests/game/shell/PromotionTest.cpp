#include "engine/render/sprites/CCSprite.h"
#include "game/common/Nodes.h"
#include "game/shell/GameSettings.h"
#include "game/shell/PromoScene.h"
#include "platform/services/Addresses.h"
#include "platform/services/Dialogs.h"
#include "tests/game/shell/ShellTest.h"

namespace tib {
namespace {

class PromotionTest : public ShellTest {
protected:
  void push(CCScene* (*make)()) {
    act([&] { director().pushScene(make()); });
    wait(1);
  }

  static int64_t itemShown() {
    return std::exchange(Dialogs::shared().lastStorePage, {}).value_or(StorePage()).item;
  }
};

TEST_F(PromotionTest, SceneClosesOnceWithOrWithoutTheStorePage) {
  launchBlank();
  push(PromoScene::scene);
  press("pushClose");
  EXPECT_EQ(sceneName(), "CCScene");
  EXPECT_EQ(itemShown(), 0);
  EXPECT_EQ(PromoScene::sharedInstance(), nullptr);

  push(PromoScene::scene);
  run("down 1 100 150");
  run("down 2 400 150");
  run("up 1");
  run("up 2");
  EXPECT_EQ(Dialogs::shared().lastStorePage.value().affiliateToken, "Qz7pKm");
  EXPECT_EQ(itemShown(), settings::promotedProduct(Promotion::E).storeItem);
  answer("Close");
  EXPECT_EQ(sceneName(), "CCScene");
  EXPECT_TRUE(gameRuns());
}

TEST_F(PromotionTest, SecondSceneAnswersOnlyItsButtons) {
  launchBlank();
  push(PromoSceneQuill::scene);
  tap({100, 150});
  EXPECT_EQ(itemShown(), 0);
  press("pushDownload");
  EXPECT_EQ(itemShown(), settings::promotedProduct(Promotion::A).storeItem);
}

TEST_F(PromotionTest, NoEditionPromotesItselfAndEveryPictureLoads) {
  for (const std::string_view edition : everyEdition) {
    use(edition);
    launchBlank();
    for (const PromotedProduct& product :
         {settings::menuPromotion(), settings::levelPromotion(0), settings::levelPromotion(1),
          settings::levelPromotion(2), settings::promotedProduct(settings::promotionToShow())}) {
      EXPECT_FALSE(product.isRunning()) << edition;
      EXPECT_EQ(fileSprite(product.image)->contentSize(), Size(52, 52));
    }
    for (const std::string& address :
         {settings::shareLink(), settings::twitterPage(), settings::privacyPage()}) {
      EXPECT_TRUE(canOpenURL(address)) << address;
    }
  }
  Addresses::shared().installedSchemes = {"fernwold", "fernwold3"};
  EXPECT_EQ(settings::promotionToShow(), Promotion::C);
  EXPECT_TRUE(settings::hasCompanionApp());
}

TEST_F(PromotionTest, OutlinedLabelHasBothColoursAndStandsUpright) {
  options.blind = false;
  launchBlank();
  const auto label = [](double stroke) {
    return TibAppDelegate::labelWithString("T", "Kabel", 120, {255, 0, 0}, stroke, {0, 0, 255});
  };
  EXPECT_EQ(label(1.5)->contentSize().width, label(0)->contentSize().width + 3);
  place(runningScene(), label(4), {284, 160});
  frames(1);

  const Image screen = game().host().screenshot();
  int redAbove = 0, redBelow = 0, blue = 0;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      (y < screen.height / 2 ? redAbove : redBelow) += screen.pixel(x, y)[0] > 200;
      blue += screen.pixel(x, y)[2] > 200;
    }
  }
  EXPECT_GT(redAbove, redBelow * 3 / 2);
  EXPECT_GT(redBelow, 500);
  EXPECT_GT(blue, 2000);
}

}  // namespace
}  // namespace tib
