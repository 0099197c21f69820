#pragma once

#include <SDL_surface.h>

#include <memory>
#include <optional>

#include "platform/media/Image.h"

// The bridge between SDL's pictures and ours, for this folder only.

namespace tib {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Nothing for a null surface, or one that is too large.
std::optional<Image> imageFromSurface(Surface surface);

}  // namespace tib
