#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tib {

/// Nothing when the file cannot be opened or fully read.
std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path);

}  // namespace tib
