/*
 * Exercises CCArray, its plain C functions and the hash table that keeps insertion order, with
 * ranked probes as contents. Ranks make the order readable, and death callbacks show when an
 * object is let go and what the array looks like at that moment. Much of it concerns changes in
 * the middle of something: loops that add or remove, calls that extend the array they run over,
 * and walks that erase entries. Refused calls are counted through the log.
 */
#include <gmock/gmock.h>

#include "engine/core/containers/CCArray.h"
#include "engine/core/containers/OrderedHashTable.h"
#include "platform/base/KeyedCoder.h"
#include "platform/base/Log.h"
#include "platform/base/ObjectArray.h"
#include "platform/base/Random.h"
#include "tests/engine/core/Probe.h"

namespace tib {
namespace {

using testing::ElementsAre;

class ArrayTest : public testing::Test {
protected:
  static Ref<Probe> ranked(int rank) {
    Ref<Probe> probe = allocate<Probe>();
    probe->rank = rank;
    return probe;
  }

  /// The array is the only owner of its objects.
  static CCArray* arrayOf(const std::vector<int>& ranks) {
    CCArray* array = CCArray::array();
    for (const int rank : ranks) array->addObject(ranked(rank));
    return array;
  }

  // Reads through the array's own loop, so a fault in each would show up in nearly all the order
  // checks.
  static std::vector<int> ranksIn(const CCArray* array) {
    std::vector<int> ranks;
    for (const Probe* probe : array->each<Probe>()) ranks.push_back(probe->rank);
    return ranks;
  }

  int errors = 0;
  // Counts log messages of any kind. It is declared after the counter it writes to and before the
  // pool, so it still listens while the pool is emptied at the end.
  LogListener listener{[this](LogKind, std::string_view) { ++errors; }};
  ReleasePool pool;
};

// Replacing an object takes the capacity from 4 to 8 although the count stays at 4, so a fifth
// slot is needed on the way. Removal alone gives no memory back. Shrinking fits the count, but an
// empty array keeps one slot, as does one created with capacity 0.
TEST_F(ArrayTest, CapacityOnlyDoublesUntilItIsShrunk) {
  EXPECT_EQ(ccArrayCreate(0)->capacity, 1u);
  CCArray* array = arrayOf({1, 2, 3, 4});
  EXPECT_EQ(array->capacity(), 4u);
  array->replaceObjectAtIndex(1, ranked(9));
  EXPECT_THAT(ranksIn(array), ElementsAre(1, 9, 3, 4));
  EXPECT_EQ(array->capacity(), 8u);
  array->removeLastObject();
  array->reduceMemoryFootprint();
  EXPECT_EQ(array->capacity(), 3u);
  array->removeAllObjects();
  EXPECT_EQ(array->capacity(), 3u);
  array->reduceMemoryFootprint();
  EXPECT_EQ(array->capacity(), 1u);
}

TEST_F(ArrayTest, EditsKeepTheOrderExceptFastRemoval) {
  CCArray* array = arrayOf({1, 2, 3});
  // Appending the array to itself must stop after the first three. Index 3 then holds the same
  // object as index 0, and removeObject takes out the earlier place.
  array->addObjectsFromArray(array);
  array->removeObject(array->objectAtIndex(3));
  EXPECT_THAT(ranksIn(array), ElementsAre(2, 3, 1, 2, 3));
  // Fast removal moves the last object into the gap, turning 2 3 1 2 3 into 3 3 1 2. Index 4 is
  // then the end, where inserting is still allowed.
  array->fastRemoveObject(array->objectAtIndex(0));
  array->insertObject(ranked(7), 4);
  EXPECT_THAT(ranksIn(array), ElementsAre(3, 3, 1, 2, 7));
  // The second object is not in the array, so nothing is exchanged.
  array->exchangeObject(array->lastObject(), array);
  array->reverseObjects();
  EXPECT_THAT(ranksIn(array), ElementsAre(7, 2, 1, 3, 3));
  array->removeObjectsInArray(array);
  EXPECT_EQ(array->count(), 0u);
}

TEST_F(ArrayTest, ARemovedObjectDiesAfterTheGapIsClosed) {
  for (const auto remove : {&CCArray::removeObjectAtIndex, &CCArray::fastRemoveObjectAtIndex}) {
    CCArray* array = arrayOf({1, 2, 3});
    std::vector<int> seen;
    // The callback looks into the array while its object dies, and must find neither a hole nor
    // the dying object. Both ways of removing leave 1, 3 here, since the last object is also the
    // next one.
    array->at<Probe>(1)->onDeath = [&] { seen = ranksIn(array); };
    (array->*remove)(1);
    EXPECT_THAT(seen, ElementsAre(1, 3));
  }
}

TEST_F(ArrayTest, ALoopSurvivesGrowthAndRemoval) {
  CCArray* array = arrayOf({1, 2});
  // The loop covers only what was there when it began; if it visited 10 and 20 too, it would keep
  // adding without end.
  for (const Probe* probe : array->each<Probe>()) array->addObject(ranked(probe->rank * 10));
  EXPECT_THAT(ranksIn(array), ElementsAre(1, 2, 10, 20));

  // An object that is not a Probe is passed over by each<Probe>, so the loop begins at rank 1.
  array->insertObject(CCArray::array(), 0);
  std::vector<int> visited;
  for (const Probe* probe : array->each<Probe>()) {
    // The current object must outlive its removal, since its rank is read afterwards, and the loop
    // must then end because nothing is left.
    array->removeAllObjects();
    visited.push_back(probe->rank);
  }
  EXPECT_THAT(visited, ElementsAre(1));
}

// Ten calls go astray, eight on object arrays and two on the value array, matching the ten
// messages expected. None may alter the contents.
TEST_F(ArrayTest, CallsOutsideTheSlotsAreRefused) {
  CCArray* array = arrayOf({1, 2});
  EXPECT_EQ(array->objectAtIndex(2), nullptr);
  array->insertObject(ranked(3), 3);
  array->replaceObjectAtIndex(2, ranked(3));
  array->removeObjectAtIndex(2);
  array->fastRemoveObjectAtIndex(ccArrayNotFound);
  array->exchangeObjectAtIndex(0, 2);
  // The plain push does not grow the array: both slots are taken, so it is refused, where
  // addObject would make room.
  ccArrayPush(array->data(), ranked(3));
  CCArray::array()->removeLastObject();
  EXPECT_THAT(ranksIn(array), ElementsAre(1, 2));

  const OwnedValueArray values = ccValueArrayCreate(2);
  // Values 5 and 6 fill both slots as 6, 5 and the 7 is refused. Removing index 2 is refused as
  // well, and removing index 0 leaves the 5.
  for (const uint64_t value : {5, 6, 7}) ccValueArrayInsertAt(*values, value, 0);
  ccValueArrayRemoveAt(*values, 2);
  ccValueArrayRemoveAt(*values, 0);
  EXPECT_THAT(std::vector(values->slots, values->slots + values->count), ElementsAre(5));
  EXPECT_EQ(errors, 10);
}

/// Notes whom it meets, by rank; -1 for nobody.
class Greeter : public Probe {
public:
  void greet(Probe* other) {
    met.push_back(other ? other->rank : -1);
    if (onGreet) onGreet();
  }

