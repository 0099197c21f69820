/*
 * Lays out a shop as a back frame, a strip and a front frame, drags the strip sideways and clips
 * the drawing to a band of the window. The band is worked out afresh in pixels on every visit,
 * from the device, the layout and the edition. Touches from menus and from the dispatcher end in
 * the same two handlers, which share one remembered location.
 */
#include "game/popups/StripShop.h"

#include <algorithm>

#include "engine/core/actions/Storyboard.h"
#include "engine/core/director/CCDirector.h"
#include "engine/render/shaders/FrameDamage.h"
#include "game/popups/characterPopup.h"
#include "game/popups/coinPopup.h"
#include "platform/host/Device.h"
#include "platform/host/GL.h"

namespace tib {
namespace {

/// How far the strip can be dragged to the left, in design points.
constexpr double stripTravel = 419;
/// On a window of this width the shop is not enlarged.
constexpr float narrowWindow = 480;

/// The margins left and right of the band together, in the units of `pixelsPerMarginUnit`.
double bandMargin(const Device& device, const Layout& layout, bool duskvale, Size windowPixels) {
  // With a `ScreenWidth` of 568 and an `iPadFactor` of 1, an inset of 132 gives (568 - 436) / 2 =
  // 66.
  const auto margin = [&](double inset) {
    return (layout.ScreenWidth - (568 * layout.iPadFactor - inset)) / 2;
  };
  if (!duskvale) return layout.ScreenWidth == narrowWindow ? 2 : margin(132);
  if (windowPixels.width == 1472) return margin(102);
  if (layout.ScreenWidth == narrowWindow) return -6;
  return margin(device.isTablet() ? 66 : 116);
}

double pixelsPerMarginUnit(const Device& device, const Layout& layout, bool duskvale) {
  // Tablets leave here, so the corrections below apply to other devices. Those compare exact pixel
  // widths, and a width that matches none keeps the plain screen scale unless `iPhoneX` is set.
  if (device.isTablet()) return duskvale ? 2 : 1.15;
  double factor = device.screenScale;
  const double longerSide = device.screenSizeInPixels().width;
  // At a screen scale of 2 this makes the factor 2.4.
  if (longerSide == 1334) factor *= 1.2;
  if (longerSide == 2208) factor /= duskvale ? 1.02 : 1.15;
  if (longerSide == 2001) factor /= duskvale ? 1.25 : 1.28;
  if (layout.iPhoneX) factor /= duskvale ? 0.83 : 0.86;
  return factor;
}

/// The director answers half the size on a tablet of double resolution.
Size wholeWindowInPixels() {
  const Device& device = Device::current();
  return CCDirector::sharedDirector()->winSizeInPixels() * (device.isTablet() ? device.screenScale : 1);
}

Point locationOf(const Touch* touch) { return CCDirector::sharedDirector()->convertTouchToGL(touch); }

/// The band, in pixels.
Rect shopScissorBox(const Device& device, const Layout& layout, bool duskvale, Size windowPixels) {
  // A margin of 66 at a factor of 2.4 makes 158.4 pixels. In a window 1334 wide the box then
  // starts at 79 and is 1175 wide. A negative margin gives a box that reaches beyond the window on
  // both sides.
  const double margins =
      bandMargin(device, layout, duskvale, windowPixels) * pixelsPerMarginUnit(device, layout, duskvale);
  return {std::trunc(margins / 2), 0, std::trunc(windowPixels.width - margins),
          std::trunc(windowPixels.height)};
}

}  // namespace

ScrollingScreen* liveStripShop() {
  // The cast yields null both when no coin shop is open and when the open one does not scroll, and
  // the costume shop is then asked.
  if (auto* shop = dynamic_cast<ScrollingScreen*>(coinPopup::sharedInstance())) return shop;
  return characterPopup::sharedInstance();
}

void StripShop::addShopFrames(std::string_view frontFile, std::string_view stripFile, Point stripOffset,
                              int64_t stripZ) {
  const Point position = layout.centre() + layout.scaled(0, layout.iPhoneX ? 35 + 13 : 35);
  // Has to be the first frame added, because that one becomes `PopUpMap`, which the backdrop, `at`
  // and `fadeAway` work on.
  addFrame("popupCoinsA.png", position, 10);
  _strip = addFrame(stripFile, position + stripOffset * layout.iPadFactor, stripZ);
  PopUpMapB = addFrame(frontFile, position, 23);
  addBackdrop({.position = at(100, 0)});
  addCloseButton(*PopUpMapB, at(260, 198), 96);
  if (layout.ScreenWidth != narrowWindow) setScale(1.05f);
  setTouchEnabled(true);
}

void StripShop::fadeShopAway(std::function<void()> afterwards) {
  // The strip and the front frame are siblings of `PopUpMap`, so its fade does not reach them.
  // They run for the same time and are gone when `fadeAway` removes the popup.
  _strip->runAction(fadeOut(fadeSeconds));
  PopUpMapB->runAction(fadeOut(fadeSeconds));
  fadeAway(std::move(afterwards));
}

void StripShop::visit() {
  if (!visible()) return;
  // The backdrop covers the whole screen, so it is drawn once before the clip and not again inside it.
  const uint8_t darkness = BlackBackColorButton->opacity();
  BlackBackColorButton->visit();
  // Fully transparent during the clipped pass, or the band would be darkened twice.
  BlackBackColorButton->setOpacity(0);

  const Rect box = shopScissorBox(Device::current(), layout, edition.dusk(), wholeWindowInPixels());
  // The clip is given by its edges and not by a size: a box at 79 that is 1175 wide ends at 1254.
  frameDamage().clipTo({static_cast<int>(box.origin.x), 0, static_cast<int>(box.origin.x + box.size.width),
                        static_cast<int>(box.size.height)});
  Popup::visit();
  frameDamage().endClip();
  // The next visit reads the darkness from the button itself, so a zero left here would stay and
  // the backdrop would be gone.
  BlackBackColorButton->setOpacity(darkness);
}

bool StripShop::ccTouchBegan(Touch* touch, const TouchEvent&) {
  currentMapLocation = locationOf(touch);
  return true;
}

void StripShop::ccTouchMoved(Touch* touch, const TouchEvent&) {
  const Point location = locationOf(touch);
  // The exchange hands back the former location while storing the new one, so a move adds just the
  // latest step: from 100 to 130 the strip goes 30 to the right.
  const double x = _strip->position().x + location.x - std::exchange(currentMapLocation, location).x;
  const double rightmost = layout.centre().x;
  // Holds the strip between the screen's centre and `stripTravel` design points left of it; its
  // height stays as it was.
  _strip->setPosition(
      {std::clamp(x, rightmost - stripTravel * layout.iPadFactor, rightmost), _strip->position().y});
}

void StripShop::ccTouchesBegan(const TouchSet& touches, const TouchEvent& event) {
  // The fingers share one location, so the last in the set is the one remembered.
  for (Touch* touch : touches) ccTouchBegan(touch, event);
}

void StripShop::ccTouchesMoved(const TouchSet& touches, const TouchEvent& event) {
  for (Touch* touch : touches) ccTouchMoved(touch, event);
}

}  // namespace tib
