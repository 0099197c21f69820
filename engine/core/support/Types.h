/*
 * Defines plain value types for colours, vertices and textured quads, along with ready-made blend
 * factor pairs. The order and size of the fields are a contract with the shaders, so a reordered
 * or added field changes what they read.
 */
#pragma once

#include <cstdint>

// Colours and vertices, laid out as the shaders read them.

namespace tib {

struct ccColor3B {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const ccColor3B&) const = default;
};

struct ccColor4B {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const ccColor4B&) const = default;
};

struct ccColor4F {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const ccColor4F&) const = default;
};

inline constexpr ccColor3B ccWHITE{255, 255, 255};
inline constexpr ccColor3B ccBLACK{0, 0, 0};

/// Source and destination factors, as GL numbers them.
struct ccBlendFunc {
  uint32_t src = 0, dst = 0;
  bool operator==(const ccBlendFunc&) const = default;
};

// The source is taken whole because its colour is already multiplied by alpha. The straight form
// multiplies it while blending: at alpha 0.5, half source plus half destination.
inline constexpr ccBlendFunc blendPremultiplied{1, 771};
inline constexpr ccBlendFunc blendStraightAlpha{770, 771};
inline constexpr ccBlendFunc blendAdditive{770, 1};
inline constexpr ccBlendFunc blendOff{1, 0};

struct ccVertex2F {
  float x = 0, y = 0;
  bool operator==(const ccVertex2F&) const = default;
};

struct ccVertex3F {
  float x = 0, y = 0, z = 0;
  bool operator==(const ccVertex3F&) const = default;
};

struct ccTex2F {
  float u = 0, v = 0;
  bool operator==(const ccTex2F&) const = default;
};

struct ccV2F_C4B_T2F {
  ccVertex2F vertices;
  ccColor4B colors;
  ccTex2F texCoords;
};

struct ccV3F_C4B_T2F {
  ccVertex3F vertices;
  ccColor4B colors;
  ccTex2F texCoords;
};

struct ccV3F_C4B_T2F_Quad {
  ccV3F_C4B_T2F tl, bl, tr, br;
};

// Proves there is no padding: 8 + 4 + 8 = 20, and four corners of 12 + 4 + 8 make 96.
static_assert(sizeof(ccV2F_C4B_T2F) == 20 && sizeof(ccV3F_C4B_T2F_Quad) == 96);

}  // namespace tib
