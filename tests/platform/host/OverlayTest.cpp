/*
 * Checks the host's overlays over the engine's picture: how they are blended into screenshots, and
 * whether a finger goes to the overlay or to the game. The test overlay and the recorder in the
 * scene write into one log, so its entries show who received what and in which order. Sprites and
 * touches count y from the bottom of the 320-point screen, overlay frames and screenshots from the
 * top; a screenshot has two pixels to a point. The geometry that fits the picture into a window is
 * tested without the engine.
 */
#include "engine/render/sprites/CCSprite.h"
#include "platform/host/Application.h"
#include "platform/host/Compositor.h"
#include "platform/host/NavigationController.h"
#include "platform/host/Window.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TouchRecorder.h"

namespace tib {
namespace {

using testing::ElementsAre;

class DiaryOverlay : public Overlay {
public:
  // The logged x is relative to the overlay's frame: with a frame that starts at 100, a finger at
  // 110 gives 10.
  void touched(TouchPhase phase, Point location) override {
    log->push_back(fmt::format("overlay {} at {:.0f}", static_cast<int>(phase), location.x));
  }

  // Not owned; it must be set before the first touch arrives, which makeOverlay sees to.
  TouchLog* log = nullptr;
};

class OverlayTest : public EngineTest {
protected:
  Ref<Overlay> makeOverlay(Rect frame) {
    const auto overlay = allocate<DiaryOverlay>();
    overlay->log = &log;
    overlay->setFrame(frame);
    return overlay;
  }

  static Window& window() { return *Application::shared().keyWindow(); }

  TouchLog log;
};

TEST_F(OverlayTest, IsBlendedUprightIntoScreenshotsAndLeavesTheEnginesDrawingAlone) {
  restart({.colorFormat = colorFormatRGB565});
  writeResource("blue.png", solidImage(400, 400, {0, 0, 255, 255}));
  add(CCSprite::spriteWithFile("blue.png"))->setPosition({100, 220});
  runFrames();

  Image picture = solidImage(20, 20, {255, 0, 0, 128});
  // From row 10 down all four channels become 255, opaque white below half-transparent red, so a
  // picture drawn upside down would show the two swapped.
  std::fill(picture.pixels.begin() + picture.offsetOf(0, 10), picture.pixels.end(), 255);
  const Ref<Overlay> overlay = makeOverlay({10, 20, 100, 100});
  overlay->setPicture(picture);
  window().addOverlay(overlay);

  const Image shot = screenshot();
  ASSERT_EQ(Size(shot.width, shot.height), Size(1136, 640));
  // The frame covers pixel rows 40 to 240, so row 60 lies in the red half: 255 * 128 / 255 = 128
  // red over 255 * 127 / 255 = 127 of the sprite's blue. Row 220 lies in the white half, row 260
  // below the overlay.
  EXPECT_THAT(colorAt(shot, 100, 60), IsColor(128, 0, 127));
  EXPECT_THAT(colorAt(shot, 100, 220), IsColor(255, 255, 255));
  EXPECT_THAT(colorAt(shot, 100, 260), IsColor(0, 0, 255));
  EXPECT_THAT(colorAt(shot, 100, 600), IsColor(0, 0, 0));

  // The engine believes that the sprite's program and texture are still bound.
  overlay->setHidden(true);
  scene()->childAt(0)->setPosition({400, 100});
  runFrames();
  EXPECT_THAT(pixelAt({400, 100}), IsColor(0, 0, 255));
  EXPECT_THAT(colorAt(screenshot(), 100, 220), IsColor(0, 0, 0));
}

TEST_F(OverlayTest, BannerKeepsTheFingersThatLandOnIt) {
  add(TouchRecorder::recorder("game", log));
  window().addOverlay(makeOverlay({100, 0, 300, 50}));
  touchDown({110, 310});
  // The finger has left the banner by now, yet the move and the lift still go to the overlay where
  // it came down.
  touchMove({120, 10});
  touchUp();
  tap({110, 10});
  EXPECT_THAT(log, ElementsAre("overlay 0 at 10", "overlay 1 at 20", "overlay 2 at 20", "game began 110",
                               "game ended 110"));
}

TEST_F(OverlayTest, SheetStopsTheGameAndTakesEveryFingerUntilItIsDismissed) {
  add(TouchRecorder::recorder("game", log));
  NavigationController* navigation = director()->navigationController();
  const Ref<Overlay> sheet = makeOverlay({100, 100, 50, 50});
  const Subscription offer = offerKeyControls([](Control) { return Point(120, 120); });

  touchDown({10, 10}, 1);
  navigation->presentSheet(sheet);
  const uint64_t framesBefore = director()->totalFrames();
  runFrames(5);
  // At x 20 the tap misses the sheet's frame, which starts at 100, and still reaches the sheet, as
  // 20 - 100 = -80. The key press after it leaves no entry at all.
  tap({20, 10});
  host().keys().press(Control::jump);
  EXPECT_EQ(navigation->visibleViewController(), sheet.get());
  EXPECT_EQ(director()->totalFrames(), framesBefore);
  EXPECT_THAT(log, ElementsAre("game began 10", "game cancelled 10", "overlay 0 at -80", "overlay 2 at -80"));

  log.clear();
  navigation->dismissSheet();
  runFrames(5);
  tap({20, 10});
  // Exactly the five new frames count; those that the sheet held back are not made up for.
  EXPECT_EQ(director()->totalFrames(), framesBefore + 5);
  EXPECT_THAT(log, ElementsAre("game began 20", "game ended 20"));
}

TEST(FitInside, CentresThePictureBetweenBars) {
  EXPECT_EQ(fitInside({568, 320}, {1136, 640}), Rect(0, 0, 1136, 640));
  // The smaller scale wins: 284 / 568 = 0.5 against 200 / 320 = 0.625, so the height is 160 and
  // each bar (200 - 160) / 2 = 20.
  EXPECT_EQ(fitInside({568, 320}, {284, 200}), Rect(0, 20, 284, 160));
  EXPECT_EQ(fitInside({1024, 768}, {1920, 1080}), Rect(240, 0, 1440, 1080));
}

TEST(WindowBoxOf, CoversWhatTheWindowShowsOfAChange) {
  const Size drawable(1136, 640);
  // At the drawable's own size, pixel for pixel.
  EXPECT_EQ(windowBoxOf({10, 20, 30, 40}, drawable, Rect(0, 0, 1136, 640)), (PixelBox{10, 20, 30, 40}));
  // At half the size between bars: halved, moved above the lower bar, and two pixels wider for the
  // smoothing, which never reaches into a bar.
  EXPECT_EQ(windowBoxOf({10, 20, 31, 40}, drawable, Rect(0, 40, 568, 320)), (PixelBox{3, 48, 18, 62}));
  EXPECT_EQ(windowBoxOf({0, 0, 1136, 640}, drawable, Rect(0, 40, 568, 320)), (PixelBox{0, 40, 568, 360}));
  // Twice the size: the smoothing reaches as far as a drawable pixel spreads, and one pixel more.
  EXPECT_EQ(windowBoxOf({10, 20, 30, 40}, drawable, Rect(100, 0, 2272, 1280)), (PixelBox{117, 37, 163, 83}));
}

}  // namespace
}  // namespace tib
