#pragma once

namespace tib::performance {

// The device classes that `GameCenterManager::Performance()` answers and effects code compares against. The
// numbers are no order of speed: the one slowest device is 5.
inline constexpr int weak = 1;
inline constexpr int middle = 2;
inline constexpr int strong = 3;
inline constexpr int veryStrong = 4;
inline constexpr int slowest = 5;

}  // namespace tib::performance
