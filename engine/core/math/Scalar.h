#pragma once

// Single-precision helpers on plain numbers.

namespace tib {

/// π/180, for node transforms and camera orbits.
inline constexpr float radiansPerDegree = 0.017453292f;

constexpr float ccMathSquare(float value) { return value * value; }
/// Coarser than `radiansPerDegree`.
constexpr float ccMathDegreesToRadians(float degrees) { return degrees * 0.017453f; }
constexpr float ccMathMaxf(float a, float b) { return a > b ? a : b; }

/// The bounds may come in either order.
constexpr float clampFloat(float value, float low, float high) {
  if (low > high) return clampFloat(value, high, low);
  return value < low ? low : value < high ? value : high;
}

}  // namespace tib
