/*
 * Decodes integers of either byte order from a span of bytes it does not own, so a caller can read
 * a whole header and check failed() once at the end.
 */
#pragma once

#include <cstdint>
#include <span>

namespace tib {

/// Walks through bytes that may end too early. A read past the end answers nothing, or 0, and is remembered.
class ByteReader {
public:
  explicit ByteReader(std::span<const uint8_t> bytes) : _rest(bytes) {}

  bool failed() const { return _failed; }
  std::span<const uint8_t> rest() const { return _rest; }

  std::span<const uint8_t> take(uint64_t count) {
    if (count > _rest.size()) _failed = true;
    // Failure is final: later reads answer nothing even if they would fit.
    if (_failed) return {};
    const auto taken = _rest.first(count);
    _rest = _rest.subspan(count);
    return taken;
  }

  void skip(uint64_t count) { take(count); }

  template <class Integer>
  Integer littleEndian() {
    const auto bytes = take(sizeof(Integer));
    // Walked backwards, so that the bytes 34 12 give 0x1234.
    return combine<Integer>(bytes.rbegin(), bytes.rend());
  }

  template <class Integer>
  Integer bigEndian() {
    const auto bytes = take(sizeof(Integer));
    return combine<Integer>(bytes.begin(), bytes.end());
  }

private:
  template <class Integer>
  static Integer combine(auto highest, auto end) {
    uint64_t value = 0;
    for (; highest != end; ++highest) value = value << 8 | *highest;
    // Narrowing restores the sign: big-endian FF FE read as int16_t is -2.
    return static_cast<Integer>(value);
  }

  std::span<const uint8_t> _rest;
  bool _failed = false;
};

}  // namespace tib
