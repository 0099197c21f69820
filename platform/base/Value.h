#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Clock.h"

namespace tib {

class Value;
using Bytes = std::vector<uint8_t>;
using ValueArray = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// What property lists, settings and the save store hold. Reading never fails: numbers, booleans and
/// decimal text convert into each other, and anything else reads as zero or empty.
class Value {
public:
  enum class Kind { null, boolean, integer, real, text, date, bytes, array, map };

  Value() = default;
  Value(bool flag) : _content(flag) {}
  Value(std::integral auto number) : _content(static_cast<int64_t>(number)) {}
  Value(std::floating_point auto number) : _content(static_cast<double>(number)) {}
  Value(std::string text) : _content(std::move(text)) {}
  Value(std::string_view text) : _content(std::string(text)) {}
  Value(const char* text) : _content(std::string(text)) {}
  Value(Date date) : _content(date) {}
  Value(Bytes bytes) : _content(std::move(bytes)) {}
  Value(ValueArray array) : _content(std::move(array)) {}
  Value(ValueMap map) : _content(std::move(map)) {}

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Kind kind() const { return static_cast<Kind>(_content.index()); }
  bool isNull() const { return kind() == Kind::null; }
  bool operator==(const Value& other) const;

  /// Text is true when it begins with Y, T (in either case) or a number other than 0.
  bool asBool() const;
  int64_t asInteger() const;
  /// Saturates.
  int asInt() const;
  double asReal() const;
  float asFloat() const;
  std::string asText() const;
  std::optional<Date> asDate() const;
  const Bytes& asBytes() const;
  const ValueArray& asArray() const;
  const ValueMap& asMap() const;

  /// The entry of a map or an array; null when there is none.
  const Value& operator[](std::string_view key) const;
  const Value& at(int64_t index) const;

private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Date, Bytes, ValueArray, ValueMap>
      _content;
};

}  // namespace tib
