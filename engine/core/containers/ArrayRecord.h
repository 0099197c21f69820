#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/base/Selector.h"

// The two array records and their functions. A call with an index outside the array, or one that would
// overrun a record that may not grow, logs an error and changes nothing.

namespace tib {

/// What a search answers for an object that is absent.
inline constexpr size_t ccArrayNotFound = INT64_MAX;

/// A growable list of retained objects, compared by identity. The capacity is never below 1, and only
/// doubles.
struct ccArray {
  size_t count = 0;
  size_t capacity = 0;
  Object** slots = nullptr;
};

/// A list of plain numbers that never grows.
struct ccValueArray {
  size_t count = 0;
  size_t capacity = 0;
  uint64_t* slots = nullptr;
};

void ccArrayDestroy(ccArray* array);
void ccValueArrayDestroy(ccValueArray* array);

struct ArrayRecordDeleter {
  void operator()(ccArray* array) const { ccArrayDestroy(array); }
  void operator()(ccValueArray* array) const { ccValueArrayDestroy(array); }
};

using OwnedArray = std::unique_ptr<ccArray, ArrayRecordDeleter>;
using OwnedValueArray = std::unique_ptr<ccValueArray, ArrayRecordDeleter>;

/// Whether `index` is below `limit`; logs an error when it is not.
bool ccArrayCheckIndex(size_t index, size_t limit);

OwnedArray ccArrayCreate(size_t capacity);
/// Releases the objects, last first, and keeps the capacity.
void ccArrayClear(ccArray& array);
void ccArrayGrowDouble(ccArray& array);
void ccArrayReserveExtra(ccArray& array, size_t extra);
void ccArrayShrinkToFit(ccArray& array);

size_t ccArrayIndexOf(const ccArray& array, const Object* object);
bool ccArrayHasObject(const ccArray& array, const Object* object);

void ccArrayPush(ccArray& array, Object* object);
void ccArrayPushGrowing(ccArray& array, Object* object);
void ccArrayPushAll(ccArray& array, const ccArray& other);
void ccArrayPushAllGrowing(ccArray& array, const ccArray& other);
void ccArrayInsertAt(ccArray& array, Object* object, size_t index);
void ccArraySwapAt(ccArray& array, size_t a, size_t b);

// An object is released when the array no longer lists it. The fast forms fill the gap with the last object.

void ccArrayRemoveAt(ccArray& array, size_t index);
void ccArrayFastRemoveAt(ccArray& array, size_t index);
void ccArrayRemoveItem(ccArray& array, const Object* object);
void ccArrayFastRemoveItem(ccArray& array, const Object* object);
void ccArrayRemoveItems(ccArray& array, const ccArray& other);

void ccArrayPerform(const ccArray& array, Selector selector);
void ccArrayPerformWithObject(const ccArray& array, Selector selector, Object* argument);
/// Sends `selector` to `target` once for each object, with that object.
void ccArrayPerformOnEach(const ccArray& array, Selector selector, Object* target);

OwnedValueArray ccValueArrayCreate(size_t capacity);
void ccValueArrayInsertAt(ccValueArray& array, uint64_t value, size_t index);
void ccValueArrayRemoveAt(ccValueArray& array, size_t index);

/// Gets the addresses of two slots. 1 says that the first belongs after the second, −1 before it.
using ccSlotComparator = int (*)(const void*, const void*);

// These two sorts are stable.

void ccSortInsertion(ccArray& array, ccSlotComparator compare);
void ccSortMerge(ccArray& array, ccSlotComparator compare);

/// The insertion sort for any test `belongsAfter(left, right)` on two slots.
template <class Test>
void ccSortInsertionBy(ccArray& array, Test&& belongsAfter) {
  for (size_t i = 1; i < array.count; ++i) {
    for (size_t j = i; j > 0 && belongsAfter(array.slots[j - 1], array.slots[j]); --j) {
      std::swap(array.slots[j - 1], array.slots[j]);
    }
  }
}

/// Merges ever longer runs, counted from the end. `rightGoesFirst(left, right)` picks between their heads.
template <class Test>
void ccSortMergeBy(ccArray& array, Test&& rightGoesFirst) {
  const auto buffer = std::make_unique<Object*[]>(array.count / 2 + 1);
  for (size_t run = 1; run < array.count; run *= 2) {
    for (size_t end = array.count; end > run; end -= std::min(end, 2 * run)) {
      size_t right = end - run;
      size_t out = right - std::min(right, run);
      std::copy(array.slots + out, array.slots + right, buffer.get());
      for (size_t left = 0; out < right; ++out) {
        const bool takeRight = right < end && rightGoesFirst(buffer[left], array.slots[right]);
        array.slots[out] = takeRight ? array.slots[right++] : buffer[left++];
      }
    }
  }
}

}  // namespace tib
