#pragma once

#include <bit>
#include <cstdint>

namespace tib {

/// The smallest power of two that is at least `x`; 0 for 0, and when none fits.
constexpr uint64_t nextPowerOfTwo(uint64_t x) {
  return x == 0 || x > uint64_t{1} << 63 ? 0 : std::bit_ceil(x);
}

}  // namespace tib
