#pragma once

#include <cstdint>

// A cell of a tile map is one word: three flip flags above the tile's global id. 0 is an empty cell.

namespace tib {

inline constexpr uint32_t kCCTMXTileHorizontalFlag = 0x80000000;
inline constexpr uint32_t kCCTMXTileVerticalFlag = 0x40000000;
inline constexpr uint32_t kCCTMXTileDiagonalFlag = 0x20000000;
inline constexpr uint32_t kCCTMXFlagsMask = 0xE0000000;
inline constexpr uint32_t kCCTMXGIDMask = 0x1FFFFFFF;

}  // namespace tib
