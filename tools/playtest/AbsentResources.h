#pragma once

#include <string_view>

namespace tib {

/// Whether the game asks for this file or frame in an edition that has no such thing, and does without. Any
/// other name that does not load fails a playtest.
bool isKnownToBeAbsent(std::string_view name, std::string_view edition);

}  // namespace tib