  std::vector<int> met;
  std::function<void()> onGreet;
};

// Unlike the loop over each, these calls do reach an object added on the way: the third greeter
// joins during the first round and still meets 9. The round without an argument passes null, noted
// as -1.
TEST_F(ArrayTest, CallsReachEachObjectInOrderIncludingOnesAddedOnTheWay) {
  std::vector<Ref<Greeter>> greeters;
  for (int rank = 1; rank <= 3; ++rank) {
    greeters.push_back(allocate<Greeter>());
    greeters.back()->rank = rank;
  }
  CCArray* array = CCArray::array();
  array->addObject(greeters[0]);
  array->addObject(greeters[1]);
  greeters[0]->onGreet = [&] {
    // The check on the count adds the third greeter only once, though the first one is greeted
    // twice.
    if (array->count() == 2) array->addObject(greeters[2]);
  };
  array->makeObjectsPerformSelector(SELECTOR(Greeter, greet), ranked(9));
  array->makeObjectsPerformSelector(SELECTOR(Greeter, greet));
  for (const Ref<Greeter>& greeter : greeters) EXPECT_THAT(greeter->met, ElementsAre(9, -1));

  Ref<Greeter> host = allocate<Greeter>();
  array->makeObjectPerformSelectorWithArrayObjects(host, SELECTOR(Greeter, greet));
  EXPECT_THAT(host->met, ElementsAre(1, 2, 3));
}

TEST_F(ArrayTest, ARandomDrawOfOneTakesTheLastObject) {
  // Searches for a seed whose first draw is the very top of the range, 1. Scaled by the count,
  // such a draw would point one past the last object, so randomObject has to stay inside. The
  // shared generator then gets that seed and makes the same draw.
  uint64_t seed = 0;
  while (Random(seed).unit() < 1) ++seed;
  Random::shared().seed(seed);
  CCArray* array = arrayOf({1, 2, 3, 4});
  EXPECT_EQ(array->randomObject(), array->lastObject());
  EXPECT_EQ(CCArray::array()->randomObject(), nullptr);
}

// A shared beginning is not enough: with one extra object in either array the comparison fails in
// both directions. The two boxed points are separate objects, so equality goes by value and not by
// identity.
TEST_F(ArrayTest, CopiesAndArchivesAreEqualButAPrefixIsNot) {
  CCArray* array = arrayOf({1, 2});
  KeyedCoder coder;
  array->encodeWithCoder(coder);
  EXPECT_TRUE(isKindOf<ObjectArray>(coder.decodeObjectForKey("nsarray")));
  EXPECT_TRUE(array->isEqualToArray(TIB_CREATE(CCArray, initWithCoder(coder))));

  CCArray* other = array->copy();
  array->addObject(BoxedPoint::valueWithPoint({1, 2}));
  EXPECT_FALSE(other->isEqualToArray(array));
  EXPECT_FALSE(array->isEqualToArray(other));
  other->addObject(BoxedPoint::valueWithPoint({1, 2}));
  EXPECT_TRUE(array->isEqualToArray(other));
  EXPECT_THAT(CCArray::array()->description(), testing::MatchesRegex("<CCArray = 0x[0-9a-f]+> = \\( \\)"));
}

// Follows the convention of qsort: the arguments point to slots, not to objects, so each is
// dereferenced once to reach the probe.
int compareSlots(const void* a, const void* b) {
  const auto probeIn = [](const void* slot) {
    return static_cast<Probe*>(*static_cast<Object* const*>(slot));
  };
  return probeIn(a)->compare(probeIn(b));
}

// Compares the objects themselves, because ranks alone could not show whether equals changed
// places. Insertion and merge sort keep equals in order, while sortUsingSelector leaves them
// reversed.
TEST_F(ArrayTest, SortsKeepOrReverseEqualObjects) {
  const struct {
    void (*sort)(CCArray*);
    bool reversesEquals;
  } sorts[] = {
      {[](CCArray* array) { array->insertionSortUsingCFuncComparator(compareSlots); }, false},
      {[](CCArray* array) { array->mergesortLUsingCFuncComparator(compareSlots); }, false},
      {[](CCArray* array) { array->insertionSort(SELECTOR(Probe, compare)); }, false},
      {[](CCArray* array) { array->sortUsingSelector(SELECTOR(Probe, compare)); }, true},
  };
  Random random(1);
  for (const auto& [sort, reversesEquals] : sorts) {
    for (size_t count = 0; count < 20; ++count) {
      std::vector<int> ranks(count);
      // Only four ranks exist, so from five objects on there must be equals. The fixed seed
      // repeats the same arrays in each run.
      std::ranges::generate(ranks, [&] { return random.below(4); });
      CCArray* array = arrayOf(ranks);
      ObjectArray::Objects expected = array->getNSArray()->objects();
      // Reversing before a stable sort puts equals into the reverse of their first order, which is
      // the order expected of that sort.
      if (reversesEquals) std::ranges::reverse(expected);
      std::ranges::stable_sort(expected, {},
                               [](Object* object) { return static_cast<Probe*>(object)->rank; });
      sort(array);
      EXPECT_TRUE(array->getNSArray()->objects() == expected) << count << " objects";
    }
  }
}

// The walk goes by insertion, not by key. At 10 an inner walk erases everything but 20, including
// the entry the outer walk stands on; for 20 it asks for the absent key 0, which does nothing. The
// outer walk goes on to 20, and then to the 5 added there, so 20 and 5 remain.
TEST(OrderedHashTable, AWalkKeepsItsPlaceThroughErasuresAndAdditions) {
  OrderedHashTable<int, int> table;
  for (const int key : {50, 10, 40, 20, 30}) table[key] = key + 1;
  std::vector<int> visited;
  table.forEach([&](int key, int value) {
    visited.push_back(value);
    if (key == 10) table.forEach([&](int other, int) { table.erase(other == 20 ? 0 : other); });
    if (key == 20) table[5] = 6;
  });
  EXPECT_THAT(visited, ElementsAre(51, 11, 21, 6));
  EXPECT_EQ(table.size(), 2u);
  EXPECT_EQ(table.find(40), nullptr);
}

}  // namespace
}  // namespace tib
