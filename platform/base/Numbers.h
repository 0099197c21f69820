#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace tib {

/// Drops the fraction. Unlike a cast this is defined for every value: it saturates, and a non-number is 0.
template <class Integer = int>
constexpr Integer truncated(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

/// How a computed opacity or colour channel becomes a byte: truncated, then wrapped.
constexpr uint8_t lowByte(double value) { return static_cast<uint8_t>(truncated(value)); }

/// The number with which `text` begins, after any blanks; 0 when there is none. Too large a one saturates.
int64_t leadingInteger(std::string_view text);
double leadingReal(std::string_view text);

}  // namespace tib
