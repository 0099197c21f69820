#pragma once

#include <uthash.h>

#include <cstddef>
#include <memory>
#include <type_traits>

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

  size_t size() const { return HASH_COUNT(_head); }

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
    for (Walk* walk = _innermostWalk; walk; walk = walk->outer) {
      if (walk->visited == entry.get()) walk->visited = static_cast<Entry*>(entry->handle.prev);
    }
    HASH_DELETE(handle, _head, entry.get());
  }

  void clear() {
    while (_head) erase(_head->key);
  }

  /// Calls `visit(key, value)` for each entry, oldest first, including those added on the way.
  template <class Visitor>
  void forEach(Visitor&& visit) {
    Walk walk(_innermostWalk);
    while (Entry* entry = walk.visited ? static_cast<Entry*>(walk.visited->handle.next) : _head) {
      walk.visited = entry;
      visit(Key(entry->key), entry->value);
    }
  }

private:
  struct Entry {
    Key key{};
    Value value{};
    UT_hash_handle handle{};
  };

  /// Where a `forEach` stands. Erasing that entry moves it back to the one before.
  struct Walk {
    explicit Walk(Walk*& innermost) : innermost(innermost), outer(innermost) { innermost = this; }
    ~Walk() { innermost = outer; }

    Walk*& innermost;
    Walk* outer;
    Entry* visited = nullptr;
  };

  static Value* valueOf(Entry* entry) { return entry ? &entry->value : nullptr; }

  Entry* entryFor(Key key) const {
    Entry* entry = nullptr;
    HASH_FIND(handle, _head, &key, sizeof(Key), entry);
    return entry;
  }

  Entry* _head = nullptr;
  Walk* _innermostWalk = nullptr;
};

}  // namespace tib
