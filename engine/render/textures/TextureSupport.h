#pragma once

#include <cstddef>
#include <cstdint>

// Steps that every maker of a GL texture shares.

namespace tib {

/// A new texture, bound for uploading: clamped at its edges and magnified linearly.
uint32_t generateTexture(uint32_t minificationFilter);

/// The side of a texture that holds `pixels`: a power of two only where GL needs one.
size_t textureSideFor(size_t pixels);

/// Whether GL can make a texture of this size.
bool isPossibleTextureSize(size_t width, size_t height);

}  // namespace tib
