#pragma once

#include <string_view>

#include "platform/base/Value.h"

namespace tib {

/// Reads the device's variant of a property list. One that does not hold a dictionary is null, and is
/// reported as a missing resource.
Value readResourceDictionary(std::string_view file);

}  // namespace tib
