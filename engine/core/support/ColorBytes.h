#pragma once

#include <algorithm>

#include "engine/core/support/Types.h"

namespace tib {

/// Truncates. What lies outside 0 to 1 counts as the nearer of the two, and a non-number as 0.
constexpr uint8_t channelInByte(float channel) {
  return static_cast<uint8_t>(std::min(255.f, std::max(0.f, channel * 255)));
}

constexpr ccColor4B colorInBytes(ccColor4F color) {
  return {channelInByte(color.r), channelInByte(color.g), channelInByte(color.b), channelInByte(color.a)};
}

}  // namespace tib
