#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/base/Value.h"

namespace tib {

/// One entry of the save store: `key::lives.asInt()`, `key::inGame.set(true)`. Whatever form is stored,
/// every getter answers; a key that was never written reads as zero.
struct SaveKey {
  std::string_view name;

  /// Valid until the key is written.
  const Value& value() const;
  bool exists() const { return !value().isNull(); }
  bool asBool() const { return value().asBool(); }
  int asInt() const { return value().asInt(); }
  float asFloat() const { return value().asFloat(); }
  std::string asText() const { return value().asText(); }
  /// Seconds since the stored date; 0 when there is none.
  double secondsSince() const;

  void set(Value newValue) const;
  void setAsText(int number) const;
  void setToNow() const { set(Date::now()); }
  /// Stores an integer, and saturates.
  void add(int amount) const;
  void remove() const { set({}); }

  /// An entry of a stored array; 0 outside it.
  int intAt(int index) const { return value().at(index).asInt(); }
  /// Changes nothing outside the stored array.
  void setAt(int index, Value entry) const;
};

void setAll(std::initializer_list<SaveKey> keys, const Value& value);

ValueArray zeros(size_t count);

}  // namespace tib
