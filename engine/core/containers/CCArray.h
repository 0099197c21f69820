#pragma once

#include "engine/core/containers/ArrayRecord.h"
#include "platform/base/Ref.h"

namespace tib {

class KeyedCoder;
class ObjectArray;

/// The engine's list of retained objects, searched by identity. An index outside the list logs an error
/// and changes nothing; reading there answers null.
class CCArray : public Object {
public:
  template <class Kind>
  class Enumeration;
  /// Answers 1 when the first object belongs after the second.
  using Comparison = int64_t (*)(Object*, Object*, void* context);

  static CCArray* array() { return create<CCArray>(); }
  static CCArray* arrayWithCapacity(size_t capacity) {
    return TIB_CREATE(CCArray, initWithCapacity(capacity));
  }
  static CCArray* arrayWithArray(const CCArray* other) { return TIB_CREATE(CCArray, initWithArray(other)); }
  static CCArray* arrayWithNSArray(const ObjectArray* other) {
    return TIB_CREATE(CCArray, initWithNSArray(other));
  }

  bool init() { return initWithCapacity(2); }
  bool initWithCapacity(size_t capacity);
  bool initWithArray(const CCArray* other);
  bool initWithNSArray(const ObjectArray* other);
  bool initWithCoder(const KeyedCoder& coder);
  ~CCArray() override;

  /// Holds the same objects.
  virtual CCArray* copy() const { return arrayWithArray(this); }
  void encodeWithCoder(KeyedCoder& coder) const;
  std::string description() const override;

  /// For loops that read the slots directly. The slots move when the array grows.
  ccArray& data() { return *_data; }
  const ccArray& data() const { return *_data; }
  size_t count() const { return _data->count; }
  size_t capacity() const { return _data->capacity; }

  Object* objectAtIndex(size_t index) const {
    return index < count() || ccArrayCheckIndex(index, count()) ? _data->slots[index] : nullptr;
  }

  /// Null when the object there is of another kind.
  template <class Kind>
  Kind* at(size_t index) const {
    return dynamic_cast<Kind*>(objectAtIndex(index));
  }

  /// `for (CCSprite* coin : coins->each<CCSprite>())` visits the objects of that kind. The body may change
  /// the array: the loop goes by index, ends at the count with which it began or at the live one, and keeps
  /// the current object alive. Removing that object moves the next into its place, where it is not visited.
  template <class Kind = Object>
  Enumeration<Kind> each() const {
    return Enumeration<Kind>(this);
  }

  /// `ccArrayNotFound` when it is absent.
  size_t indexOfObject(const Object* object) const { return ccArrayIndexOf(*_data, object); }
  bool containsObject(const Object* object) const { return ccArrayHasObject(*_data, object); }
  Object* lastObject() const { return count() > 0 ? _data->slots[count() - 1] : nullptr; }
  Object* randomObject() const;
  ObjectArray* getNSArray() const;
  bool isEqualToArray(const CCArray* other) const;

  void addObject(Object* object) { ccArrayPushGrowing(*_data, object); }
  void addObjectsFromArray(const CCArray* other);
  void addObjectsFromNSArray(const ObjectArray* other);
  void insertObject(Object* object, size_t index) { ccArrayInsertAt(*_data, object, index); }
  void replaceObjectAtIndex(size_t index, Object* object);

  void removeObject(const Object* object) { ccArrayRemoveItem(*_data, object); }
  void removeObjectAtIndex(size_t index) { ccArrayRemoveAt(*_data, index); }
  void fastRemoveObject(const Object* object) { ccArrayFastRemoveItem(*_data, object); }
  void fastRemoveObjectAtIndex(size_t index) { ccArrayFastRemoveAt(*_data, index); }
  void removeObjectsInArray(const CCArray* other);
  void removeLastObject() { removeObjectAtIndex(count() - 1); }
  void removeAllObjects() { ccArrayClear(*_data); }
  void reduceMemoryFootprint() { ccArrayShrinkToFit(*_data); }

  void exchangeObject(const Object* a, const Object* b);
  void exchangeObjectAtIndex(size_t a, size_t b) { ccArraySwapAt(*_data, a, b); }
  void reverseObjects() { std::reverse(_data->slots, _data->slots + count()); }

  void makeObjectsPerformSelector(Selector selector) const { ccArrayPerform(*_data, selector); }
  void makeObjectsPerformSelector(Selector selector, Object* argument) const;
  void makeObjectPerformSelectorWithArrayObjects(Object* target, Selector selector) const;

  // Stable sorts.

  void insertionSortUsingCFuncComparator(ccSlotComparator compare) { ccSortInsertion(*_data, compare); }
  void mergesortLUsingCFuncComparator(ccSlotComparator compare) { ccSortMerge(*_data, compare); }
  void insertionSort(Selector compare);

  // Unstable sorts. The last two reverse the order of equal objects.

  void qsortUsingCFuncComparator(ccSlotComparator compare);
  void sortUsingSelector(Selector compare);
  void sortUsingFunction(Comparison compare, void* context);

private:
  OwnedArray _data;
};

/// The range, and its own iterator, behind `CCArray::each`.
template <class Kind>
class CCArray::Enumeration {
public:
  struct End {};

  explicit Enumeration(const CCArray* array) : _array(const_cast<CCArray*>(array)), _limit(array->count()) {}

  Enumeration begin() const { return ++Enumeration(*this); }
  End end() const { return {}; }
  bool operator!=(End) const { return _current != nullptr; }
  Kind* operator*() const { return _current; }

  Enumeration& operator++() {
    _current = nullptr;
    while (!_current && _next < std::min(_limit, _array->count())) {
      _held = _array->data().slots[_next++];
      _current = dynamic_cast<Kind*>(_held.get());
    }
    return *this;
  }

private:
  Ref<CCArray> _array;
  size_t _limit;
  size_t _next = 0;
  Ref<Object> _held;
  Kind* _current = nullptr;
};

}  // namespace tib
