/*
 * Checks the promotion scenes, the products and links of each edition, and the outlined label that
 * TibAppDelegate draws. The scene tests push a scene over the running one, touch it and ask
 * Dialogs which store page was opened. The label tests work on screenshots: text, outline and a
 * plain reference label have pure colours, so that counting or boxing pixels of one channel
 * measures one of them. These tests switch options.blind off before the launch.
 */
#include "engine/render/labels/CCLabelTTF.h"
#include "engine/render/sprites/CCSprite.h"
#include "game/common/Nodes.h"
#include "game/shell/GameSettings.h"
#include "game/shell/PromoScene.h"
#include "platform/host/Device.h"
#include "platform/media/Image.h"
#include "platform/services/Addresses.h"
#include "platform/services/Dialogs.h"
#include "tests/game/shell/ShellTest.h"
#include "tests/support/Drawn.h"

namespace tib {
namespace {

class PromotionTest : public ShellTest {
protected:
  void push(CCScene* (*make)()) {
    act([&] { director().pushScene(make()); });
    wait(1);
  }

  static int64_t itemShown() {
    // Taking the page also empties it, so a later call answers for what was opened since. The
    // result is 0 if there was none.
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
  // Two fingers are down at once and both are lifted. If each release closed the scene, the one
  // beneath would be popped as well.
  run("down 1 100 150");
  run("down 2 400 150");
  run("up 1");
  run("up 2");
  // The token has to be read before itemShown(), which clears the page.
  EXPECT_EQ(Dialogs::shared().lastStorePage.value().affiliateToken, "Qz7pKm");
  EXPECT_EQ(itemShown(), settings::promotedProduct(Promotion::E).storeItem);
  answer("Close");
  EXPECT_EQ(sceneName(), "CCScene");
  EXPECT_TRUE(gameRuns());
}

TEST_F(PromotionTest, SecondSceneAnswersOnlyItsButtons) {
  launchBlank();
  push(PromoSceneQuill::scene);
  // The first scene reacts to a touch at this spot, while this one must ignore it and wait for its
  // button.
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
  // Runs in the edition with which the loop ended. The installed schemes influence both which
  // product is chosen and whether a companion is found.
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
  // The outline adds its width on both sides: 2 * 1.5 = 3.
  EXPECT_EQ(label(1.5)->contentSize().width, label(0)->contentSize().width + 3);
  place(runningScene(), label(4), {284, 160});
  frames(1);

  const Image screen = game().host().screenshot();
  int redAbove = 0, redBelow = 0, blue = 0;
  for (int y = 0; y < screen.height; ++y) {
    // Row 0 is the top of the picture. The bar of a T makes its upper half redder than the lower,
    // so a label drawn upside down would reverse the two counts.
    for (int x = 0; x < screen.width; ++x) {
      (y < screen.height / 2 ? redAbove : redBelow) += screen.pixel(x, y)[0] > 200;
      blue += screen.pixel(x, y)[2] > 200;
    }
  }
  // With 1000 red pixels below, more than 1500 are needed above. The two limits that follow make
  // sure that stem and outline are really drawn.
  EXPECT_GT(redAbove, redBelow * 3 / 2);
  EXPECT_GT(redBelow, 500);
  EXPECT_GT(blue, 2000);
}

/// The box, in logical points, of the screen's pixels in which one channel stands out.
std::optional<Rect> inkOf(const Image& screen, double pixelsPerPoint, int channel) {
  // The box starts inside out, so the first matching pixel sets all four sides. Right and bottom
  // lie one past the last pixel, and a right that is still -1 means that nothing matched.
  int left = screen.width, right = -1, top = screen.height, bottom = -1;
  for (int y = 0; y < screen.height; ++y) {
    for (int x = 0; x < screen.width; ++x) {
      const uint8_t* pixel = screen.pixel(x, y);
      // The other two channels must be weak, which leaves out white and strong mixtures. For
      // channel 2 the remainders give 0 and 1.
      if (pixel[channel] < 128 || pixel[(channel + 1) % 3] > 100 || pixel[(channel + 2) % 3] > 100) continue;
      left = std::min(left, x), right = std::max(right, x + 1);
      top = std::min(top, y), bottom = std::max(bottom, y + 1);
    }
  }
  if (right < 0) return std::nullopt;
  // Rows count from the top but the box's y from the bottom. With 640 rows, 2 pixels to the point
  // and a bottom of 400, y is (640 - 400) / 2 = 120.
  return Rect({left / pixelsPerPoint, (screen.height - bottom) / pixelsPerPoint},
              {(right - left) / pixelsPerPoint, (bottom - top) / pixelsPerPoint});
}

// The larger phones show more pixels to the point than a canvas holds: the text must still be drawn at its
// own size, whole, and ringed evenly by its outline.
TEST_F(PromotionTest, OutlinedLabelHoldsItsWholeTextOnEveryDevice) {
  struct Case {
    std::string_view text;
    double size, stroke;
  };
  for (const Device& device : Device::all()) {
    // The pairs vary size and stroke, and "Ay" adds a letter that reaches below the baseline.
    for (const Case& test : {Case{"VS", 35, 2}, Case{"Ay", 24, 1.5}, Case{"VS", 70, 4}}) {
      const std::string name = fmt::format("{} at {} on {}", test.text, test.size, device.name);
      use("1", device.name);
      options.blind = false;
      launchBlank();
      CCSprite* outlined = nullptr;
      act([&] {
        // The scene holds the label once it is placed, so the pointer can still be used for the
        // box after the frame is drawn.
        outlined = TibAppDelegate::labelWithString(test.text, "Doctor Soos Bold", test.size, {255, 0, 0},
                                                   test.stroke, {0, 0, 255});
        // The plain label in the same font and size is the measure for the red text. It stands
        // well to the side, so that their pixels do not mix.
        CCLabelTTF* plain = CCLabelTTF::labelWithString(test.text, "Doctor Soos Bold", test.size);
        plain->setColor({0, 255, 0});
        place(runningScene(), outlined, {120, 160});
        place(runningScene(), plain, {360, 160});
      });
      frames(1);
      const Image screen = game().host().screenshot();
      const double perPoint = screen.width / director().winSize().width;
      const std::optional<Rect> fill = inkOf(screen, perPoint, 0), ring = inkOf(screen, perPoint, 2),
                                own = inkOf(screen, perPoint, 1);
      ASSERT_TRUE(fill && ring && own) << name;

      // A pixel of antialiasing, and half a point of rounding.
      const double slack = 1 / perPoint + 0.5;
      EXPECT_NEAR(fill->size.width, own->size.width, slack) << name;
      EXPECT_NEAR(fill->size.height, own->size.height, slack) << name;
      // The outline must stand out by the stroke on each of the four sides. Text cut off or
      // shifted inside its outline would fail on at least one.
      EXPECT_NEAR(fill->minX() - ring->minX(), test.stroke, slack) << name;
      EXPECT_NEAR(ring->maxX() - fill->maxX(), test.stroke, slack) << name;
      EXPECT_NEAR(fill->minY() - ring->minY(), test.stroke, slack) << name;
      EXPECT_NEAR(ring->maxY() - fill->maxY(), test.stroke, slack) << name;
      const Rect box = outlined->boundingBox();
      const double pixel = 1 / perPoint;
      // One pixel of margin is allowed all round. The origin moves out by one pixel, so the size
      // has to grow by two to gain one on the far side.
      EXPECT_TRUE(lieWithin(*ring, {box.origin - Point(pixel, pixel),
                                    Size(box.size.width + 2 * pixel, box.size.height + 2 * pixel)}))
          << name << ": " << describe(*ring) << " out of " << describe(box);
    }
  }
}

}  // namespace
}  // namespace tib
