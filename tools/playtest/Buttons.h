#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Geometry.h"

namespace tib {

class CCMenuItem;

/// Something that a player could press now.
struct LiveButton {
  std::string name;  ///< Of a menu item's action, or of a sheet's answer.
  Point middle;      ///< In logical points.
  int64_t tag = 0;   ///< Of a menu item.
  /// Null for a sheet's answer.
  CCMenuItem* item = nullptr;
};

/// The enabled, visible buttons whose middle is on the screen, topmost first. A modal sheet hides the rest.
std::vector<LiveButton> liveButtons();
/// The topmost of those that has this name, and this tag if one is given. "pushLevel:andDiffi:" is also known
/// as "pushLevel".
std::optional<LiveButton> liveButton(std::string_view name, std::optional<int64_t> tag = {});

}  // namespace tib
