#pragma once

#include <optional>
#include <span>

#include "platform/base/Value.h"

// The form in which the save file holds a value: one byte for its kind, then its content. Whole numbers,
// lengths and counts take 7 bits to a byte, so a long array of small numbers stays small.

namespace tib {

Bytes encodeValue(const Value& value);
/// Nothing unless `bytes` are exactly one value.
std::optional<Value> decodeValue(std::span<const uint8_t> bytes);

}  // namespace tib
