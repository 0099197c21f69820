#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// Base64 as tile maps and particle descriptions embed it. Anything outside the alphabet is skipped, "=" ends
// the text, and an unfinished group without "=" is dropped.

namespace tib {

/// Nothing when "=" follows a lone character.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

/// Appends to `output`. False in the same case.
bool base64DecodeBuffer(std::string_view text, std::vector<uint8_t>& output);

}  // namespace tib
