/*
 * Turns a `Value` into compact bytes and back. `putValue` writes a kind code and then the content,
 * calling itself for the items of arrays and maps, and `Decoder` reads the same layout in the same
 * order, so the two must change together. Decoding consumes `_rest` from the front and must end
 * with it empty and no fault noted.
 */
#include "platform/storage/ValueCoding.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tib {
namespace {

using Kind = Value::Kind;

/// A kind's code is its place here. Saves hold these codes, so new kinds go at the end.
constexpr std::array kinds = {Kind::null, Kind::boolean, Kind::integer, Kind::real, Kind::text,
                              Kind::date, Kind::bytes,   Kind::array,   Kind::map};
constexpr uint8_t moreFollows = 0x80;
// Bounds the recursion in `Decoder`, so that damaged bytes cannot exhaust the stack. Values at
// depths 0 to 64 are read; one at 65 is a fault.
constexpr int maxDepth = 64;

// Low bits go first, and each byte but the last has its high bit set: 300 becomes 0xAC, 0x02.
void putNumber(Bytes& out, uint64_t number) {
  for (; number >= moreFollows; number >>= 7) out.push_back(static_cast<uint8_t>(number | moreFollows));
  out.push_back(static_cast<uint8_t>(number));
}

void putRun(Bytes& out, const auto& run) {
  putNumber(out, run.size());
  out.insert(out.end(), run.begin(), run.end());
}

void putValue(Bytes& out, const Value& value) {
  putNumber(out, static_cast<uint64_t>(std::ranges::find(kinds, value.kind()) - kinds.begin()));
  switch (value.kind()) {
    case Kind::null: return;
    case Kind::boolean:
    // A negative number becomes a large unsigned one, so -1 takes ten bytes.
    case Kind::integer: return putNumber(out, static_cast<uint64_t>(value.asInteger()));
    case Kind::real: return putNumber(out, std::bit_cast<uint64_t>(value.asReal()));
    case Kind::text: return putRun(out, value.asText());
    case Kind::date: return putNumber(out, std::bit_cast<uint64_t>(value.asDate()->secondsSince1970));
    case Kind::bytes: return putRun(out, value.asBytes());
    case Kind::array:
      putNumber(out, value.asArray().size());
      for (const Value& item : value.asArray()) putValue(out, item);
      return;
    case Kind::map:
      putNumber(out, value.asMap().size());
      for (const auto& [key, item] : value.asMap()) {
        putRun(out, key);
        putValue(out, item);
      }
      return;
  }
}

/// After a fault it answers zeros, so that the fault needs checking only once, at the end.
class Decoder {
public:
  explicit Decoder(std::span<const uint8_t> bytes) : _rest(bytes) {}

  bool succeeded() const { return !_failed && _rest.empty(); }

  Value value(int depth) {
    const uint64_t code = number();
    if (code >= kinds.size() || depth > maxDepth) return fail();
    switch (kinds[code]) {
      case Kind::null: break;
      case Kind::boolean: return number() != 0;
      case Kind::integer: return number();
      case Kind::real: return std::bit_cast<double>(number());
      case Kind::text: return run<std::string>();
      case Kind::date: return Date{std::bit_cast<double>(number())};
      case Kind::bytes: return run<Bytes>();
      case Kind::array: return array(depth + 1);
      case Kind::map: return map(depth + 1);
    }
    return {};
  }

private:
  // Emptying `_rest` makes every later `number` fail at once too, so nothing more is read.
  uint64_t fail() {
    _failed = true;
    _rest = {};
    return 0;
  }

  uint64_t number() {
    uint64_t result = 0;
    // Ten bytes at most, with shifts 0 to 63; if the last of them still promises more, or the
    // bytes run out, it is a fault.
    for (int shift = 0; shift < 64 && !_rest.empty(); shift += 7) {
      const uint8_t byte = _rest.front();
      _rest = _rest.subspan(1);
      result |= static_cast<uint64_t>(byte & ~moreFollows) << shift;
      if (!(byte & moreFollows)) return result;
    }
    return fail();
  }

  /// Every item takes at least one byte.
  size_t count() {
    const uint64_t items = number();
    // Checked before anything is allocated, so a damaged length of billions is refused when a few
    // bytes are left.
    return items <= _rest.size() ? items : fail();
  }

  template <class Run>
  Run run() {
    const size_t length = count();
    const auto bytes = _rest.first(length);
    _rest = _rest.subspan(length);
    return Run(bytes.begin(), bytes.end());
  }

  ValueArray array(int depth) {
    ValueArray items;
    for (size_t left = count(); left > 0 && !_failed; --left) items.push_back(value(depth));
    return items;
  }

  ValueMap map(int depth) {
    ValueMap items;
    for (size_t left = count(); left > 0 && !_failed; --left) {
      // Read in a statement of its own, since the order in which arguments are evaluated is not
      // fixed, and the key comes first in the bytes.
      auto key = run<std::string>();
      items.emplace(std::move(key), value(depth));
    }
    return items;
  }

  std::span<const uint8_t> _rest;
  bool _failed = false;
};

}  // namespace

Bytes encodeValue(const Value& value) {
  Bytes bytes;
  putValue(bytes, value);
  return bytes;
}

std::optional<Value> decodeValue(std::span<const uint8_t> bytes) {
  Decoder decoder(bytes);
  Value value = decoder.value(0);
  if (!decoder.succeeded()) return std::nullopt;
  return value;
}

}  // namespace tib
