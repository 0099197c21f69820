/*
 * Carries every read and write of a key to the standard SaveStore; the other setters all end in
 * set().
 */
#include "game/common/save/SaveKey.h"

#include "platform/base/Numbers.h"
#include "platform/storage/SaveStore.h"

namespace tib {

const Value& SaveKey::value() const { return SaveStore::standard().value(name); }

double SaveKey::secondsSince() const {
  const std::optional<Date> date = value().asDate();
  return date ? Date::now() - *date : 0;
}

void SaveKey::set(Value newValue) const { SaveStore::standard().set(name, std::move(newValue)); }

void SaveKey::setAsText(int number) const { set(std::to_string(number)); }

// The sum is formed in double, which holds it exactly, so truncated() receives 2147483648 for
// 2147483647 + 1 rather than an overflowed int.
void SaveKey::add(int amount) const { set(truncated(static_cast<double>(asInt()) + amount)); }

// Works on a copy, because value() is read-only, and stores the whole array again.
void SaveKey::setAt(int index, Value entry) const {
  ValueArray entries = value().asArray();
  if (index < 0 || index >= std::ssize(entries)) return;
  entries[static_cast<size_t>(index)] = std::move(entry);
  set(std::move(entries));
}

void setAll(std::initializer_list<SaveKey> keys, const Value& value) {
  for (const SaveKey& key : keys) key.set(value);
}

ValueArray zeros(size_t count) { return ValueArray(count, Value(0)); }

}  // namespace tib
