#pragma once

#include <uthash.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace tib {

/// A hash table that remembers the order in which its keys were added. Values never move, and the table
/// may be changed freely from inside `forEach` and from the destructor of a value.
template <class Key, class Value>
class OrderedHashTable {
  static_assert(std::has_unique_object_representations_v<Key>, "keys are hashed byte by byte");

public:
  OrderedHashTable() = default;
  ~OrderedHashTable() { clear(); }
  OrderedHashTable(const OrderedHashTable&) = delete;
  OrderedHashTable& operator=(const OrderedHashTable&) = delete;

  size_t size() const { return HASH_CNT(handle, _head); }

  Value* find(Key key) { return valueOf(entryFor(key)); }
  const Value* find(Key key) const { return valueOf(entryFor(key)); }

  /// The value of `key`. A new key comes last in the order, with a zeroed value.
  Value& operator[](Key key) {
    if (Value* value = find(key)) return *value;
    Entry* entry = std::make_unique<Entry>().release();
    entry->key = key;
    HASH_ADD(handle, _head, key, sizeof(Key), entry);
    return entry->value;
  }

  /// The value is destroyed last, when the table no longer lists it.
  void erase(Key key) {
    const std::unique_ptr<Entry> entry(entryFor(key));
    if (!entry) return;
    std::replace(_walks.begin(), _walks.end(), entry.get(), static_cast<Entry*>(entry->handle.prev));
    HASH_DELETE(handle, _head, entry.get());
  }

  void clear() {
    while (_head) erase(_head->key);
  }

  /// Calls `visit(key, value)` for each entry, oldest first, including those added on the way.
  template <class Visitor>
  void forEach(Visitor&& visit) {
    const Walk walk(_walks);
    while (Entry* entry = _walks.back() ? static_cast<Entry*>(_walks.back()->handle.next) : _head) {
      _walks.back() = entry;
      visit(Key(entry->key), entry->value);
    }
  }

private:
  struct Entry {
    Key key{};
    Value value{};
    UT_hash_handle handle{};
  };

  struct Walk {
    explicit Walk(std::vector<Entry*>& walks) : walks(walks) { walks.push_back(nullptr); }
    ~Walk() { walks.pop_back(); }

    std::vector<Entry*>& walks;
  };

  static Value* valueOf(Entry* entry) { return entry ? &entry->value : nullptr; }

  Entry* entryFor(Key key) const {
    Entry* entry = nullptr;
    HASH_FIND(handle, _head, &key, sizeof(Key), entry);
    return entry;
  }

  Entry* _head = nullptr;
  /// The entry that each running `forEach` visited last. Erasing it moves that walk back to the one before.
  std::vector<Entry*> _walks;
};

}  // namespace tib
