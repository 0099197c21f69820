/*
 * Checks how a Value converts between kinds and answers failed lookups, and how affine transforms
 * combine.
 */
#include <gmock/gmock.h>

#include "platform/base/Geometry.h"
#include "platform/base/Value.h"

namespace tib {
namespace {

// Numbers lose their fraction, so 2.75 gives 2, and stop at INT32_MAX when too large. Text gives
// its leading number, past any space, or 0. As a flag "TRUE" holds although its number is 0, while
// "FALSE" does not.
TEST(Value, KindsConvertAndNonsenseReadsAsZero) {
  const struct {
    Value value;
    int integer;
    bool flag;
    const char* text;
  } cases[] = {
      {{}, 0, false, ""},
      {true, 1, true, "1"},
      {-7, -7, true, "-7"},
      {2.75, 2, true, "2.75"},
      {1e300, INT32_MAX, true, "1e+300"},
      {" 42 lives", 42, true, " 42 lives"},
      {"99999999999999999999", INT32_MAX, true, "99999999999999999999"},
      {"TRUE", 0, true, "TRUE"},
      {"FALSE", 0, false, "FALSE"},
      {ValueArray{1, 2}, 0, false, ""},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.text);
    EXPECT_EQ(expected.value.asInt(), expected.integer);
    EXPECT_EQ(expected.value.asBool(), expected.flag);
    EXPECT_EQ(expected.value.asText(), expected.text);
  }
}

TEST(Value, LookUpsThatMissAnswerNull) {
  const Value root = ValueMap{{"list", ValueArray{5, 6}}};
  EXPECT_EQ(root["list"].at(1).asInt(), 6);
  EXPECT_TRUE(root["list"].at(2).isNull());
  EXPECT_TRUE(root["list"].at(-1).isNull());
  // A missing key gives a null that can itself be indexed, so a chain of lookups needs no checks
  // between.
  EXPECT_TRUE(root["other"]["deeper"].isNull());
}

TEST(AffineTransform, ComposesInOrderAndInverts) {
  const AffineTransform quarterTurn{0, 1, -1, 0, 0, 0};
  // The turn comes first: (1, 0) becomes (0, 1) and then moves to (10, 1). Moving first would give
  // (0, 11).
  const AffineTransform both = quarterTurn.then(AffineTransform().translated({10, 0}));
  EXPECT_EQ(both.apply(Point(1, 0)), Point(10, 1));
  EXPECT_EQ(both.inverted().apply(Point(10, 1)), Point(1, 0));
  // The turned rectangle spans -2 to 0 across and 0 to 4 up, and the move by 10 brings its left
  // edge to 8.
  EXPECT_EQ(both.apply(Rect(0, 0, 4, 2)), Rect(8, 0, 2, 4));
}

}  // namespace
}  // namespace tib
