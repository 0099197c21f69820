/*
 * Wraps an object array record in a reference-counted list. An initialiser has to run first, since
 * it creates the record that the other methods use without a check. Edits and searches pass to the
 * record functions, which do the retaining, releasing and index checks. Archiving goes through a
 * conversion to and from ObjectArray.
 */
#include "engine/core/containers/CCArray.h"

#include <fmt/core.h>

#include <cstdlib>

#include "platform/base/KeyedCoder.h"
#include "platform/base/ObjectArray.h"
#include "platform/base/Random.h"

namespace tib {
namespace {

// Writing and reading share this key, so existing archives depend on its value.
constexpr std::string_view archiveKey = "nsarray";

}  // namespace

bool CCArray::initWithCapacity(size_t capacity) {
  _data = ccArrayCreate(capacity);
  return true;
}

bool CCArray::initWithArray(const CCArray* other) {
  initWithCapacity(other ? other->count() : 0);
  addObjectsFromArray(other);
  return true;
}

bool CCArray::initWithNSArray(const ObjectArray* other) {
  initWithCapacity(other ? other->objects().size() : 0);
  addObjectsFromNSArray(other);
  return true;
}

bool CCArray::initWithCoder(const KeyedCoder& coder) {
  // An object of another kind casts to null, which gives an empty list.
  return initWithNSArray(dynamic_cast<ObjectArray*>(coder.decodeObjectForKey(archiveKey)));
}

// The objects go while the record is still there, in case their destructors look at the array.
CCArray::~CCArray() {
  // The record is null if no initialiser ran.
  if (_data) removeAllObjects();
}

void CCArray::encodeWithCoder(KeyedCoder& coder) const { coder.encodeObject(getNSArray(), archiveKey); }

std::string CCArray::description() const {
  std::string text = fmt::format("<{}> = ( ", classAndAddress());
  // Null slots are skipped by each(). Objects a and b end up as "( a, b, )".
  for (const Object* object : each()) text += object->description() + ", ";
  return text + ")";
}

Object* CCArray::randomObject() const {
  if (count() == 0) return nullptr;
  const auto index = static_cast<size_t>(Random::shared().unit() * static_cast<float>(count()));
  // Should rounding bring the product up to the count, this holds the index at the last slot.
  return _data->slots[std::min(index, count() - 1)];
}

ObjectArray* CCArray::getNSArray() const {
  return ObjectArray::arrayWithObjects(ObjectArray::Objects(_data->slots, _data->slots + count()));
}

bool CCArray::isEqualToArray(const CCArray* other) const {
  // Compares by isEqual, unlike the searches, which go by identity. A null slot matches only
  // another null.
  const auto areEqual = [](const Object* a, const Object* b) { return a ? a->isEqual(b) : !b; };
  return other && other->count() == count() &&
         std::equal(_data->slots, _data->slots + count(), other->_data->slots, areEqual);
}

void CCArray::addObjectsFromArray(const CCArray* other) {
  if (other) ccArrayPushAllGrowing(*_data, *other->_data);
}

void CCArray::addObjectsFromNSArray(const ObjectArray* other) {
  if (!other) return;
  // ccArrayPush does not grow the array, so the room is made beforehand.
  ccArrayReserveExtra(*_data, other->objects().size());
  for (Object* object : other->objects()) ccArrayPush(*_data, object);
}

void CCArray::replaceObjectAtIndex(size_t index, Object* object) {
  // Checked here because an insert at the count would be accepted as an append.
  if (!ccArrayCheckIndex(index, count())) return;
  // Inserting first retains the new object before the old one is released, so replacing an object
  // with itself cannot destroy it.
  insertObject(object, index);
  removeObjectAtIndex(index + 1);
}

void CCArray::removeObjectsInArray(const CCArray* other) {
  if (other) ccArrayRemoveItems(*_data, *other->_data);
}

void CCArray::exchangeObject(const Object* a, const Object* b) {
  const size_t first = indexOfObject(a);
  const size_t second = indexOfObject(b);
  if (first != ccArrayNotFound && second != ccArrayNotFound) exchangeObjectAtIndex(first, second);
}

void CCArray::makeObjectsPerformSelector(Selector selector, Object* argument) const {
  ccArrayPerformWithObject(*_data, selector, argument);
}

void CCArray::makeObjectPerformSelectorWithArrayObjects(Object* target, Selector selector) const {
  ccArrayPerformOnEach(*_data, selector, target);
}

void CCArray::insertionSort(Selector compare) {
  ccSortInsertionBy(*_data, [&](Object* left, Object* right) {
    return static_cast<int32_t>(compare.perform(left, right)) == 1;
  });
}

void CCArray::qsortUsingCFuncComparator(ccSlotComparator compare) {
  std::qsort(_data->slots, count(), sizeof(Object*), compare);
}

void CCArray::sortUsingSelector(Selector compare) {
  // A plain function pointer cannot capture, so the selector travels as the context. It outlives
  // the sort, which ends before this method returns.
  sortUsingFunction([](Object* a, Object* b,
                       void* selector) -> int64_t { return static_cast<Selector*>(selector)->perform(a, b); },
                    &compare);
}

void CCArray::sortUsingFunction(Comparison compare, void* context) {
  // The right object goes first unless it belongs after the left. For equal a and b, compare(b, a)
  // gives 0, so b lands before a.
  ccSortMergeBy(*_data, [&](Object* left, Object* right) { return compare(right, left, context) != 1; });
}

}  // namespace tib
