#pragma once

#include "platform/base/Geometry.h"

namespace tib {

/// The measures by which screens place things, in points.
struct Layout {
  float ScreenWidth = 0;
  float ScreenHeight = 0;
  float tileSize = 0;    ///< 27, or 54 on the tablet of 1024 pixels.
  float tileFactor = 0;  ///< `tileSize` / 27.
  float iPadFactor = 0;  ///< The same number, under the name by which interfaces know it.
  bool isTablet = false;
  bool iPhoneX = false;         ///< The wide phone, whose edges are cut off.
  float iPhoneXOffset = 0;      ///< Its inset at the sides. The map and the popups choose their own.
  float iPhoneXOffsetHome = 0;  ///< Its inset at the bottom.

  static Layout current();

  Size size() const { return {ScreenWidth, ScreenHeight}; }
  Point centre() const { return size().centre(); }
  /// A length pair drawn for 27-point tiles, on this device.
  Point scaled(double x, double y) const { return {x * iPadFactor, y * iPadFactor}; }
};

}  // namespace tib
