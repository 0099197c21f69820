#pragma once

#include "platform/base/Value.h"

// The font of the statistics display, as PNGs: the cells of ".", "/" and "0" to "9" from the left.

namespace tib {

/// In points.
inline constexpr int statsGlyphWidth = 12;
inline constexpr int statsGlyphHeight = 32;
inline constexpr char firstStatsGlyph = '.';

/// 256 by 32 pixels.
const Bytes& fpsImageSd();
/// 512 by 64 pixels.
const Bytes& fpsImageHd();
inline const Bytes& fpsImageIpadHd() { return fpsImageHd(); }

}  // namespace tib
