#pragma once

#include <span>
#include <string_view>

#include "platform/base/Geometry.h"

namespace tib {

enum class InterfaceIdiom { phone, tablet };

/// One of the handheld devices that the host can emulate. It is always held in landscape.
struct Device {
  std::string_view name;
  InterfaceIdiom idiom = InterfaceIdiom::phone;
  Size screenSize;  ///< In points.
  double screenScale = 1;
  std::string_view model;  ///< The hardware identifier, by which the game judges its speed.
  std::string_view systemVersion;

  /// The default comes first.
  static std::span<const Device> all();
  /// Null when there is none of that name.
  static const Device* named(std::string_view name);
  /// The default, until a host or a test chooses another.
  static const Device& current();
  static void setCurrent(const Device& device);

  bool isTablet() const { return idiom == InterfaceIdiom::tablet; }
  Rect screenBounds() const { return {{}, screenSize}; }
  Size screenSizeInPixels() const { return screenSize * screenScale; }
  /// The panel's own pixels, upright: 640 by 1136 on the default phone.
  Size preferredModeSize() const { return Size(screenSize.height, screenSize.width) * screenScale; }
  /// The game hides the status bar.
  static constexpr double statusBarHeight = 0;
};

}  // namespace tib
