#pragma once

#include <cstdint>
#include <string_view>

namespace tib::bake {

// Chance that depends on nothing but a text, so that every machine bakes the same levels.
class Dice {
public:
  explicit Dice(std::string_view seed) {
    for (const char character : seed) _state = (_state ^ static_cast<uint8_t>(character)) * 0x100000001b3;
  }

  // 0 to just short of 1.
  double unit() {
    uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>(bits >> 11) / (uint64_t{1} << 53);
  }

  size_t below(size_t bound) { return static_cast<size_t>(unit() * static_cast<double>(bound)); }

private:
  uint64_t _state = 0xcbf29ce484222325;
};

}  // namespace tib::bake
