/*
 * Reads the held variant in whichever form the caller asks for. Scalars and text convert through
 * `asReal` and `asInteger`, while dates, bytes, arrays and maps are never converted. A mismatch or
 * a failed lookup gives a reference to a shared empty constant. Other references point into the
 * value itself, so they last only while it is alive and unchanged.
 */
#include "platform/base/Value.h"

#include <fmt/core.h>

#include <algorithm>
#include <cfloat>

#include "platform/base/Numbers.h"

namespace tib {
namespace {

// Being a null Value itself, it lets lookups chain: a missing key yields another value that can be
// searched.
const Value absent;

template <class T>
const T& contentOrEmpty(const auto& content) {
  static const T empty;
  const T* held = std::get_if<T>(&content);
  return held ? *held : empty;
}

}  // namespace

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// The kinds must match as well, so integer 1 differs from real 1 and from true.
bool Value::operator==(const Value& other) const { return _content == other._content; }

bool Value::asBool() const {
  if (const auto* text = std::get_if<std::string>(&_content)) {
    // The letter must come first, but a number may follow blanks: " 2" is true, " yes" is not.
    return text->find_first_of("YyTt") == 0 || leadingInteger(*text) != 0;
  }
  return asReal() != 0;
}

int64_t Value::asInteger() const {
  switch (kind()) {
    // Read directly, because a double cannot hold every integer beyond 2^53.
    case Kind::integer: return std::get<int64_t>(_content);
    case Kind::text: return leadingInteger(std::get<std::string>(_content));
    default: return truncated<int64_t>(asReal());
  }
}

int Value::asInt() const { return static_cast<int>(std::clamp<int64_t>(asInteger(), INT32_MIN, INT32_MAX)); }

double Value::asReal() const {
  switch (kind()) {
    case Kind::boolean: return std::get<bool>(_content) ? 1 : 0;
    case Kind::integer: return static_cast<double>(std::get<int64_t>(_content));
    case Kind::real: return std::get<double>(_content);
    case Kind::text: return leadingReal(std::get<std::string>(_content));
    default: return 0;
  }
}

// Clamped first, since casting a double beyond float's range is undefined; 1e300 becomes FLT_MAX.
float Value::asFloat() const { return static_cast<float>(std::clamp<double>(asReal(), -FLT_MAX, FLT_MAX)); }

std::string Value::asText() const {
  switch (kind()) {
    case Kind::boolean:
    // Booleans come out as "1" and "0".
    case Kind::integer: return std::to_string(asInteger());
    case Kind::real: return fmt::format("{}", asReal());
    default: return contentOrEmpty<std::string>(_content);
  }
}

std::optional<Date> Value::asDate() const {
  const Date* date = std::get_if<Date>(&_content);
  return date ? std::optional(*date) : std::nullopt;
}

const Bytes& Value::asBytes() const { return contentOrEmpty<Bytes>(_content); }

const ValueArray& Value::asArray() const { return contentOrEmpty<ValueArray>(_content); }

const ValueMap& Value::asMap() const { return contentOrEmpty<ValueMap>(_content); }

const Value& Value::operator[](std::string_view key) const {
  const auto entry = asMap().find(key);
  return entry == asMap().end() ? absent : entry->second;
}

const Value& Value::at(int64_t index) const {
  // The signed size allows a direct comparison with `index`. A value that is no array has size 0,
  // so every index misses.
  return index >= 0 && index < std::ssize(asArray()) ? asArray()[static_cast<size_t>(index)] : absent;
}

}  // namespace tib
