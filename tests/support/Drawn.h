#pragma once

#include <optional>
#include <string>

#include "engine/render/menus/CCMenuItem.h"
#include "engine/render/sprites/CCSprite.h"

namespace tib {

/// Where on the screen a sprite's picture really draws, in logical points: the box of the pixels that are not
/// transparent, its clear margins left out. None for a picture that is turned in its sheet or has no file.
std::optional<Rect> drawnBox(const CCSprite& sprite);
/// Whether any pixel of the sprite's picture that is not transparent lies within `box`, on the screen.
bool drawsInto(const CCSprite& sprite, const Rect& box);
/// The same for the picture that a button shows.
std::optional<Rect> drawnBox(const CCMenuItem& button);

/// Whether `inner` lies wholly within `outer`.
bool lieWithin(const Rect& inner, const Rect& outer);
bool overlap(const Rect& a, const Rect& b);
/// "from (x, y) to (x, y)".
std::string describe(const Rect& box);

}  // namespace tib
