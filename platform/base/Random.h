#pragma once

#include <cstdint>

namespace tib {

/// A small generator that gives the same numbers for the same seed on every machine.
class Random {
public:
  explicit Random(uint64_t seed) : _state(seed) {}

  /// The source that the game and the engine share. Unless it is seeded, every launch differs.
  static Random& shared();

  void seed(uint64_t seed) { _state = seed; }
  uint32_t next();
  /// 0 to `bound` − 1; 0 when there is no such number.
  int below(int bound) { return bound > 0 ? static_cast<int>(next() % static_cast<uint32_t>(bound)) : 0; }
  /// 0 to 1, both included.
  float unit() { return static_cast<float>(next() / double{UINT32_MAX}); }

private:
  uint64_t _state;
};

/// One draw from the shared source. Keep each draw in a statement of its own: the order in which
/// arguments are evaluated differs between compilers.
inline int randomBelow(int bound) { return Random::shared().below(bound); }

}  // namespace tib
