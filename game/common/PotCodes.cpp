/*
 * Turns saved codes into single pots and into totals by a table of bits, in which bit 0 is the
 * left pot.
 */
#include "game/common/PotCodes.h"

#include <algorithm>
#include <bit>

namespace tib {
namespace {

/// For each pot code, a bit for each pot.
constexpr unsigned potsOfCode[] = {0b000, 0b001, 0b011, 0b111, 0b010, 0b100, 0b110, 0b101};

bool isKnown(int code) { return code >= 0 && code < std::ssize(potsOfCode); }

}  // namespace

// Code 6 is 0b110, so pot 0 answers false and pots 1 and 2 true. A code outside the table answers
// true for each pot.
bool codeHasPot(int code, int pot) { return !isKnown(code) || (potsOfCode[code] >> pot & 1) != 0; }

// Code 7 is 0b101 and counts 2.
int64_t potCount(int code) { return isKnown(code) ? std::popcount(potsOfCode[code]) : code; }

int64_t potsOfLevels(int first, int count) {
  const int stored = static_cast<int>(key::potCodes.value().asArray().size());
  int64_t sum = 0;
  for (int i = first; i < first + std::min(count, stored); ++i) sum += potCount(key::potCodes.intAt(i));
  return sum;
}

int64_t potsOfTutorial() {
  int64_t sum = 0;
  for (const SaveKey code : tutorialCodes) sum += potCount(code.asInt());
  return sum;
}

}  // namespace tib
