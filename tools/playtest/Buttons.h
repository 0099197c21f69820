#pragma once

#include <string>
#include <vector>

#include "platform/base/Geometry.h"

namespace tib {

/// Something that a player could press now.
struct LiveButton {
  std::string name;  ///< Of a menu item's action, or of a sheet's answer.
  Point middle;      ///< In logical points.
};

/// The enabled, visible buttons whose middle is on the screen, topmost first. A modal sheet hides the rest.
std::vector<LiveButton> liveButtons();

}  // namespace tib
