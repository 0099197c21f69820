#pragma once

#include <string>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

// Property lists in their XML form, and the texts in which they hold geometry.

namespace tib {

/// Null when the list is malformed, or the file cannot be read.
Value parsePropertyList(std::string_view text);
Value readPropertyList(const std::string& path);

/// "{x,y}", "{w,h}" and "{{x,y},{w,h}}". A malformed text gives zeros.
Point pointFromString(std::string_view text);
Size sizeFromString(std::string_view text);
Rect rectFromString(std::string_view text);

}  // namespace tib
