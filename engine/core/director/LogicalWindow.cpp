/*
 * Chooses the logical window for a screen, and the divisor that takes the view's pixels to it,
 * mainly by the longer side in pixels. The two functions sort the screens separately, so a new
 * kind of screen needs a look at both, or layout and projection no longer agree.
 */
#include "engine/core/director/LogicalWindow.h"

#include <algorithm>

namespace tib {
namespace {

// The longer side of a screen, in pixels.
constexpr float plainTabletPixels = 1024;
constexpr float standardPhonePixels = 1136;
constexpr float widePhonePixels = 2436;
constexpr float tripleScalePhonePixels[] = {2208, 2001};

constexpr Size standardPhoneWindow{568, 320};
constexpr Size widePhoneWindow{692.96, 320};
constexpr Size plainTabletWindow{1024, 768};

float longerSide(const Device& device) {
  const Size pixels = device.screenSizeInPixels();
  return static_cast<float>(std::max(pixels.width, pixels.height));
}

}  // namespace

Size logicalWindowSize(const Device& device, Size viewSize) {
  if (device.isTablet()) return device.screenScale == 1 ? plainTabletWindow : plainTabletWindow / 2;
  const float pixels = longerSide(device);
  if (pixels == widePhonePixels) return widePhoneWindow;
  return pixels > standardPhonePixels ? standardPhoneWindow : viewSize;
}

float projectionDivisor(const Device& device, float contentScaleFactor) {
  const float pixels = longerSide(device);
  // A tablet with 2048 pixels at factor 2 gets 4, and 2048 / 4 = 512 is half the plain window.
  if (device.isTablet()) return pixels > plainTabletPixels ? 2 * contentScaleFactor : contentScaleFactor;
  if (pixels <= standardPhonePixels) return contentScaleFactor;

  const float divisor = pixels / static_cast<float>(standardPhoneWindow.width);
  // These screens have scale 3, but the view draws at 2.
  if (std::ranges::count(tripleScalePhonePixels, pixels) > 0) return divisor / 1.5f;
  // 2436 / 568 / 1.83 is about 2.3436, which shows 1624 pixels as 692.96 points, the wide window.
  return pixels == widePhonePixels ? static_cast<float>(divisor / 1.83) : divisor;
}

}  // namespace tib
