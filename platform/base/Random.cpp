#include "platform/base/Random.h"

#include <random>

namespace tib {

Random& Random::shared() {
  static Random source(std::random_device{}());
  return source;
}

// SplitMix64: neighbouring seeds give unrelated sequences, and the low bits are as good as the high.
uint32_t Random::next() {
  uint64_t mixed = _state += 0x9E3779B97F4A7C15;
  mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

}  // namespace tib
