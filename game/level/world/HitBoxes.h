#pragma once

#include <optional>

#include "platform/base/Geometry.h"

// All in the level layer's space. An object without a box cannot be met just now.

namespace tib {

class CCSprite;
struct Level;
struct World;

/// The hero, as the objects of `itemArray` meet him.
Rect heroContactBox(const World& world);
/// Where the hero touches an object.
std::optional<Rect> contactBox(const Level& level, const CCSprite& item);
/// Where a pine cone hits an object.
std::optional<Rect> targetBox(const Level& level, const CCSprite& item);
/// Where a cone that has hit a boss also hurts it.
Rect weakSpot(const Level& level, const CCSprite& enemy);

/// Duskvale's bowl beetle can neither hurt nor be hit while it is in its hole.
bool isInItsHole(const World& world, const CCSprite& item);

}  // namespace tib
