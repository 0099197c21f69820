/*
 * Builds and edits heap-allocated slot arrays, one kind holding retained objects and the other
 * plain numbers. Shared templates allocate and shift the slots, and the object functions add a
 * retain when a slot is filled and a release when it is emptied. Object arrays grow by way of
 * ccArrayReserveExtra, while a plain push or an insert into a number array is refused when there
 * is no room. A removed object leaves the slots and the count before its release, so a destructor
 * that looks at the array finds it consistent.
 */
#include "engine/core/containers/ArrayRecord.h"

#include "engine/core/support/EngineLog.h"
#include "platform/base/Ref.h"

namespace tib {
namespace {

template <class Record>
void setCapacity(Record& array, size_t capacity) {
  // A capacity of 0 would stay 0 when doubled, and the loop in ccArrayReserveExtra would never
  // end.
  capacity = std::max<size_t>(capacity, 1);
  auto* slots = new std::remove_pointer_t<decltype(array.slots)>[capacity]();
  // Pointers move without a retain or release, as the array's ownership moves with them. The new
  // capacity must not be below the count.
  std::copy_n(array.slots, array.count, slots);
  delete[] std::exchange(array.slots, slots);
  array.capacity = capacity;
}

template <class Record>
std::unique_ptr<Record, ArrayRecordDeleter> createRecord(size_t capacity) {
  std::unique_ptr<Record, ArrayRecordDeleter> array(new Record);
  setCapacity(*array, capacity);
  return array;
}

bool checkRoom(const auto& array, size_t extra) {
  if (array.count + extra <= array.capacity) return true;
  logEngine("an array with room for {} cannot take {} more", array.capacity, extra);
  return false;
}

// Needs index <= count < capacity, which callers ensure. Copying from the back keeps overlapping
// slots intact: x put at 1 in [a, b, c] gives [a, x, b, c].
void insertSlot(auto& array, auto value, size_t index) {
  std::copy_backward(array.slots + index, array.slots + array.count, array.slots + array.count + 1);
  array.slots[index] = value;
  ++array.count;
}

// Hands the array's own retain to the caller, who has to release an object taken this way.
auto takeSlot(auto& array, size_t index) {
  const auto value = array.slots[index];
  std::copy(array.slots + index + 1, array.slots + array.count, array.slots + index);
  --array.count;
  return value;
}

Object* retained(Object* object) {
  if (object) object->retain();
  return object;
}

void release(const Object* object) {
  if (object) object->release();
}

}  // namespace

bool ccArrayCheckIndex(size_t index, size_t limit) {
  if (index < limit) return true;
  logEngine("array index {} is not below {}", index, limit);
  return false;
}

OwnedArray ccArrayCreate(size_t capacity) { return createRecord<ccArray>(capacity); }

void ccArrayDestroy(ccArray* array) {
  if (!array) return;
  ccArrayClear(*array);
  delete[] array->slots;
  delete array;
}

void ccArrayClear(ccArray& array) {
  while (array.count > 0) release(array.slots[--array.count]);
}

void ccArrayGrowDouble(ccArray& array) { setCapacity(array, array.capacity * 2); }

// With 4 of 4 slots used and 5 more wanted, the capacity goes 4, 8, 16, since 8 is still below 9.
void ccArrayReserveExtra(ccArray& array, size_t extra) {
  while (array.capacity < array.count + extra) ccArrayGrowDouble(array);
}

void ccArrayShrinkToFit(ccArray& array) {
  // The floor of 1 matches setCapacity, so an empty array already at 1 is not reallocated.
  if (array.capacity > std::max<size_t>(array.count, 1)) setCapacity(array, array.count);
}

size_t ccArrayIndexOf(const ccArray& array, const Object* object) {
  const size_t index = std::find(array.slots, array.slots + array.count, object) - array.slots;
  return index < array.count ? index : ccArrayNotFound;
}

bool ccArrayHasObject(const ccArray& array, const Object* object) {
  return ccArrayIndexOf(array, object) != ccArrayNotFound;
}

void ccArrayPush(ccArray& array, Object* object) {
  if (checkRoom(array, 1)) array.slots[array.count++] = retained(object);
}

void ccArrayPushGrowing(ccArray& array, Object* object) {
  ccArrayReserveExtra(array, 1);
  ccArrayPush(array, object);
}

// All or nothing: when the whole of the other array does not fit, none of it is added.
void ccArrayPushAll(ccArray& array, const ccArray& other) {
  // Both may be the same array.
  const size_t count = other.count;
  if (!checkRoom(array, count)) return;
  for (size_t i = 0; i < count; ++i) ccArrayPush(array, other.slots[i]);
}

void ccArrayPushAllGrowing(ccArray& array, const ccArray& other) {
  ccArrayReserveExtra(array, other.count);
  ccArrayPushAll(array, other);
}

void ccArrayInsertAt(ccArray& array, Object* object, size_t index) {
  // The limit is count + 1 because an index equal to the count appends.
  if (!ccArrayCheckIndex(index, array.count + 1)) return;
  ccArrayReserveExtra(array, 1);
  insertSlot(array, retained(object), index);
}

void ccArraySwapAt(ccArray& array, size_t a, size_t b) {
  if (ccArrayCheckIndex(std::max(a, b), array.count)) std::swap(array.slots[a], array.slots[b]);
}

void ccArrayRemoveAt(ccArray& array, size_t index) {
  if (ccArrayCheckIndex(index, array.count)) release(takeSlot(array, index));
}

void ccArrayFastRemoveAt(ccArray& array, size_t index) {
  if (!ccArrayCheckIndex(index, array.count)) return;
  // [a, b, c, d] without index 0 becomes [d, b, c]. The last object simply swaps with itself.
  std::swap(array.slots[index], array.slots[array.count - 1]);
  release(array.slots[--array.count]);
}

void ccArrayRemoveItem(ccArray& array, const Object* object) {
  if (const size_t index = ccArrayIndexOf(array, object); index != ccArrayNotFound)
    ccArrayRemoveAt(array, index);
}

void ccArrayFastRemoveItem(ccArray& array, const Object* object) {
  const size_t index = ccArrayIndexOf(array, object);
  if (index != ccArrayNotFound) ccArrayFastRemoveAt(array, index);
}

void ccArrayRemoveItems(ccArray& array, const ccArray& other) {
  // The loop below would skip objects in a list that shrinks under it: [a, b, c, d] would keep b
  // and d.
  if (&array == &other) return ccArrayClear(array);
  for (size_t i = 0; i < other.count; ++i) ccArrayRemoveItem(array, other.slots[i]);
}

void ccArrayPerform(const ccArray& array, Selector selector) {
  ccArrayPerformWithObject(array, selector, nullptr);
}

void ccArrayPerformWithObject(const ccArray& array, Selector selector, Object* argument) {
  // The Ref keeps the object alive even if the call removes it from the array. The count is read
  // anew each round, so a removal can shift an object past the loop.
  for (size_t i = 0; i < array.count; ++i) selector.perform(Ref<Object>(array.slots[i]), argument);
}

void ccArrayPerformOnEach(const ccArray& array, Selector selector, Object* target) {
  for (size_t i = 0; i < array.count; ++i) selector.perform(target, Ref<Object>(array.slots[i]));
}

OwnedValueArray ccValueArrayCreate(size_t capacity) { return createRecord<ccValueArray>(capacity); }

void ccValueArrayDestroy(ccValueArray* array) {
  if (!array) return;
  delete[] array->slots;
  delete array;
}

void ccValueArrayInsertAt(ccValueArray& array, uint64_t value, size_t index) {
  if (ccArrayCheckIndex(index, array.count + 1) && checkRoom(array, 1)) insertSlot(array, value, index);
}

void ccValueArrayRemoveAt(ccValueArray& array, size_t index) {
  if (ccArrayCheckIndex(index, array.count)) takeSlot(array, index);
}

void ccSortInsertion(ccArray& array, ccSlotComparator compare) {
  // Only an answer of exactly 1 swaps neighbours here, while ccSortMerge takes any positive one.
  ccSortInsertionBy(array, [=](Object*& left, Object*& right) { return compare(&left, &right) == 1; });
}

void ccSortMerge(ccArray& array, ccSlotComparator compare) {
  ccSortMergeBy(array, [=](Object*& left, Object*& right) { return compare(&left, &right) > 0; });
}

}  // namespace tib
